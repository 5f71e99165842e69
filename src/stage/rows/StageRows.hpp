// The rows of the ordinary stage parts, one function a stage, each in its
// own file beside this one, so that a stage's parts are written where its
// art and script are read. StagePartTable.cpp joins them in play order.
#pragma once

#include <vector>

#include "stage/StagePartData.hpp"

namespace tovemarsh::rows {

// The speaker name of the protagonist, as every scenario writes it.
inline constexpr std::string_view kHero = "主人公";

// The frame labels the rows watch.
inline constexpr std::string_view kStart = "animStart";
inline constexpr std::string_view kMid = "animMid";
inline constexpr std::string_view kEnd = "animEnd";
inline constexpr std::string_view kSeStart = "seStart";
inline constexpr std::string_view kSeEnd = "seEnd";

std::vector<StagePartData> opening();
std::vector<StagePartData> mother();
std::vector<StagePartData> deer();
std::vector<StagePartData> gargoyle();
std::vector<StagePartData> cats();
std::vector<StagePartData> violinist();
std::vector<StagePartData> twins();
std::vector<StagePartData> garden();
std::vector<StagePartData> hospital();
std::vector<StagePartData> frog();
std::vector<StagePartData> women();
std::vector<StagePartData> museum();
std::vector<StagePartData> whale();
std::vector<StagePartData> pierrot();
std::vector<StagePartData> mimic();
std::vector<StagePartData> mirror();
std::vector<StagePartData> hornworm();
std::vector<StagePartData> cage();
std::vector<StagePartData> octopus();
std::vector<StagePartData> pinocchio();
std::vector<StagePartData> leaf();
std::vector<StagePartData> girl();
std::vector<StagePartData> owl();
std::vector<StagePartData> cleaner();
std::vector<StagePartData> diary();
std::vector<StagePartData> headless();
std::vector<StagePartData> forest();
std::vector<StagePartData> astronaut();
std::vector<StagePartData> book();
std::vector<StagePartData> psyche();

} // namespace tovemarsh::rows

// The rows of the ordinary stage parts, one function a stage, each in its
// own file beside this one, so that a stage's parts are written where its
// art and script are read. StagePartTable.cpp joins them in play order.
#pragma once

#include <vector>

#include "stage/StagePartData.hpp"

namespace tovemarsh::rows {

// The speaker name of the protagonist, as every scenario writes it.
inline constexpr std::string_view kHero = "主人公";

std::vector<StagePartData> opening();
std::vector<StagePartData> mother();

} // namespace tovemarsh::rows

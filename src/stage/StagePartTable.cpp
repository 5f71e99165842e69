// The ordinary stage parts, stage by stage in play order. A row names the
// part's class and clip, its speakers, and what its set-up and its frame
// labels do (StagePartData.hpp); a part with none of these only lights its
// speakers and judges taps by its target areas.
#include <algorithm>

#include "stage/StagePartData.hpp"

namespace tovemarsh {

namespace {

constexpr std::string_view kHero = "主人公";

std::vector<StagePartData> makeTable() {
    return {
        // 1 OPENING: one question, the bucket on its pulley; no animations.
        {.className = "STAGE_OPENING_1", .clip = "opening_part_1", .names = {{1, kHero}}},
        {.className = "STAGE_OPENING_END", .clip = "opening_part_end", .names = {{1, kHero}}},
    };
}

} // namespace

const std::vector<StagePartData>& stagePartTable() {
    static const std::vector<StagePartData> table = makeTable();
    return table;
}

const StagePartData* findStagePartData(std::string_view className) {
    const auto& table = stagePartTable();
    const auto it = std::find_if(table.begin(), table.end(), [className](const StagePartData& row) {
        return row.className == className;
    });
    return it == table.end() ? nullptr : &*it;
}

} // namespace tovemarsh

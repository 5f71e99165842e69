// 23 OWL: The clock owl has not lost count: it stopped the clock so that her
// return would never be late.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

// Builds the owl stage's five rows, from the three questions to the after scene. Most of the rows
// take both speakers through robos and need few steps or none. The after scene has the owl alone
// and changes her pose through watches.
constexpr std::string_view kOwl = "ふくろう";

} // namespace

// A sound started by a watch is stopped by a later one under the same name, as SE_FALL is in part
// 3.
std::vector<StagePartData> owl() {
    using namespace step;
    // The after scene swaps poses at animation 2's start, so robo_1_2 already holds slot 1 while
    // that animation runs; animation 2 itself is hidden once animation 3 starts.
    return {
        {.className = "STAGE_OWL_1",
         .clip = "owl_part_1",
         .names = {{1, kHero}, {2, kOwl}},
         .targets = {1},
         .robos = {1, 2},
         .watches = {{1, kEnd}}},
        {.className = "STAGE_OWL_2",
         .clip = "owl_part_2",
         .names = {{1, kHero}, {2, kOwl}},
         .targets = {1},
         .robos = {1, 2}},
        {.className = "STAGE_OWL_3",
         .clip = "owl_part_3",
         .names = {{1, kHero}, {2, kOwl}},
         .targets = {1},
         .robos = {1, 2},
         .watches = {{1, kSeStart, {playSE("SE_FALL")}}, {1, kEnd, {stopSE("SE_FALL")}}}},
        {.className = "STAGE_OWL_END",
         .clip = "owl_part_end",
         .names = {{1, kHero}, {2, kOwl}},
         .robos = {1, 2}},
        {.className = "STAGE_OWL_AFTER",
         .clip = "owl_part_after",
         .names = {{1, kOwl}},
         .setUp = {toSlot(1, "robo_1_1"), hide("robo_1_2")},
         .watches = {{1, kEnd},
                     {2, kStart, {hide("robo_1_1"), toSlotShown(1, "robo_1_2")}},
                     {2, kEnd},
                     {3, kStart, {hideAnim(2)}},
                     {3, kEnd}}},
    };
}

} // namespace tovemarsh::rows

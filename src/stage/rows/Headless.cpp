// 26 HEADLESS: The lamplighter's head was not stolen: it gave it away, and the
// protagonist is wearing it.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

constexpr std::string_view kHeadless = "首無し";

} // namespace

std::vector<StagePartData> headless() {
    using namespace step;
    return {
        {.className = "STAGE_HEADLESS_1",
         .clip = "headless_part_1",
         .names = {{1, kHero}, {2, kHeadless}},
         .targets = {1},
         .robos = {1, 2}},
        {.className = "STAGE_HEADLESS_2",
         .clip = "headless_part_2",
         .names = {{1, kHero}, {2, kHeadless}},
         .targets = {1},
         .robos = {1, 2}},
        {.className = "STAGE_HEADLESS_3",
         .clip = "headless_part_3",
         .names = {{1, kHero}, {2, kHeadless}},
         .targets = {1},
         .robos = {1, 2}},
        // The protagonist steps out from behind the lamp halfway through.
        {.className = "STAGE_HEADLESS_END",
         .clip = "headless_part_end",
         .names = {{1, kHero}, {2, kHeadless}},
         .robos = {1, 2},
         .setUp = {hideSlot(1)},
         .watches = {{1, kMid, {showSlot(1), hide("_mc1"), hide("_mc2")}}, {1, kEnd}}},
        {.className = "STAGE_HEADLESS_AFTER",
         .clip = "headless_part_after",
         .names = {{1, kHeadless}, {2, "男"}},
         .robos = {1, 2},
         .setUp = {hide("_mc1")},
         .watches = {{1, kMid, {hideSlot(2)}}, {1, kEnd}, {2, kMid, {show("_mc1")}}, {2, kEnd}}},
    };
}

} // namespace tovemarsh::rows

// 24 CLEANER: The sweeper has not missed the doorstep: her last footprints are
// on it.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

// Internal to this file, so Diary.cpp can define its own kCleaner. The second sweeper and the
// senior one are named in place, as each appears in one row.
constexpr std::string_view kCleaner = "清掃員";

} // namespace

// Slot 2 is the cleaner up to END, slot 1 in AFTER.
std::vector<StagePartData> cleaner() {
    using namespace step;
    // Part 1 keeps the protagonist hidden until animation 1 ends, and drops slot 3 when animation
    // 2 starts. AFTER leaves slot 1 out of robos because its steps move it from robo_1_1 to
    // robo_1_2.
    return {
        {.className = "STAGE_CLEANER_1",
         .clip = "cleaner_part_1",
         .names = {{1, kHero}, {2, kCleaner}, {3, "清掃員2"}},
         .targets = {1, 2},
         .robos = {1, 2, 3},
         .setUp = {hideSlot(1)},
         .watches = {{1, kEnd, {showSlot(1), end()}}, {2, kStart, {hideSlot(3)}}, {2, kEnd}}},
        {.className = "STAGE_CLEANER_2",
         .clip = "cleaner_part_2",
         .names = {{1, kHero}, {2, kCleaner}},
         .targets = {1, 2},
         .robos = {1, 2}},
        {.className = "STAGE_CLEANER_3",
         .clip = "cleaner_part_3",
         .names = {{1, kHero}, {2, kCleaner}},
         .targets = {1},
         .robos = {1, 2}},
        {.className = "STAGE_CLEANER_END",
         .clip = "cleaner_part_end",
         .names = {{1, kHero}, {2, kCleaner}},
         .robos = {1, 2}},
        {.className = "STAGE_CLEANER_AFTER",
         .clip = "cleaner_part_after",
         .names = {{1, kCleaner}, {2, "先輩清掃員"}},
         .robos = {2},
         .setUp = {toSlotShown(1, "robo_1_1"), hide("robo_1_2"), show("_mc1")},
         .watches = {{1, kMid, {hide("_mc1"), hide("robo_1_1"), toSlotShown(1, "robo_1_2")}}, {1, kEnd}}},
    };
}

} // namespace tovemarsh::rows

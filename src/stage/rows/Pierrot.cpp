// 14 PIERROT: Somebody did laugh: one ticket has been punched so often that it
// is lace.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

// Builds the pierrot stage's five rows. Where a speaker keeps one pose, robos lists the slot;
// where the pose changes, robos is left out and setUp fills the slot instead. Watches then hide
// the old pose and put the next one in the slot.
constexpr std::string_view kPierrot = "道化師";

} // namespace

// Clip names read robo, slot, pose: robo_2_1 is the first pose for slot 2. Poses not yet due are
// hidden in setUp, or they would stand beside the first.
std::vector<StagePartData> pierrot() {
    using namespace step;
    // In part 1 each end() comes after the new pose is in its slot. In the after scene slot 1
    // shows robo_1_1, nothing during animation 1, robo_1_2 at its end, and robo_1_1 again from the
    // middle of animation 2.
    return {
        // Both stand in their first poses and change at their animations.
        {.className = "STAGE_PIERROT_1",
         .clip = "pierrot_part_1",
         .names = {{1, kHero}, {2, kPierrot}},
         .targets = {1},
         .setUp = {toSlotShown(1, "robo_1_1"), toSlotShown(2, "robo_2_1"), hide("robo_1_2"),
                   hide("robo_2_2")},
         .watches = {{1, kStart, {hide("robo_1_1")}},
                     {1, kEnd, {toSlotShown(1, "robo_1_2"), end()}},
                     {2, kStart, {hide("robo_2_1")}},
                     {2, kEnd, {toSlotShown(2, "robo_2_2"), end()}}}},
        {.className = "STAGE_PIERROT_2",
         .clip = "pierrot_part_2",
         .names = {{1, kHero}, {2, kPierrot}},
         .targets = {1},
         .robos = {1, 2}},
        {.className = "STAGE_PIERROT_3",
         .clip = "pierrot_part_3",
         .names = {{1, kHero}, {2, kPierrot}},
         .targets = {1, 2, 3},
         .robos = {1, 2}},
        {.className = "STAGE_PIERROT_END",
         .clip = "pierrot_part_end",
         .names = {{1, kHero}, {2, kPierrot}},
         .robos = {1, 2}},
        {.className = "STAGE_PIERROT_AFTER",
         .clip = "pierrot_part_after",
         .names = {{1, kPierrot}},
         .setUp = {toSlotShown(1, "robo_1_1"), hide("robo_1_2")},
         .watches = {{1, kStart, {hide("robo_1_1")}},
                     {1, kEnd, {toSlotShown(1, "robo_1_2")}},
                     {2, kMid, {hide("robo_1_2"), toSlotShown(1, "robo_1_1")}},
                     {2, kEnd}}},
    };
}

} // namespace tovemarsh::rows

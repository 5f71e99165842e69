// 22 GIRL: The girl is not here: she is a projection of a childhood day, on a
// loop.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

// Slot 2 beside the protagonist, slot 1 in AFTER, where the father takes slot 2.
constexpr std::string_view kGirl = "女の子";

} // namespace

// From part 2 to END the girl has no entry in robos, since her slot moves between _robo_2 clips.
// Each animation hides the clip she stands on at its start and binds her to another at its end, so
// a changed clip name must be changed in the next animation's hide too.
std::vector<StagePartData> girl() {
    using namespace step;
    // In part 2 the girl goes from _robo_2_1 to 2_2, then 2_3, then back to 2_2. That last clip is
    // the one animation 2 hides first, so 2 and 3 form a closed loop. END loops likewise, from 2_2
    // to 2_1 and back. In AFTER the father leaves in the middle of animation 1 and is moved while
    // hidden: in 5 his slot goes from x 125, y 30 to x -240, y 90, with a scale of -1 to mirror
    // him, and showSlot comes last so that the jump is not seen. Set-up writes the first position
    // and scale explicitly for the same reason.
    return {
        {.className = "STAGE_GIRL_1",
         .clip = "girl_part_1",
         .names = {{1, kHero}, {2, kGirl}},
         .targets = {1},
         .robos = {1, 2},
         .setUp = {hideSlot(1)},
         .watches = {{1, kEnd, {showSlot(1), hideAnim(1), end()}}}},
        // The projection loops: three presses, and the loop is seen.
        {.className = "STAGE_GIRL_2",
         .clip = "girl_part_2",
         .rule = StageRule::CountedPresses,
         .names = {{1, kHero}, {2, kGirl}},
         .robos = {1},
         .setUp = {toSlotShown(2, "_robo_2_1"), hide("_robo_2_2"), hide("_robo_2_3")},
         .watches = {{1, kStart, {hide("_robo_2_1")}},
                     {1, kEnd, {hideAnim(1), toSlotShown(2, "_robo_2_2"), end()}},
                     {2, kStart, {hide("_robo_2_2")}},
                     {2, kEnd, {hideAnim(2), toSlotShown(2, "_robo_2_3"), end()}},
                     {3, kStart, {hide("_robo_2_3")}},
                     {3, kEnd, {hideAnim(3), toSlotShown(2, "_robo_2_2"), end()}}}},
        {.className = "STAGE_GIRL_3",
         .clip = "girl_part_3",
         .names = {{1, kHero}, {2, kGirl}},
         .targets = {1},
         .robos = {1},
         .setUp = {toSlotShown(2, "_robo_2_1"), hide("_robo_2_2"), hide("_robo_2_3"), hide("mc_1")},
         .watches = {{1, kStart, {hide("_robo_2_1")}},
                     {1, kEnd, {toSlotShown(2, "_robo_2_2"), hideAnim(1), show("mc_1"), end()}},
                     {2, kStart, {hide("_robo_2_2")}},
                     {2, kEnd, {toSlotShown(2, "_robo_2_3"), hideAnim(2), end()}}}},
        {.className = "STAGE_GIRL_END",
         .clip = "girl_part_end",
         .names = {{1, kHero}, {2, kGirl}},
         .robos = {1},
         .setUp = {hide("_robo_2_1"), toSlotShown(2, "_robo_2_2")},
         .watches = {{1, kStart, {hide("_robo_2_2")}},
                     {1, kEnd, {toSlotShown(2, "_robo_2_1"), hideAnim(1)}},
                     {2, kStart, {hide("_robo_2_1")}},
                     {2, kEnd, {toSlotShown(2, "_robo_2_2"), hideAnim(2)}}}},
        // The father stands by the door, leaves, and comes back from the other side.
        {.className = "STAGE_GIRL_AFTER",
         .clip = "girl_part_after",
         .names = {{1, kGirl}, {2, "お父さん"}, {3, "花"}},
         .robos = {2, 3},
         .setUp = {toSlotShown(1, "robo_1_1"), hide("robo_1_2"), hide("robo_1_3"), hideSlot(3), show("bg1"),
                   hide("bg2"), slotX(2, 125), slotY(2, 30), slotScaleX(2, 1), showSlot(2)},
         .watches = {{1, kMid, {hide("bg1"), show("bg2"), hide("robo_1_1"), hideSlot(2), showSlot(3)}},
                     {1, kEnd},
                     {2, kEnd, {hideAnim(2)}},
                     {3, kEnd, {toSlotShown(1, "robo_1_2"), hideAnim(3)}},
                     {4, kStart, {hide("robo_1_2")}},
                     {4, kEnd, {toSlotShown(1, "robo_1_3"), hideAnim(4)}},
                     {5, kMid, {slotX(2, -240), slotY(2, 90), slotScaleX(2, -1), showSlot(2)}},
                     {5, kEnd}}},
    };
}

} // namespace tovemarsh::rows

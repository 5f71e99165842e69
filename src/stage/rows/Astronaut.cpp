// 28 ASTRONAUT: It did not fail to launch after her: it stood still, because a
// bird had nested in its helmet.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

// Slot numbers belong to a part, not to a character: this name sits in slot 2 from part 2 to END
// and moves to slot 1 in AFTER.
constexpr std::string_view kAstronaut = "宇宙飛行士";

} // namespace

// Returns the five parts by value, in playing order from 1 to AFTER. The designated initializers
// must keep the member order of StagePartData, or the rows stop compiling. Part 3 has no targets
// and relies on CountedPresses.
std::vector<StagePartData> astronaut() {
    using namespace step;
    // Part 2 hides slot 2 at set-up, and the end of animation 2 brings it back. In AFTER each slot
    // passes between several clips, so a hide must name the clip last shown: slot 1 stands as
    // robo_1_1 until the middle of 2, returns as robo_1_2 in 6, hides in 7 and returns in 8.
    return {
        {.className = "STAGE_ASTRONAUT_1",
         .clip = "astronaut_part_1",
         .names = {{1, kHero}},
         .targets = {1},
         .robos = {1}},
        {.className = "STAGE_ASTRONAUT_2",
         .clip = "astronaut_part_2",
         .names = {{1, kHero}, {2, kAstronaut}},
         .targets = {1},
         .robos = {1, 2},
         .setUp = {hideSlot(2)},
         .watches = {{1, kEnd}, {2, kEnd, {showSlot(2), hideAnim(2), end()}}}},
        // Three taps on the helmet, and the chicks answer.
        {.className = "STAGE_ASTRONAUT_3",
         .clip = "astronaut_part_3",
         .rule = StageRule::CountedPresses,
         .names = {{1, kHero}, {2, kAstronaut}},
         .robos = {1, 2}},
        {.className = "STAGE_ASTRONAUT_END",
         .clip = "astronaut_part_end",
         .names = {{1, kHero}, {2, kAstronaut}},
         .robos = {1, 2}},
        {.className = "STAGE_ASTRONAUT_AFTER",
         .clip = "astronaut_part_after",
         .names = {{1, kAstronaut}, {2, "ヒナA"}, {3, "ヒナB"}},
         .setUp = {toSlotShown(1, "robo_1_1"), hide("robo_1_2"), hide("robo_2_1"), hide("robo_2_2"),
                   hide("robo_3_1"), hide("robo_3_2"), hide("_mc2")},
         .watches = {{1, kMid, {hide("_mc1")}},
                     {1, kEnd},
                     {2, kMid, {hide("robo_1_1")}},
                     {2, kEnd},
                     {3, kEnd},
                     {4, kEnd, {hideAnim(4), show("_mc2"), toSlotShown(2, "robo_2_1")}},
                     {5, kEnd, {toSlotShown(3, "robo_3_1")}},
                     {6, kStart, {hide("robo_2_1"), hide("robo_3_1")}},
                     {6, kMid, {toSlotShown(1, "robo_1_2")}},
                     {6, kEnd},
                     {7, kMid, {hide("robo_1_2"), toSlotShown(2, "robo_2_2"), toSlotShown(3, "robo_3_2")}},
                     {7, kEnd},
                     {8, kMid, {hide("robo_2_2"), hide("robo_3_2"), toSlotShown(1, "robo_1_2")}},
                     {8, kEnd}}},
    };
}

} // namespace tovemarsh::rows

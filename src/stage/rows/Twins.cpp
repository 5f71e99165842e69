// 7 TWINS: The stuffed toy's twin did not run away: it is zipped inside, put
// there to stay dry.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

// Builds the twins stage's five rows. The three questions take both speakers through robos and
// need no steps, and part 2 gives each of its three targets its own result. The end and after
// scenes change the toy's pose, so steps fill its slot: slot 2 in the end scene, slot 1 in the
// after scene, where it speaks alone.
constexpr std::string_view kToy = "ぬいぐるみ";

} // namespace

// Watches on one animation are told apart by label, so the zip's sound and the change of pose run
// independently.
std::vector<StagePartData> twins() {
    using namespace step;
    // In the after scene hideSlot(1) hides whatever pose the slot holds, so each start relies on
    // the end before it having filled the slot. The poses run robo_1_1, robo_1_2, robo_1_1,
    // robo_1_3, robo_1_4.
    return {
        {.className = "STAGE_TWINS_1",
         .clip = "twins_part_1",
         .names = {{1, kHero}, {2, kToy}},
         .targets = {1},
         .robos = {1, 2}},
        {.className = "STAGE_TWINS_2",
         .clip = "twins_part_2",
         .names = {{1, kHero}, {2, kToy}},
         .perArea = true,
         .targets = {1, 2, 3},
         .robos = {1, 2}},
        {.className = "STAGE_TWINS_3",
         .clip = "twins_part_3",
         .names = {{1, kHero}, {2, kToy}},
         .targets = {1},
         .robos = {1, 2}},
        // The zip opens, and the twin inside takes the toy's place.
        {.className = "STAGE_TWINS_END",
         .clip = "twins_part_end",
         .names = {{1, kHero}, {2, kToy}},
         .robos = {1},
         .slotSteps = {toSlot(2, "_robo_1"), hide("_robo_2")},
         .watches = {{1, kSeStart, {playSE("SE_ZIPPER")}},
                     {1, kSeEnd, {stopSE("SE_ZIPPER")}},
                     {1, kStart, {hideSlot(2)}},
                     {1, kEnd, {toSlotShown(2, "_robo_2"), hide("_robo_1")}}}},
        {.className = "STAGE_TWINS_AFTER",
         .clip = "twins_part_after",
         .names = {{1, kToy}},
         .setUp = {toSlotShown(1, "robo_1_1"), hide("robo_1_2"), hide("robo_1_3"), hide("robo_1_4")},
         .watches = {{1, kStart, {hideSlot(1)}},
                     {1, kEnd, {toSlotShown(1, "robo_1_2")}},
                     {2, kStart, {hideSlot(1)}},
                     {2, kEnd, {toSlotShown(1, "robo_1_1")}},
                     {3, kStart, {hideSlot(1)}},
                     {3, kEnd, {toSlotShown(1, "robo_1_3")}},
                     {4, kStart, {hideSlot(1)}},
                     {4, kEnd, {toSlotShown(1, "robo_1_4")}}}},
    };
}

} // namespace tovemarsh::rows

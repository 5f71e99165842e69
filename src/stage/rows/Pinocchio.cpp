// 20 PINOCCHIO: Its nose grows at each "she is back tomorrow", which it tells
// the little ones every night.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

// Builds the pinocchio stage's five rows. The questions differ in how they are answered: part 1
// has one target, part 2 goes by talks alone and has no targets, and part 3 gives each of its two
// targets its own result through perArea. The after scene is driven by five animations that change
// the poses of two speakers in turn.
constexpr std::string_view kPinocchio = "ピノキオ";

} // namespace

// Clip names are plain strings and must be spelled as they are in the clip: part 3 uses both mc_1
// and _mc2, and only the after scene's poses begin with an underscore.
std::vector<StagePartData> pinocchio() {
    using namespace step;
    // In the after scene slot 2 is empty until animation 1 ends, then takes _robo_2_1, _robo_2_2
    // and _robo_2_3. At animation 3's middle mc_2 replaces mc_1 and clipX takes _robo_1_1 from
    // -190 to 15, so the same pose fits the new picture. Slot 1 changes pose only in animations 4
    // and 5.
    return {
        {.className = "STAGE_PINOCCHIO_1",
         .clip = "pinocchio_part_1",
         .names = {{1, kHero}, {2, kPinocchio}},
         .targets = {1},
         .robos = {1, 2}},
        // Everyone in the room must be asked.
        {.className = "STAGE_PINOCCHIO_2",
         .clip = "pinocchio_part_2",
         .rule = StageRule::TalkToAll,
         .names = {{1, kHero}, {2, kPinocchio}},
         .talks = {1, 2, 3},
         .robos = {1, 2},
         .watches = {{1, kEnd}}},
        {.className = "STAGE_PINOCCHIO_3",
         .clip = "pinocchio_part_3",
         .names = {{1, kHero}, {2, kPinocchio}},
         .perArea = true,
         .targets = {1, 2},
         .robos = {1, 2},
         .setUp = {hide("mc_1"), hide("_mc2")},
         .watches = {{1, kMid, {show("mc_1"), show("_mc2")}},
                     {1, kEnd},
                     {2, kEnd},
                     {3, kStart, {playSE("SE_GASA")}},
                     {3, kEnd, {stopSE("SE_GASA")}}}},
        {.className = "STAGE_PINOCCHIO_END",
         .clip = "pinocchio_part_end",
         .names = {{1, kHero}, {2, kPinocchio}, {3, "小人たち"}},
         .robos = {1, 2},
         .watches = {{1, kEnd}}},
        {.className = "STAGE_PINOCCHIO_AFTER",
         .clip = "pinocchio_part_after",
         .names = {{1, kPinocchio}, {2, "道化師"}},
         .setUp = {show("mc_1"), hide("mc_2"), hide("mc_3"), toSlotShown(1, "_robo_1_1"),
                   clipX("_robo_1_1", -190), hide("_robo_1_2"), hide("_robo_1_3"), hide("_robo_2_1"),
                   hide("_robo_2_2"), hide("_robo_2_3")},
         .watches = {{1, kEnd, {hideAnim(1), toSlotShown(2, "_robo_2_1")}},
                     {2, kStart, {hide("_robo_2_1")}},
                     {2, kEnd, {hideAnim(2), toSlotShown(2, "_robo_2_2")}},
                     {3,
                      kMid,
                      {hide("mc_1"), show("mc_2"), hide("_robo_2_2"), toSlotShown(2, "_robo_2_3"),
                       clipX("_robo_1_1", 15)}},
                     {3, kEnd},
                     {4, kStart, {hide("_robo_1_1")}},
                     {4, kEnd, {hideAnim(4), toSlotShown(1, "_robo_1_2"), show("mc_3")}},
                     {5, kStart, {hide("_robo_1_2")}},
                     {5, kEnd, {hideAnim(5), toSlotShown(1, "_robo_1_3")}}}},
    };
}

} // namespace tovemarsh::rows

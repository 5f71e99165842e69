// 27 FOREST: The three boxes guard nothing: they are playing the hide-and-seek
// that she never came back to finish.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

// The three boxes take slots 2, 3 and 4 beside the protagonist, but 1, 2 and 3 in AFTER, where he
// is absent. Step arguments and clip names must shift with them.
constexpr std::string_view kMimic = "ミミック";
constexpr std::string_view kNinic = "ニニック";
constexpr std::string_view kPipic = "ピピック";

} // namespace

// Where a box changes pose, its slot is left out of robos and bound by steps instead: a start or
// middle watch hides the standing clip while the animation plays, and an end or middle watch binds
// the slot to the next one. Part 2 binds all four slots this way, part 3 just slot 3, and AFTER
// just slot 1. Part 2 changes the boxes in animation 1, slot 3 again in animation 2, and the
// protagonist in the middle of animation 3.
std::vector<StagePartData> forest() {
    using namespace step;
    // Part 1 starts with all ten box clips hidden. Slot 2 goes through robo_2_1, 2_2, 2_3, 2_2,
    // 2_3 and 2_2 at the ends of animations 1, 2, 3, 5, 7 and 8, and each hide must name the clip
    // the previous change left, or two poses stay up. The middle of 9 puts the boxes in their
    // hiding places as robo_2_4, robo_3_3 and robo_4_3. Animations 12, 13 and 14 then hide one of
    // these each, for slots 2, 3 and 4, so a find leaves the other boxes where they are.
    return {
        // Hide and seek: each box hides in its own place, and each find
        // plays its own animation (12, 13 or 14).
        {.className = "STAGE_FOREST_1",
         .clip = "forest_part_1",
         .rule = StageRule::ForestFind,
         .names = {{1, kHero}, {2, kMimic}, {3, kNinic}, {4, kPipic}},
         .talks = {1, 2, 3},
         .robos = {1},
         .setUp = {hide("robo_2_1"), hide("robo_2_2"), hide("robo_2_3"), hide("robo_2_4"), hide("robo_3_1"),
                   hide("robo_3_2"), hide("robo_3_3"), hide("robo_4_1"), hide("robo_4_2"), hide("robo_4_3")},
         .watches = {{1, kEnd, {toSlotShown(2, "robo_2_1"), hideAnim(1)}},
                     {2, kStart, {hide("robo_2_1")}},
                     {2, kEnd, {toSlotShown(2, "robo_2_2"), hideAnim(2)}},
                     {3, kStart, {hide("robo_2_2")}},
                     {3, kEnd, {toSlotShown(2, "robo_2_3"), hideAnim(3)}},
                     {4, kEnd, {toSlotShown(3, "robo_3_1"), toSlotShown(4, "robo_4_1"), hideAnim(4)}},
                     {5, kStart, {hide("robo_2_3")}},
                     {5, kEnd, {toSlotShown(2, "robo_2_2"), hideAnim(5)}},
                     {6, kStart, {hide("robo_3_1"), hide("robo_4_1")}},
                     {6, kEnd, {toSlotShown(3, "robo_3_2"), toSlotShown(4, "robo_4_2"), hideAnim(6)}},
                     {7, kStart, {hide("robo_2_2"), hide("robo_3_2"), hide("robo_4_2")}},
                     {7,
                      kEnd,
                      {toSlotShown(2, "robo_2_3"), toSlotShown(3, "robo_3_1"), toSlotShown(4, "robo_4_1"),
                       hideAnim(7)}},
                     {8, kStart, {hide("robo_2_3")}},
                     {8, kEnd, {toSlotShown(2, "robo_2_2"), hideAnim(8)}},
                     {9,
                      kMid,
                      {hide("robo_2_2"), hide("robo_3_1"), hide("robo_4_1"), toSlotShown(2, "robo_2_4"),
                       toSlotShown(3, "robo_3_3"), toSlotShown(4, "robo_4_3")}},
                     {9, kEnd},
                     {12, kStart, {hide("robo_2_4")}},
                     {12, kEnd},
                     {13, kStart, {hide("robo_3_3")}},
                     {13, kEnd},
                     {14, kStart, {hide("robo_4_3")}},
                     {14, kEnd}}},
        // Three hits on the target, in any order with misses.
        {.className = "STAGE_FOREST_2",
         .clip = "forest_part_2",
         .rule = StageRule::ForestHits,
         .names = {{1, kHero}, {2, kMimic}, {3, kNinic}, {4, kPipic}},
         .targets = {1},
         .talks = {1, 2, 3},
         .setUp = {toSlotShown(1, "robo_1_1"), toSlotShown(2, "robo_2_1"), toSlotShown(3, "robo_3_1"),
                   toSlotShown(4, "robo_4_1"), hide("robo_1_2"), hide("robo_2_2"), hide("robo_3_2"),
                   hide("robo_3_3"), hide("robo_4_2")},
         .watches = {{1, kStart, {hide("robo_2_1"), hide("robo_3_1"), hide("robo_4_1")}},
                     {1,
                      kEnd,
                      {hideAnim(1), toSlotShown(2, "robo_2_2"), toSlotShown(3, "robo_3_2"),
                       toSlotShown(4, "robo_4_2")}},
                     {2, kStart, {hide("robo_3_2")}},
                     {2, kEnd, {toSlotShown(3, "robo_3_3"), hideAnim(2)}},
                     {3, kMid, {hide("robo_1_1"), toSlotShown(1, "robo_1_2")}},
                     {3, kEnd}}},
        // Catch each box as it dashes between the trees.
        {.className = "STAGE_FOREST_3",
         .clip = "forest_part_3",
         .rule = StageRule::ForestCatch,
         .names = {{1, kHero}, {2, kMimic}, {3, kNinic}, {4, kPipic}},
         .talks = {1, 2, 3},
         .robos = {1, 2, 4},
         .setUp = {hide("robo_3_1"), hide("robo_3_2")},
         .watches = {{1, kEnd, {hideAnim(1), toSlotShown(3, "robo_3_1")}},
                     {2, kStart, {hide("robo_3_1")}},
                     {2, kEnd, {hideAnim(2), toSlotShown(3, "robo_3_2")}}}},
        {.className = "STAGE_FOREST_END",
         .clip = "forest_part_end",
         .names = {{1, kHero}, {2, kMimic}, {3, kNinic}, {4, kPipic}},
         .robos = {1, 2, 3, 4}},
        {.className = "STAGE_FOREST_AFTER",
         .clip = "forest_part_after",
         .names = {{1, kMimic}, {2, kNinic}, {3, kPipic}},
         .robos = {2, 3},
         .setUp = {toSlotShown(1, "robo_1_1"), hide("robo_1_2")},
         .watches = {{1, kStart, {hide("robo_1_1")}}, {1, kEnd, {toSlotShown(1, "robo_1_2"), hideAnim(1)}}}},
    };
}

} // namespace tovemarsh::rows

// 21 LEAF: The last leaf is not afraid to fall: it was wired on, to shade a
// box that rusts.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

constexpr std::string_view kLeaf = "葉っぱ";

} // namespace

std::vector<StagePartData> leaf() {
    using namespace step;
    return {
        {.className = "STAGE_LEAF_1",
         .clip = "leaf_part_1",
         .names = {{1, kHero}, {2, kLeaf}},
         .targets = {1},
         .robos = {1}},
        // The leaf has no clip until it has turned over.
        {.className = "STAGE_LEAF_2",
         .clip = "leaf_part_2",
         .names = {{1, kHero}, {2, kLeaf}},
         .targets = {1},
         .robos = {1},
         .setUp = {hide("_robo_2_1"), hide("_robo_2_2")},
         .watches = {{1, kEnd, {toSlotShown(2, "_robo_2_1"), hideAnim(1), end()}},
                     {2, kStart, {hide("_robo_2_1")}},
                     {2, kEnd, {toSlotShown(2, "_robo_2_2"), hideAnim(2), end()}}}},
        {.className = "STAGE_LEAF_3",
         .clip = "leaf_part_3",
         .names = {{1, kHero}, {2, kLeaf}},
         .targets = {1},
         .robos = {1, 2}},
        {.className = "STAGE_LEAF_END",
         .clip = "leaf_part_end",
         .names = {{1, kHero}, {2, kLeaf}},
         .robos = {1},
         .setUp = {toSlotShown(2, "_robo_2_1"), hide("_robo_2_2")},
         .watches = {{1, kEnd},
                     {2, kStart, {hideAnim(1)}},
                     {2, kEnd},
                     {3, kStart, {hide("_robo_2_1")}},
                     {3, kEnd, {toSlotShown(2, "_robo_2_2"), hideAnim(3)}},
                     {4, kStart, {hide("_robo_2_2")}},
                     {4, kEnd, {toSlotShown(2, "_robo_2_1"), hideAnim(4)}}}},
        // The leaf falls in the gust of the first animation; the mimic climbs the
        // tree pose by pose to hang its old sign where the leaf was.
        {.className = "STAGE_LEAF_AFTER",
         .clip = "leaf_part_after",
         .names = {{1, kLeaf}, {2, "ミミック"}},
         .robos = {1},
         .setUp = {hide("_robo_2_1"), hide("_robo_2_2"), hide("_robo_2_3"), hide("_robo_2_4"),
                   hide("_robo_2_5"), hide("_robo_2_6"), hide("_mc1"), showSlot(1)},
         .watches = {{1, kMid, {show("_mc1"), hideSlot(1), toSlotShown(2, "_robo_2_1")}},
                     {1, kEnd},
                     {2, kStart, {hide("_robo_2_1")}},
                     {2, kEnd, {toSlotShown(2, "_robo_2_2"), hideAnim(2)}},
                     {3, kStart, {hide("_robo_2_2")}},
                     {3, kEnd, {toSlotShown(2, "_robo_2_3"), hideAnim(3)}},
                     {4, kStart, {hide("_robo_2_3")}},
                     {4, kEnd, {toSlotShown(2, "_robo_2_4"), hideAnim(4)}},
                     {5, kStart, {hide("_robo_2_4")}},
                     {5, kEnd, {toSlotShown(2, "_robo_2_5"), hideAnim(5)}},
                     {6, kStart, {hide("_robo_2_5")}},
                     {6, kEnd, {toSlotShown(2, "_robo_2_6"), hideAnim(6)}},
                     {7, kStart, {hide("_robo_2_6")}},
                     {7, kEnd}}},
    };
}

} // namespace tovemarsh::rows

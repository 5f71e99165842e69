// 3 DEER: Not a thief: the mounted deer's own antlers knocked the frame down,
// turning to look at the portrait it loves.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

constexpr std::string_view kDeer = "鹿";
constexpr std::string_view kFrame = "倒れた額";

} // namespace

std::vector<StagePartData> deer() {
    using namespace step;
    return {
        {.className = "STAGE_DEER_1",
         .clip = "deer_part_1",
         .names = {{1, kHero}, {2, kDeer}, {3, kFrame}},
         .targets = {1},
         .robos = {1, 2, 3}},
        {.className = "STAGE_DEER_2",
         .clip = "deer_part_2",
         .names = {{1, kHero}, {2, kDeer}, {3, kFrame}},
         .targets = {1},
         .robos = {1, 2, 3}},
        {.className = "STAGE_DEER_3",
         .clip = "deer_part_3",
         .names = {{1, kHero}, {2, kDeer}, {3, kFrame}},
         .targets = {1},
         .robos = {1, 2, 3},
         .setUp = {areasAgain()}},
        // The glass of the frame breaks as it falls; the deer turns to look.
        {.className = "STAGE_DEER_END",
         .clip = "deer_part_end",
         .names = {{1, kHero}, {2, kDeer}, {3, kFrame}},
         .robos = {1, 3},
         .setUp = {toSlotShown(2, "robo_2_1"), hide("robo_2_2")},
         .watches = {{1, kSeStart, {playSE("SE_GLASS")}},
                     {1, kEnd, {stopSE("SE_GLASS")}},
                     {2, kEnd, {hide("robo_2_1"), toSlotShown(2, "robo_2_2")}}}},
        {.className = "STAGE_DEER_AFTER",
         .clip = "deer_part_after",
         .names = {{1, kDeer}, {2, "男"}, {3, "女の絵画"}},
         .robos = {1, 2},

         .slotSteps = {toSlot(3, "_robo_1"), show("_before1"), hide("_robo_1"), hide("_robo_2")},
         .watches = {{1, kMid, {show("_robo_1"), hide("_before1")}},
                     {1, kEnd},
                     {2, kEnd, {hide("_robo_1"), toSlotShown(3, "_robo_2")}}}},
    };
}

} // namespace tovemarsh::rows

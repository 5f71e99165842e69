// 5 CATS: The shady cat is the only customer, paying with the same coin each
// day so that the shop stays open.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

constexpr std::string_view kLucky = "招き猫";
constexpr std::string_view kShady = "怪しい猫";

} // namespace

std::vector<StagePartData> cats() {
    using namespace step;
    return {
        {.className = "STAGE_CATS_1",
         .clip = "cats_part_1",
         .names = {{1, kHero}, {2, kLucky}, {3, kShady}},
         .targets = {1},
         .robos = {1, 2, 3}},
        {.className = "STAGE_CATS_2",
         .clip = "cats_part_2",
         .names = {{1, kHero}, {2, kLucky}, {3, kShady}},
         .targets = {1},
         .robos = {1, 2, 3}},
        {.className = "STAGE_CATS_3",
         .clip = "cats_part_3",
         .names = {{1, kHero}, {2, kLucky}, {3, kShady}},
         .targets = {1},
         .robos = {1, 2, 3},
         .setUp = {hide("_robo_2")},
         .watches = {{1, kEnd, {end(), show("_robo_2"), toSlotShown(2, "_robo_2")}}}},
        // The two cats come in, then walk off and come back as their second clips.
        {.className = "STAGE_CATS_END",
         .clip = "cats_part_end",
         .names = {{1, kHero}, {2, kLucky}, {3, kShady}},
         .robos = {1},
         .slotSteps = {toSlot(2, "_robo_3"), toSlot(3, "_robo_4"), hide("_robo_3"), hide("_robo_4")},
         .setUp = {hide("_robo_1"), hide("_robo_2"), hide("_obj1")},
         .watches = {{1, kEnd, {showSlot(2), showSlot(3), show("_obj1")}},
                     {2, kSeStart, {playSE("SE_WALK")}},
                     {2,
                      kMid,
                      {stopSE("SE_WALK"), show("_robo_1"), show("_robo_2"), hide("_robo_3"), hide("_robo_4"),
                       hideSlot(1), hide("_obj1"), toSlot(2, "_robo_1"), toSlot(3, "_robo_2")}},
                     {2, kEnd}}},
        {.className = "STAGE_CATS_AFTER",
         .clip = "cats_part_after",
         .names = {{1, kLucky}, {2, kShady}},
         .robos = {1, 2}},
    };
}

} // namespace tovemarsh::rows

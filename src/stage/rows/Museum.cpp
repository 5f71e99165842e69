// 12 MUSEUM: The exhibits do not groan: a cat has moved in, and it sleeps by
// whichever is coldest.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

constexpr std::string_view kDoctor = "臨床医";
constexpr std::string_view kCat = "猫";

} // namespace

std::vector<StagePartData> museum() {
    using namespace step;
    return {
        // A right tap is answered by its reaction first, then clears.
        {.className = "STAGE_MUSEUM_1",
         .clip = "museum_part_1",
         .rule = StageRule::TapThenReaction,
         .names = {{1, kHero}},
         .targets = {1},
         .talks = {1, 2, 3, 4, 5},
         .robos = {1}},
        {.className = "STAGE_MUSEUM_2",
         .clip = "museum_part_2",
         .names = {{1, kHero}, {2, kDoctor}},
         .targets = {1},
         .robos = {1, 2},
         .watches = {{1, kSeStart, {playSE("SE_CAT")}}, {1, kEnd, {stopSE("SE_CAT")}}}},
        {.className = "STAGE_MUSEUM_3",
         .clip = "museum_part_3",
         .names = {{1, kHero}, {2, kDoctor}, {3, kCat}},
         .targets = {1},
         .robos = {1, 2},
         .setUp = {hideAnim(2)},
         .watches = {{1, kEnd}, {2, kStart, {showAnim(2), hideAnim(1)}}, {2, kEnd}}},
        {.className = "STAGE_MUSEUM_END",
         .clip = "museum_part_end",
         .names = {{1, kHero}, {2, kDoctor}, {3, kCat}},
         .robos = {1, 2},
         .watches = {{1, kEnd}}},
        // After the lights come on, the room shows its second state together.
        {.className = "STAGE_MUSEUM_AFTER",
         .clip = "museum_part_after",
         .names = {{1, kHero}, {2, kDoctor}, {3, kCat}, {4, "女の絵"}},
         .robos = {1, 2},
         .setUp = {hide("robo_1_2"), hide("robo_2_2"), hide("bg_2"), hide("bg_3"), hide("mc_1"), hide("mc_2"),
                   hide("robo_2_3")},
         .watches = {{1,
                      kMid,
                      {show("robo_1_2"), show("robo_2_2"), show("bg_2"), show("bg_3"), show("mc_1"),
                       toSlot(1, "robo_1_2"), toSlot(2, "robo_2_2")}},
                     {1, kEnd},
                     {2, kStart, {hide("robo_2_2")}},
                     {2, kEnd, {show("mc_2"), toSlotShown(2, "robo_2_3"), hideAnim(2)}},
                     {3, kEnd}}},
    };
}

} // namespace tovemarsh::rows

// 18 CAGE: The wolf did not lock the bear up: the bolt is on the inside, and
// the wolf has been filing the bars for years.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

constexpr std::string_view kBear = "くま";
constexpr std::string_view kWolf = "おおかみ";

} // namespace

std::vector<StagePartData> cage() {
    using namespace step;
    return {
        {.className = "STAGE_CAGE_1",
         .clip = "cage_part_1",
         .names = {{1, kHero}},
         .targets = {1},
         .robos = {1}},
        {.className = "STAGE_CAGE_2",
         .clip = "cage_part_2",
         .names = {{1, kHero}, {2, kBear}},
         .targets = {1},
         .robos = {1, 2}},
        {.className = "STAGE_CAGE_3",
         .clip = "cage_part_3",
         .names = {{1, kHero}, {2, kBear}, {3, "???"}},
         .perArea = true,
         .targets = {1, 2},
         .robos = {1, 2, 3}},
        {.className = "STAGE_CAGE_END",
         .clip = "cage_part_end",
         .names = {{1, kHero}, {2, kBear}, {3, kWolf}},
         .robos = {1, 3},
         .setUp = {toSlot(2, "robo_2_1"), hide("robo_2_2")},
         .watches = {{1, kStart, {hide("robo_2_1")}}, {1, kEnd, {toSlotShown(2, "robo_2_2")}}}},
        // The wolf files at the bars: the file sounds every five seconds
        // from the second animation until the third's middle.
        {.className = "STAGE_CAGE_AFTER",
         .clip = "cage_part_after",
         .names = {{1, kWolf}, {2, kBear}},
         .robos = {2},
         .setUp = {toSlot(1, "robo_1_1"), hide("robo_1_2"), hide("robo_1_3"), hide("mc_1")},
         .watches = {{1, kStart, {hide("robo_1_1"), show("mc_1")}},
                     {1, kEnd, {toSlotShown(1, "robo_1_2")}},
                     {2, kStart, {repeatSE("SE_CUT", 120)}},
                     {2, kEnd},
                     {3, kMid, {stopRepeatSE("SE_CUT"), hide("robo_1_2"), toSlotShown(1, "robo_1_3")}},
                     {3, kEnd}}},
    };
}

} // namespace tovemarsh::rows

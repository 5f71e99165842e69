// 8 GARDEN: The withered flowers blame each other, but all four bent the same
// way, over a seedling on the other screen.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

constexpr std::string_view kFlowerA = "枯れた花A";
constexpr std::string_view kFlowerB = "枯れた花B";
constexpr std::string_view kFlowerC = "枯れた花C";
constexpr std::string_view kFlowerD = "枯れた花D";

} // namespace

std::vector<StagePartData> garden() {
    using namespace step;
    return {
        // Two screens wide: the seedling is on the other one.
        {.className = "STAGE_GARDEN_1",
         .clip = "garden_part_1",
         .rule = StageRule::Slide,
         .names = {{1, kHero}, {2, kFlowerA}, {3, kFlowerB}, {4, kFlowerC}, {5, kFlowerD}},
         .targets = {1},
         .robos = {1, 2, 3, 4, 5}},
        {.className = "STAGE_GARDEN_2",
         .clip = "garden_part_2",
         .rule = StageRule::Slide,
         .names = {{1, kHero}, {2, kFlowerA}, {3, kFlowerB}, {4, kFlowerC}, {5, kFlowerD}},
         .targets = {1},
         .robos = {1, 2, 3, 4, 5}},
        {.className = "STAGE_GARDEN_3",
         .clip = "garden_part_3",
         .rule = StageRule::Slide,
         .names = {{1, kHero}, {2, kFlowerA}, {3, kFlowerB}, {4, kFlowerC}, {5, kFlowerD}},
         .targets = {1},
         .robos = {1, 2, 3, 4, 5}},
        {.className = "STAGE_GARDEN_END",
         .clip = "garden_part_end",
         .names = {{1, kHero}, {2, kFlowerA}, {3, kFlowerB}, {4, kFlowerC}, {5, kFlowerD}},
         .robos = {1, 2, 3, 4, 5}},
        // The wind rises, the storm replaces it, and dies away over the seedling.
        {.className = "STAGE_GARDEN_AFTER",
         .clip = "garden_part_after",
         .names = {{1, kFlowerA}, {2, kFlowerB}, {3, kFlowerC}, {4, kFlowerD}, {5, "小さな花"}},
         .namesForAll = true,
         .robos = {1, 2, 3, 4, 5},

         .setUp = {show("_mc1"), show("_mc2"), hide("_mc3"), hideSlot(5)},
         .watches = {{1, kStart, {fadeBGM("SE_WIND", 1000)}},
                     {1, kEnd},
                     {2, kStart, {fadeBGM("SE_STORM", 1000)}},
                     {2, kEnd},
                     {3, kMid, {stopFadeBGM(3000), showSlot(5), show("_mc3"), hide("_mc2"), hide("_mc1")}},
                     {3, kEnd}}},
    };
}

} // namespace tovemarsh::rows

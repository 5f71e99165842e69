// 25 DIARY: Her workshop holds eight pages of farewells; a ninth was torn out,
// and is the size of the letter.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

constexpr std::string_view kCleaner = "清掃員";
// Where the question part shows its second screen; the end and after parts
// stand there and never slide.
constexpr double kScreen2 = 640;

} // namespace

std::vector<StagePartData> diary() {
    using namespace step;
    return {
        // Three screens wide; eight pages to ask about.
        {.className = "STAGE_DIARY_1",
         .clip = "diary_part_1",
         .rule = StageRule::Slide,
         .names = {{1, kHero}, {2, kCleaner}},
         .targets = {1},
         .talks = {1, 2, 3, 4, 5, 6, 7, 8},
         .robos = {1, 2}},
        {.className = "STAGE_DIARY_END",
         .clip = "diary_part_end",
         .names = {{1, kHero}, {2, kCleaner}},
         .robos = {1, 2},
         .setUp = {partX(kScreen2)},
         .watches = {{1, kEnd}, {2, kEnd}}},
        {.className = "STAGE_DIARY_AFTER",
         .clip = "diary_part_after",
         .names = {{1, kHero}, {2, kCleaner}},
         .robos = {1, 2},
         .setUp = {partX(kScreen2)}},
    };
}

} // namespace tovemarsh::rows

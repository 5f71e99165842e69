// 29 BOOK: The girl in the pop-up book does not know the ending: the last page
// is blank, and her route is the protagonist's.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

constexpr std::string_view kGirl = "女の子";

} // namespace

std::vector<StagePartData> book() {
    using namespace step;
    return {
        // The girl of the pop-up page turns as each page does.
        {.className = "STAGE_BOOK_1",
         .clip = "book_part_1",
         .names = {{1, kHero}, {2, kGirl}},
         .targets = {1},
         .robos = {1},
         .setUp = {toSlotShown(2, "robo_2_1"), hide("robo_2_2")},
         .watches = {{1, kStart, {hide("robo_2_1")}},
                     {1, kEnd, {toSlotShown(2, "robo_2_2"), end()}},
                     {2, kStart, {hide("robo_2_2")}},
                     {2, kEnd, {toSlotShown(2, "robo_2_1"), end()}}}},
        {.className = "STAGE_BOOK_2",
         .clip = "book_part_2",
         .names = {{1, kHero}, {2, kGirl}},
         .targets = {1},
         .robos = {1},
         .setUp = {toSlotShown(2, "robo_2_1"), hide("robo_2_2")},
         .watches = {{1, kStart, {hide("robo_2_1")}},
                     {1, kEnd, {toSlotShown(2, "robo_2_2"), end()}},
                     {2, kEnd}}},
        // The blank page answers the third knock.
        {.className = "STAGE_BOOK_3",
         .clip = "book_part_3",
         .rule = StageRule::CountedPresses,
         .names = {{1, kHero}, {2, kGirl}},
         .robos = {1},
         .setUp = {toSlotShown(2, "robo_2_1"), hide("robo_2_2")},
         .watches = {{1, kStart, {hide("robo_2_1")}}, {1, kEnd, {toSlotShown(2, "robo_2_2"), end()}}}},
        {.className = "STAGE_BOOK_END",
         .clip = "book_part_end",
         .names = {{1, kHero}},
         .robos = {1},
         .watches = {{1, kEnd},
                     {2, kSeStart, {playSE("SE_WALK")}},
                     {2, kSeEnd, {stopSE("SE_WALK")}},
                     {2, kStart, {hideSlot(1)}},
                     {2, kEnd}}},
        {.className = "STAGE_BOOK_AFTER",
         .clip = "book_part_after",
         .names = {{1, "清掃員A"}, {2, "清掃員B"}},
         .robos = {1, 2},

         .watches = {{1, kEnd}}},
    };
}

} // namespace tovemarsh::rows

// 10 FROG: The band is not late: it keeps a rest for a player who has left.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

// Slot 2 while the protagonist is present, slot 1 in AFTER.
constexpr std::string_view kFrog = "カエル";
// The players A, B and C follow the frog in slots 3 to 5, or 2 to 4 in AFTER, so robo_4_1 in part
// 3 belongs to B.
constexpr std::string_view kBandA = "軍楽隊A";
constexpr std::string_view kBandB = "軍楽隊B";
constexpr std::string_view kBandC = "軍楽隊C";

} // namespace

std::vector<StagePartData> frog() {
    using namespace step;
    // Part 2 has no step that shows slot 2 again, and part 3 carries this on by hiding it at
    // set-up until animation 1 ends. Part 3 also leaves slot 4 out of robos: it stands on
    // robo_4_1, which hides as animation 1 starts, and is bound to robo_4_2 at the end, just
    // before end() closes the answer.
    return {
        {.className = "STAGE_FROG_1",
         .clip = "frog_part_1",
         .names = {{1, kHero}, {2, kFrog}, {3, kBandA}, {4, kBandB}, {5, kBandC}},
         .perArea = true,
         .targets = {1, 2},
         .robos = {1, 2, 3, 4, 5}},
        // The frog hops off and stays out of sight, still answering.
        {.className = "STAGE_FROG_2",
         .clip = "frog_part_2",
         .names = {{1, kHero}, {2, kFrog}, {3, kBandA}, {4, kBandB}, {5, kBandC}},
         .targets = {1},
         .robos = {1, 2, 3, 4, 5},
         .watches = {{1, kStart, {hideSlot(2)}}, {1, kEnd}}},
        {.className = "STAGE_FROG_3",
         .clip = "frog_part_3",
         .names = {{1, kHero}, {2, kFrog}, {3, kBandA}, {4, kBandB}, {5, kBandC}},
         .targets = {1},
         .robos = {1, 2, 3, 5},
         .setUp = {hideSlot(2), show("_mc2"), toSlot(4, "robo_4_1"), hide("robo_4_2")},
         .watches = {{1, kStart, {hide("_mc1"), hide("robo_4_1"), hide("_mc2")}},
                     {1, kEnd, {showSlot(2), show("robo_4_2"), toSlotShown(4, "robo_4_2"), end()}}}},
        {.className = "STAGE_FROG_END",
         .clip = "frog_part_end",
         .names = {{1, kHero}, {2, kFrog}, {3, kBandA}, {4, kBandB}, {5, kBandC}},
         .robos = {1, 2, 3, 4, 5}},
        {.className = "STAGE_FROG_AFTER",
         .clip = "frog_part_after",
         .names = {{1, kFrog}, {2, kBandA}, {3, kBandB}, {4, kBandC}},
         .robos = {1, 2, 3, 4},
         .watches = {{1, kEnd}}},
    };
}

} // namespace tovemarsh::rows

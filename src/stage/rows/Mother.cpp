// 2 MOTHER: the tin flower in her greenhouse and her four children. Three
// questions in the same room (the first with a result for each child), the
// watering at the end, and the after scene long ago with the flower's poses.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

constexpr std::string_view kFlower = "花";

} // namespace

std::vector<StagePartData> mother() {
    using namespace step;
    return {
        // Each child in its own gap gives its own result.
        {.className = "STAGE_MOTHER_1",
         .clip = "mother_part_1",
         .names = {{1, kHero}, {2, kFlower}},
         .perArea = true},
        // The brimming saucer under her pot.
        {.className = "STAGE_MOTHER_2", .clip = "mother_part_2", .names = {{1, kHero}, {2, kFlower}}},
        // The roots in the wide gap in front of the pot.
        {.className = "STAGE_MOTHER_3", .clip = "mother_part_3", .names = {{1, kHero}, {2, kFlower}}},
        // The protagonist waters her from above; the water sounds while it runs.
        {.className = "STAGE_MOTHER_END",
         .clip = "mother_part_end",
         .names = {{1, kHero}, {2, kFlower}},
         .watches = {{1, "seStart", {playSE("SE_WATER")}}, {1, "animEnd", {stopSE("SE_WATER")}}}},
        // Long ago: only the flower speaks, and each animation leaves her in
        // another pose: leaning, upright again, tilted, steadied, looking down.
        {.className = "STAGE_MOTHER_AFTER",
         .clip = "mother_part_after",
         .names = {{1, kFlower}},
         .slotSteps = {toSlot(1, "_robo_1"), hide("_robo_2"), hide("_robo_3"), hide("_robo_4"),
                       hide("_robo_5")},
         .watches = {{1, "animMid", {toSlotShown(1, "_robo_2"), hide("_robo_1")}},
                     {1, "animEnd"},
                     {2, "animStart", {hideSlot(1)}},
                     {2, "animEnd", {toSlotShown(1, "_robo_1"), hide("_robo_2")}},
                     {3, "animEnd"},
                     {4, "animEnd"},
                     {5, "animStart", {hideSlot(1)}},
                     {5, "animEnd", {toSlotShown(1, "_robo_3"), hide("_robo_1")}},
                     {6, "animStart", {hideSlot(1)}},
                     {6, "animEnd", {toSlotShown(1, "_robo_4"), hide("_robo_3")}},
                     {7, "animStart", {hideSlot(1)}},
                     {7, "animEnd", {toSlotShown(1, "_robo_5"), hide("_robo_4")}}}},
    };
}

} // namespace tovemarsh::rows

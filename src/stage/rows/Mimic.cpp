// 15 MIMIC: The box is no trap: its teeth are filed round, and it only wants
// someone to knock.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

constexpr std::string_view kMimic = "ミミック";

} // namespace

std::vector<StagePartData> mimic() {
    using namespace step;
    return {
        {.className = "STAGE_MIMIC_1",
         .clip = "mimic_part_1",
         .names = {{1, kHero}},
         .targets = {1},
         .robos = {1}},
        // Knocked three times, the box opens.
        {.className = "STAGE_MIMIC_2",
         .clip = "mimic_part_2",
         .rule = StageRule::CountedPresses,
         .names = {{1, kHero}, {2, kMimic}},
         .robos = {1},
         .watches = {{1, kEnd}}},
        // The mimic speaks from inside its animation once it has opened.
        {.className = "STAGE_MIMIC_3",
         .clip = "mimic_part_3",
         .names = {{1, kHero}, {2, kMimic}},
         .targets = {1, 2, 3},
         .robos = {1},
         .watches = {{1, kEnd, {end(), childToSlot(2, 1, "_char")}}}},
        {.className = "STAGE_MIMIC_END",
         .clip = "mimic_part_end",
         .names = {{1, kHero}, {2, kMimic}},
         .robos = {1, 2}},
        {.className = "STAGE_MIMIC_AFTER",
         .clip = "mimic_part_after",
         .names = {{1, kHero}, {2, kMimic}},
         .robos = {1},

         .slotSteps = {toSlot(2, "_robo_1"), hide("_robo_2"), hide("_robo_3"), hide("_robo_4")},
         .watches = {{1, kStart, {playSE("SE_MIMIC"), hideSlot(2)}},
                     {1, kEnd, {showSlot(2)}},
                     {2, kStart, {playSE("SE_MIMIC"), hide("_robo_1")}},
                     {2, kEnd, {toSlotShown(2, "_robo_2")}},
                     {3, kMid, {toSlotShown(2, "_robo_1"), hide("_robo_2"), hideAnim(1)}},
                     {3, kEnd},
                     {4, kStart, {hide("_robo_1")}},
                     {4, kEnd, {toSlotShown(2, "_robo_3")}},
                     {5, kStart, {hide("_robo_3")}},
                     {5, kEnd, {toSlotShown(2, "_robo_4")}}}},
    };
}

} // namespace tovemarsh::rows

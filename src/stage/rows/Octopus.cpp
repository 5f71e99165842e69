// 19 OCTOPUS: The lost-property clerk has lost nothing: seven arms hold
// things, and the eighth is kept free to wave.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

// Builds the octopus stage as five data rows, in the order 1, 2, 3, END, AFTER. Names label the
// speaker slots, setUp lays out the clips, and watches run steps when a numbered animation reaches
// a frame label. A speaker who changes pose is put in its slot by steps, not by robos.
constexpr std::string_view kOctopus = "たこ";

} // namespace

// Designated initializers must follow the order in which StagePartData declares its fields, so a
// field added to a row has to go in its place.
std::vector<StagePartData> octopus() {
    using namespace step;
    // In the after scene slot 1 goes from robo_1_1 to nothing at animation 1's middle, to robo_1_2
    // at animation 2's end, then to robo_1_3 as bg2 replaces bg1 and slot 4 replaces slots 2 and
    // 3.
    return {
        {.className = "STAGE_OCTOPUS_1",
         .clip = "octopus_part_1",
         .names = {{1, kHero}, {2, kOctopus}},
         .targets = {1},
         .robos = {1, 2}},
        // Three right places, none numbered 1; each gives the plain result.
        {.className = "STAGE_OCTOPUS_2",
         .clip = "octopus_part_2",
         .names = {{1, kHero}, {2, kOctopus}},
         .targets = {2, 3, 4},
         .robos = {1},
         .setUp = {toSlotShown(2, "robo_2_1"), hide("robo_2_2")},
         .watches = {{1, kStart, {hide("robo_2_1")}}, {1, kEnd, {toSlotShown(2, "robo_2_2"), end()}}}},
        {.className = "STAGE_OCTOPUS_3",
         .clip = "octopus_part_3",
         .names = {{1, kHero}, {2, kOctopus}},
         .targets = {1},
         .talks = {1, 2, 3},
         .robos = {1, 2}},
        {.className = "STAGE_OCTOPUS_END",
         .clip = "octopus_part_end",
         .names = {{1, kHero}, {2, kOctopus}},
         .namesForAll = true,
         .robos = {1, 2}},
        {.className = "STAGE_OCTOPUS_AFTER",
         .clip = "octopus_part_after",
         .names = {{1, kOctopus}, {2, "招き猫"}, {3, "怪しい猫"}, {4, "犬"}},
         .robos = {2, 3, 4},
         .setUp = {hide("bg1"), hide("bg2"), toSlotShown(1, "robo_1_1"), hide("robo_1_2"), hide("robo_1_3"),
                   hideSlot(2), hideSlot(3), hideSlot(4)},
         .watches = {{1, kMid, {show("bg1"), showSlot(2), showSlot(3), hide("robo_1_1")}},
                     {1, kEnd},
                     {2, kEnd, {toSlotShown(1, "robo_1_2")}},
                     {3,
                      kMid,
                      {show("bg2"), hide("bg1"), hideSlot(2), hideSlot(3), showSlot(4),
                       toSlotShown(1, "robo_1_3"), hide("robo_1_2")}},
                     {3, kEnd}}},
    };
}

} // namespace tovemarsh::rows

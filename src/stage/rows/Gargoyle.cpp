// 4 GARGOYLE: Nobody hurried past for its ugliness: the paving under its wing
// is worn where people kept dry.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

constexpr std::string_view kStatue = "石像";

} // namespace

std::vector<StagePartData> gargoyle() {
    using namespace step;
    return {
        {.className = "STAGE_GARGOYLE_1",
         .clip = "gargoyle_part_1",
         .names = {{1, kHero}, {2, kStatue}},
         .targets = {1},
         .robos = {1, 2}},
        {.className = "STAGE_GARGOYLE_2",
         .clip = "gargoyle_part_2",
         .names = {{1, kHero}, {2, kStatue}},
         .targets = {1, 2},
         .robos = {1, 2}},
        {.className = "STAGE_GARGOYLE_3",
         .clip = "gargoyle_part_3",
         .names = {{1, kHero}, {2, kStatue}},
         .targets = {1, 2},
         .robos = {1, 2}},
        {.className = "STAGE_GARGOYLE_END",
         .clip = "gargoyle_part_end",
         .names = {{1, kHero}, {2, kStatue}},
         .robos = {1, 2}},
        // The rain: `mc_1` stands flat at its placed offset and plays its
        // shower from the third animation's middle to the fourth's.
        {.className = "STAGE_GARGOYLE_AFTER",
         .clip = "gargoyle_part_after",
         .names = {{1, kStatue}, {2, "通行人"}},
         .robos = {1, 2},
         .setUp = {hideSlot(2), hide("mc_2"), show("bg_1"), clipX("mc_1", -319.9), clipY("mc_1", -580.9)},
         .watches = {{1, kMid, {showSlot(2)}},
                     {1, kEnd},
                     {2, kStart, {hideSlot(2)}},
                     {2, kEnd},
                     {3, kMid, {playSE("SE_RAIN"), clipPlay("mc_1", kStart), show("mc_2")}},
                     {3, kEnd},
                     {4, kMid, {clipStop("mc_1", kEnd), stopSE("SE_RAIN"), hide("bg_1")}},
                     {4, kEnd}}},
    };
}

} // namespace tovemarsh::rows

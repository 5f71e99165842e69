// 11 WOMEN: No stranger: the painter painted her twice, young and old, and
// meant to stay that long.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

constexpr std::string_view kPainting = "女の絵";

} // namespace

std::vector<StagePartData> women() {
    using namespace step;
    return {
        // The woman in the painting speaks; she has no clip of her own.
        {.className = "STAGE_WOMEN_1",
         .clip = "women_part_1",
         .names = {{1, kHero}, {2, kPainting}},
         .targets = {1},
         .robos = {1},
         .setUp = {hide("mc_2")},
         .watches = {{1, kEnd}, {2, kStart, {hide("mc_1")}}, {2, kEnd, {show("mc_2")}}}},
        {.className = "STAGE_WOMEN_2",
         .clip = "women_part_2",
         .names = {{1, kHero}, {2, kPainting}},
         .targets = {1},
         .robos = {1}},
        {.className = "STAGE_WOMEN_3",
         .clip = "women_part_3",
         .names = {{1, kHero}, {2, kPainting}},
         .targets = {1},
         .robos = {1}},
        {.className = "STAGE_WOMEN_END",
         .clip = "women_part_end",
         .names = {{1, kHero}, {2, kPainting}},
         .robos = {1},
         .watches = {{1, kEnd}}},
        {.className = "STAGE_WOMEN_AFTER",
         .clip = "women_part_after",
         .names = {{1, kPainting}},
         .setUp = {toSlotShown(1, "_mc1"), hide("_mc2")},
         .watches = {{1, kStart, {hide("_mc1")}}, {1, kEnd, {toSlotShown(1, "_mc2")}}}},
    };
}

} // namespace tovemarsh::rows

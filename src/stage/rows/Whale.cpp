// 13 WHALE: The dark cave is the ferry; one seat has never been sat in, and it
// is the protagonist's size.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

constexpr std::string_view kWhale = "くじら";
constexpr std::string_view kUnknown = "???";

} // namespace

std::vector<StagePartData> whale() {
    using namespace step;
    return {
        {.className = "STAGE_WHALE_1",
         .clip = "whale_part_1",
         .names = {{1, kHero}, {2, kUnknown}},
         .targets = {1},
         .robos = {1}},
        // A light comes on in the dark; `mc_1` fades as the light's `mc` does.
        {.className = "STAGE_WHALE_2",
         .clip = "whale_part_2",
         .names = {{1, kHero}, {2, kUnknown}},
         .targets = {1},
         .robos = {1},
         .setUp = {show("robo_2_2")},
         .watches = {{1, kStart, {followAlpha("mc_1", 1, "mc")}},
                     {1, kSeStart, {playSE("SE_LIGHT")}},
                     {1, kEnd, {toSlot(2, "robo_2_1"), hide("robo_2_2"), stopSE("SE_LIGHT"), end()}}}},
        {.className = "STAGE_WHALE_3",
         .clip = "whale_part_3",
         .names = {{1, kHero}, {2, kWhale}},
         .targets = {1},
         .robos = {1, 2}},
        {.className = "STAGE_WHALE_END",
         .clip = "whale_part_end",
         .names = {{1, kHero}, {2, kWhale}},
         .robos = {1, 2}},
        {.className = "STAGE_WHALE_AFTER",
         .clip = "whale_part_after",
         .names = {{1, kWhale}, {2, "口"}},
         .robos = {1, 2},
         .watches = {{1, kEnd}}},
    };
}

} // namespace tovemarsh::rows

// 30 PSYCHE: The letter belongs to somebody: the whale points to the one door
// never knocked at, the protagonist's own.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

constexpr std::string_view kWhale = "くじら";

} // namespace

std::vector<StagePartData> psyche() {
    using namespace step;
    return {
        // The whale and the protagonist come out of the dark as the music starts.
        {.className = "STAGE_PSYCHE_1",
         .clip = "psyche_part_1",
         .names = {{1, kHero}, {2, kWhale}},
         .namesForAll = true,
         .targets = {1},
         .robos = {1, 2},
         .setUp = {hide("bg"), hide("mc1"), hideSlot(1), hideSlot(2), playBGM("BGM1")},
         .watches = {{1, kEnd, {show("bg"), show("mc1"), showSlot(1), showSlot(2), end()}}}},
        {.className = "STAGE_PSYCHE_END",
         .clip = "psyche_part_end",
         .names = {{1, kHero}, {2, kWhale}},
         .namesForAll = true,
         .robos = {1, 2},

         .setUp = {playBGM("BGM1")}},
        {.className = "STAGE_PSYCHE_AFTER",
         .clip = "psyche_part_after",
         .names = {{1, "少年ロボット"}, {2, "サイキ"}},
         .namesForAll = true,
         .robos = {1, 2},

         .setUp = {playBGM("BGM2")}},
    };
}

} // namespace tovemarsh::rows

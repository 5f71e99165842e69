// 6 VIOLINIST: Nobody taped the singer's mouth: it did so itself, to hear the
// violin's last, faint string.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

constexpr std::string_view kMouth = "口";

} // namespace

std::vector<StagePartData> violinist() {
    using namespace step;
    return {
        // The mouth speaks from the poster; it has no clip of its own.
        {.className = "STAGE_VIOLINIST_1",
         .clip = "violinist_part_1",
         .names = {{1, kHero}, {2, kMouth}},
         .targets = {1},
         .robos = {1}},
        {.className = "STAGE_VIOLINIST_2",
         .clip = "violinist_part_2",
         .names = {{1, kHero}, {2, kMouth}},
         .targets = {1, 2, 3},
         .robos = {1, 2},
         .watches = {{1, kSeStart, {playSE("SE_TAPE")}}, {1, kSeEnd, {stopSE("SE_TAPE")}}, {1, kEnd}}},
        {.className = "STAGE_VIOLINIST_3",
         .clip = "violinist_part_3",
         .names = {{1, kHero}, {2, kMouth}},
         .targets = {1},
         .robos = {1, 2},
         .setUp = {areasAgain()}},
        {.className = "STAGE_VIOLINIST_END",
         .clip = "violinist_part_end",
         .names = {{1, kHero}, {2, kMouth}},
         .robos = {1, 2},
         .watches = {{1, kSeStart, {playSE("SE_DOWN")}}, {1, kEnd, {stopSE("SE_DOWN")}}}},
        {.className = "STAGE_VIOLINIST_AFTER",
         .clip = "violinist_part_after",
         .names = {{1, kMouth}, {2, "バイオリン"}},
         .robos = {1, 2}},
    };
}

} // namespace tovemarsh::rows

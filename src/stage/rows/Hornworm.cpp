// 17 HORNWORM: The tin caterpillar will never fly, but every patch in town was
// cut from its moulted plates.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

constexpr std::string_view kWorm = "いもむし";

} // namespace

std::vector<StagePartData> hornworm() {
    using namespace step;
    return {
        {.className = "STAGE_HORNWORM_1",
         .clip = "hornworm_part_1",
         .names = {{1, kHero}, {2, kWorm}},
         .targets = {1, 2, 3},
         .robos = {1, 2}},
        {.className = "STAGE_HORNWORM_2",
         .clip = "hornworm_part_2",
         .names = {{1, kHero}, {2, kWorm}},
         .targets = {1},
         .robos = {1, 2}},
        {.className = "STAGE_HORNWORM_3",
         .clip = "hornworm_part_3",
         .names = {{1, kHero}, {2, kWorm}},
         .targets = {1},
         .robos = {1, 2}},
        {.className = "STAGE_HORNWORM_END",
         .clip = "hornworm_part_end",
         .names = {{1, kHero}, {2, kWorm}},
         .robos = {1, 2}},
        // Long ago: the old skin slides off (animation 1), then the wadded skin is
        // shoved behind the barrel (animation 2), which takes the first's place.
        {.className = "STAGE_HORNWORM_AFTER",
         .clip = "hornworm_part_after",
         .names = {{1, kWorm}},
         .robos = {1},

         .setUp = {hideAnim(2)},
         .watches = {{1, kEnd, {hideAnim(1), showAnim(2)}}, {2, kEnd}}},
    };
}

} // namespace tovemarsh::rows

// 1 OPENING: one question, the bucket on its pulley; no animations.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

std::vector<StagePartData> opening() {
    return {
        {.className = "STAGE_OPENING_1", .clip = "opening_part_1", .names = {{1, kHero}}},
        {.className = "STAGE_OPENING_END", .clip = "opening_part_end", .names = {{1, kHero}}},
    };
}

} // namespace tovemarsh::rows

// 16 MIRROR: The mirror shows the last day it was cleaned: a girl, sewing a
// patch on the protagonist.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

namespace {

constexpr std::string_view kMirror = "鏡";

} // namespace

std::vector<StagePartData> mirror() {
    using namespace step;
    return {
        {.className = "STAGE_MIRROR_1",
         .clip = "mirror_part_1",
         .names = {{1, kHero}, {2, kMirror}},
         .targets = {1},
         .robos = {1, 2}},
        // The protagonist is only seen in the glass: slot 1 has no clip.
        {.className = "STAGE_MIRROR_2",
         .clip = "mirror_part_2",
         .names = {{1, kHero}, {2, kMirror}},
         .targets = {1},
         .robos = {2},
         .watches = {{1, kMid, {playSE("SE_MIRROR")}},
                     {1, kEnd, {stopSE("SE_MIRROR"), end()}},
                     {2, kStart, {hideSlot(2), toSlot(2, "_robo_2")}},
                     {2, kEnd, {showSlot(2), end()}}}},
        {.className = "STAGE_MIRROR_3",
         .clip = "mirror_part_3",
         .names = {{1, kHero}, {2, kMirror}},
         .targets = {1},
         .robos = {1, 2}},
        {.className = "STAGE_MIRROR_END",
         .clip = "mirror_part_end",
         .names = {{1, kHero}, {2, kMirror}},
         .robos = {1, 2},
         .watches = {{1, kEnd}}},
        // Each scene in the glass starts moving as the one before it ends.
        {.className = "STAGE_MIRROR_AFTER",
         .clip = "mirror_part_after",
         .names = {{1, kMirror}},
         .robos = {1},

         .setUp = {hideAnim(3), hideAnim(4), hideAnim(6)},
         .watches = {{1, kEnd},
                     {2, kEnd, {hideAnim(2), showAnim(3), childPlay(3, "animMC")}},
                     {3, kEnd, {hideAnim(3), showAnim(4)}},
                     {4, kEnd},
                     {5, kMid, {hideAnim(4)}},
                     {5, kEnd, {showAnim(6), childPlay(6, "animMC")}},
                     {6, kEnd},
                     {7, kEnd}}},
    };
}

} // namespace tovemarsh::rows

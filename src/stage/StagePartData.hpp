// What one ordinary stage part is, as data: the clip it is drawn in, the
// speaker name of each character slot, what its set-up hides, shows and
// swaps, and what it does when one of its animation clips shows a frame
// label. `StagePart` plays a row; the rows of every stage are in
// rows/, one file a stage, so that a stage's parts are added as
// rows. Parts with answer rules or motions of their own (counted presses,
// slides, the forest games, fades and repeated sounds) are classes of their
// own and have no row.
#pragma once

#include <string_view>
#include <vector>

namespace tovemarsh {

// One thing a part does in its set-up or at a frame label.
enum class StageOp {
    Hide,        // hide the placed clip `clip`
    Show,        // show the placed clip `clip`
    HideSlot,    // hide the clip that character slot `num` holds now
    ShowSlot,    // show the clip that character slot `num` holds now
    HideAnim,    // hide animation clip `num`
    ShowAnim,    // show animation clip `num`
    ToSlot,      // character slot `num` holds `clip` from now on; its visibility is left as it is
    ToSlotShown, // as ToSlot, and `clip` is shown
    PlaySE,      // play the effect `clip` (a sound name)
    StopSE,      // stop the effect `clip`
    PlayBGM,     // switch the music to `clip`
    AreasAgain,  // collect the answer layer and the areas a second time
    End,         // the animation has ended (implicit at the close of an "animEnd" watch)
};

struct StageStep {
    StageOp op;
    int num = 0;
    std::string_view clip{};
};

// Steps, as the rows write them.
namespace step {
constexpr StageStep hide(std::string_view clip) {
    return {StageOp::Hide, 0, clip};
}
constexpr StageStep show(std::string_view clip) {
    return {StageOp::Show, 0, clip};
}
constexpr StageStep hideSlot(int slot) {
    return {StageOp::HideSlot, slot, {}};
}
constexpr StageStep showSlot(int slot) {
    return {StageOp::ShowSlot, slot, {}};
}
constexpr StageStep hideAnim(int anim) {
    return {StageOp::HideAnim, anim, {}};
}
constexpr StageStep showAnim(int anim) {
    return {StageOp::ShowAnim, anim, {}};
}
constexpr StageStep toSlot(int slot, std::string_view clip) {
    return {StageOp::ToSlot, slot, clip};
}
constexpr StageStep toSlotShown(int slot, std::string_view clip) {
    return {StageOp::ToSlotShown, slot, clip};
}
constexpr StageStep playSE(std::string_view sound) {
    return {StageOp::PlaySE, 0, sound};
}
constexpr StageStep stopSE(std::string_view sound) {
    return {StageOp::StopSE, 0, sound};
}
constexpr StageStep playBGM(std::string_view music) {
    return {StageOp::PlayBGM, 0, music};
}
constexpr StageStep areasAgain() {
    return {StageOp::AreasAgain, 0, {}};
}
constexpr StageStep end() {
    return {StageOp::End, 0, {}};
}
} // namespace step

// A speaker name of a character slot (1..5). The name must be the speaker
// column of the stage's scenario, character for character.
struct StageSlotName {
    int slot;
    std::string_view name;
};

// The steps run in every frame step in which animation clip `anim` shows
// `label`, in the order written. An "animEnd" watch always ends the
// animation: after its steps unless a step ends it earlier.
struct StageWatch {
    int anim;
    std::string_view label;
    std::vector<StageStep> steps{};
};

struct StagePartData {
    // "STAGE_" + title + "_1" .. "_3", "_END" or "_AFTER".
    std::string_view className;
    // The part's clip in the symbol library.
    std::string_view clip;
    std::vector<StageSlotName> names{};
    // The names are set all at once: slots not named get the empty name "",
    // which the narrator's rows match.
    bool namesForAll = false;
    // A target hit reports the area's number as the result number.
    bool perArea = false;
    // Run while the slots are collected, after the placed `robo_` clips.
    std::vector<StageStep> slotSteps{};
    // The part's own set-up, after the names.
    std::vector<StageStep> setUp{};
    std::vector<StageWatch> watches{};
};

// Every row, and the row of one class name (null when no row has it).
const std::vector<StagePartData>& stagePartTable();
const StagePartData* findStagePartData(std::string_view className);

} // namespace tovemarsh

// What one ordinary stage part is, as data: the clip it is drawn in, the
// speaker name of each character slot, what its set-up hides, shows and
// swaps, and what it does when one of its animation clips shows a frame
// label. `StagePart` plays a row; the rows of every stage are in
// rows/, one file a stage, so that a stage's parts are added as rows. A part
// with an answer rule or a motion of its own (counted presses, talk to all,
// slides, the forest games) names its rule in its row and is played by the
// class of that rule, which takes the rest of the row as any part does.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovemarsh {

// One thing a part does in its set-up or at a frame label.
enum class StageOp {
    Hide,         // hide the placed clip `clip`
    Show,         // show the placed clip `clip`
    HideSlot,     // hide the clip that character slot `num` holds now
    ShowSlot,     // show the clip that character slot `num` holds now
    HideAnim,     // hide animation clip `num`
    ShowAnim,     // show animation clip `num`
    ToSlot,       // character slot `num` holds `clip` from now on; its visibility is left as it is
    ToSlotShown,  // as ToSlot, and `clip` is shown
    PlaySE,       // play the effect `clip` (a sound name)
    StopSE,       // stop the effect `clip`
    PlayBGM,      // switch the music to `clip`
    AreasAgain,   // collect the answer layer and the areas a second time
    End,          // the animation has ended (implicit at the close of an "animEnd" watch)
    FadeBGM,      // switch the music to `clip`, rising from silence over `value` ms
    StopFadeBGM,  // fade the music out over `value` ms
    RepeatSE,     // play the effect `clip` from the next frame step on, every `num` frame steps
    StopRepeatSE, // end the repetition of `clip` (a sound due in this step has played)
    PartX,        // the part's own horizontal position becomes `value`
    ClipX,        // the placed clip `clip` moves to horizontal position `value`
    ClipY,        // the placed clip `clip` moves to vertical position `value`
    SlotX,        // the clip of slot `num` moves to horizontal position `value`
    SlotY,        // the clip of slot `num` moves to vertical position `value`
    SlotRotation, // the clip of slot `num` turns to `value` degrees
    SlotScaleX,   // the clip of slot `num` gets horizontal scale `value` (-1 mirrors it)
    ClipPlay,     // the placed clip `clip` goes to its frame `label` and plays
    ClipStop,     // the placed clip `clip` goes to its frame `label` and stops there
    ChildPlay,    // the child `clip` of animation clip `num` goes to "animStart" and plays
    ChildToSlot,  // slot `num` holds the child `clip` of animation clip `anim` (visibility as it is)
    FollowAlpha,  // from now on, after each frame's label checks, the alpha of the placed
                  // clip `clip` follows the child `label` of animation clip `num`
};

struct StageStep {
    StageOp op;
    int num = 0;
    std::string_view clip{};
    std::string_view label{};
    double value = 0;
    int anim = 0;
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
constexpr StageStep fadeBGM(std::string_view music, double ms = 1000) {
    return {StageOp::FadeBGM, 0, music, {}, ms};
}
constexpr StageStep stopFadeBGM(double ms) {
    return {StageOp::StopFadeBGM, 0, {}, {}, ms};
}
constexpr StageStep repeatSE(std::string_view sound, int everyFrames) {
    return {StageOp::RepeatSE, everyFrames, sound};
}
constexpr StageStep stopRepeatSE(std::string_view sound) {
    return {StageOp::StopRepeatSE, 0, sound};
}
constexpr StageStep partX(double x) {
    return {StageOp::PartX, 0, {}, {}, x};
}
constexpr StageStep clipX(std::string_view clip, double x) {
    return {StageOp::ClipX, 0, clip, {}, x};
}
constexpr StageStep clipY(std::string_view clip, double y) {
    return {StageOp::ClipY, 0, clip, {}, y};
}
constexpr StageStep slotX(int slot, double x) {
    return {StageOp::SlotX, slot, {}, {}, x};
}
constexpr StageStep slotY(int slot, double y) {
    return {StageOp::SlotY, slot, {}, {}, y};
}
constexpr StageStep slotRotation(int slot, double degrees) {
    return {StageOp::SlotRotation, slot, {}, {}, degrees};
}
constexpr StageStep slotScaleX(int slot, double scale) {
    return {StageOp::SlotScaleX, slot, {}, {}, scale};
}
constexpr StageStep clipPlay(std::string_view clip, std::string_view label) {
    return {StageOp::ClipPlay, 0, clip, label};
}
constexpr StageStep clipStop(std::string_view clip, std::string_view label) {
    return {StageOp::ClipStop, 0, clip, label};
}
constexpr StageStep childPlay(int anim, std::string_view child) {
    return {StageOp::ChildPlay, anim, child};
}
constexpr StageStep childToSlot(int slot, int anim, std::string_view child) {
    return {StageOp::ChildToSlot, slot, child, {}, 0, anim};
}
constexpr StageStep followAlpha(std::string_view clip, int anim, std::string_view child) {
    return {StageOp::FollowAlpha, anim, clip, child};
}
} // namespace step

// How a part judges the decision or moves, when not by the stage base's rule
// (a tap inside a target area is right). Each rule is a class of its own.
enum class StageRule {
    Plain,
    CountedPresses,  // the third press of the decision arrow clears
    TapThenReaction, // a right tap clears after its reaction block
    TalkToAll,       // each of talk areas 1 to 3 chosen once clears
    Slide,           // two or three screens, slid by swipe and move buttons
    ForestFind,      // find the three hidden robots
    ForestHits,      // hit the target three times
    ForestCatch,     // catch each of the three robots while it moves
};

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
    StageRule rule = StageRule::Plain;
    std::vector<StageSlotName> names{};
    // The names are set all at once: slots not named get the empty name "",
    // which the narrator's rows match.
    bool namesForAll = false;
    // A target hit reports the area's number as the result number.
    bool perArea = false;
    // What the art places besides the clips the steps name: the numbers of
    // the target areas `_targetArea`n, of the talk areas `_talkArea`n and of
    // the resting characters `robo_`n. (Every question part also places the
    // answer layer `_otherArea`; end and after parts take no taps and need
    // none.) The part plays with what it finds; these say what the artist
    // must draw.
    std::vector<int> targets{};
    std::vector<int> talks{};
    std::vector<int> robos{};
    // Run while the slots are collected, after the placed `robo_` clips.
    std::vector<StageStep> slotSteps{};
    // The part's own set-up, after the names.
    std::vector<StageStep> setUp{};
    std::vector<StageWatch> watches{};
};

// What a part's art must give: its instance names, and the frame labels
// that its code looks for in them (instance, label).
struct StagePartNeeds {
    std::string className;
    std::string clip;
    std::vector<std::string> instances;
    std::vector<std::pair<std::string, std::string>> labels;
    // Clips that must play at least so many frames from "animStart" to
    // "animEnd" (instance, frames at the game's 24 frames a second).
    std::vector<std::pair<std::string, int>> minFrames{};
};

// Every row, and the row of one class name (null when no row has it).
const std::vector<StagePartData>& stagePartTable();
const StagePartData* findStagePartData(std::string_view className);

} // namespace tovemarsh

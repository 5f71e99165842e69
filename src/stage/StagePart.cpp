/*
 * Plays a stage part from a data row, whose lists of steps run at set-up and when watched
 * animation labels are reached. bind finds the row by class name and registers a factory for the
 * part; SetCharMCs, SetPartData and the label watches then pass their steps to runStep. Steps that
 * last over many frames only add an entry to repeats_ or alphaCopies_, which play_loop works
 * through. needs walks the same row without building a part and collects the instances and labels
 * it refers to, so a new operation that names a clip belongs in both runStep and addSteps.
 */
#include "stage/StagePart.hpp"

#include <algorithm>
#include <string>

#include "quillkit/core/Log.hpp"
#include "runtime/geom.hpp"
#include "stage/StageRuleParts.hpp"
#include "stage/TimelineClips.hpp"

namespace tovemarsh {

namespace {

constexpr const char* kClassName = "StagePart";

} // namespace

StagePart::StagePart(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol,
                     const StagePartData& data)
    : STAGE_BASE(library, std::move(symbol))
    , data_(data) {}

bool StagePart::bind(rt::Library& library, std::string_view className) {
    const StagePartData* row = findStagePartData(className);
    // An unknown class name registers nothing and is reported by the return value.
    if (!row) return false;
    const std::string name(className);
    // The factory keeps the pointer to the row, not a copy, so the row must live as long as the
    // binding can be used.
    library.bindClass(name,
                      [row](const rt::Library& lib,
                            std::shared_ptr<const rt::ClipSymbol> s) -> std::shared_ptr<rt::MovieClip> {
                          // The part's own clip; the class name may also be
                          // the name of another symbol (a card's picture).
                          auto symbol = lib.clipSymbol(std::string(row->clip));
                          // The symbol the library passed in is used only when it has no clip
                          // under the row's own clip name.
                          return makeRulePart(lib, symbol ? symbol : std::move(s), *row);
                      });
    return true;
}

void StagePart::bindAll(rt::Library& library) {
    // These bindings come first, and the loop skips a class that already has one, so an earlier
    // binding is not replaced by the table's.
    bindTimelineClips(library);
    for (const StagePartData& row : stagePartTable())
        if (!library.hasClass(std::string(row.className))) bind(library, row.className);
}

// Looks up a clip by name and logs a warning when it is missing. The result may then be null;
// runStep tests for that, so a wrong name in a row costs one step and not the whole part.
std::shared_ptr<rt::DisplayObject> StagePart::placed(std::string_view clip) const {
    auto found = FindChild(std::string(clip));
    if (!found)
        quillkit::Log::logWarning(kClassName, std::string(data_.className) + " @ places no clip \"" +
                                                  std::string(clip) + "\"");
    return found;
}

void StagePart::SetCharMCs() {
    STAGE_BASE::SetCharMCs();
    // Run after the base class has done its work, so that the row has the last word on what a slot
    // holds.
    run(data_.slotSteps);
}

void StagePart::SetPartData() {
    // The general names go in first so that the row's own names can replace single entries.
    if (data_.namesForAll) SetNames();
    for (const StageSlotName& n : data_.names) {
        // nameArray is indexed directly by slot, so a number outside 1 to CHARA_MAX has to be
        // dropped here.
        if (n.slot < 1 || n.slot > CHARA_MAX) continue;
        nameArray[static_cast<std::size_t>(n.slot)] = std::string(n.name);
    }
    resImageChangeFlag = data_.perArea;
    run(data_.setUp);
    for (const StageWatch& w : data_.watches) {
        const bool isEnd = w.label == LABEL_ANIM_END;
        // The callback holds a reference to the watch entry, so data_.watches must not be changed
        // while the callback can still run.
        WatchLabel(w.anim, std::string(w.label), [this, &w, isEnd] {
            const bool ended = runEnds(w.steps);
            // Reaching "animEnd" ends the animation by default. If the steps contained End,
            // runStep has already called OnEndFrame, and a second call here would end it twice; a
            // watch on another label ends nothing unless its steps say so.
            if (isEnd && !ended) OnEndFrame();
        });
    }
}

// Tells whether the row itself follows this animation to its end. A watch on another label of the
// same animation does not count.
bool StagePart::WatchesAnim(int animNum) const {
    return std::any_of(data_.watches.begin(), data_.watches.end(), [animNum](const StageWatch& w) {
        return w.anim == animNum && w.label == LABEL_ANIM_END;
    });
}

// A missing animation and a missing child give the same warning and a null result.
std::shared_ptr<rt::DisplayObject> StagePart::childOfAnim(int anim, std::string_view child) const {
    const auto clip = AnimAt(anim);
    auto found = clip ? clip->getChildByName(std::string(child)) : nullptr;
    if (!found)
        quillkit::Log::logWarning(kClassName, std::string(data_.className) + " @ animation " +
                                                  std::to_string(anim) + " holds no clip \"" +
                                                  std::string(child) + "\"");
    return found;
}

void StagePart::play_loop() {
    // A sound due in the step that ends its repetition still plays: the
    // count comes before the labels.
    for (Repeat& r : repeats_) {
        // With every = 12 the sound plays at each count divisible by 12. An interval of zero or
        // less never plays, and the first test also keeps the remainder from dividing by zero.
        if (r.every > 0 && r.count % r.every == 0) PlaySE(r.sound);
        ++r.count;
    }
    // Steps run by a label can add to or erase from repeats_ and alphaCopies_, so this call must
    // stay outside both loops, or their iterators could become invalid.
    STAGE_BASE::play_loop();
    for (const AlphaCopy& a : alphaCopies_) {
        // Looked up anew each frame; while the animation or its child is absent, the target keeps
        // its last alpha.
        const auto anim = AnimAt(a.anim);
        const auto from = anim ? anim->getChildByName(a.child) : nullptr;
        if (from && a.to) a.to->alpha = from->alpha;
    }
}

void StagePart::run(const std::vector<StageStep>& steps) {
    for (const StageStep& s : steps)
        runStep(s);
}

// Runs the whole list and then tells whether it held an End step. End does not cut the list short:
// steps after it still run.
bool StagePart::runEnds(const std::vector<StageStep>& steps) {
    run(steps);
    return std::any_of(steps.begin(), steps.end(), [](const StageStep& s) { return s.op == StageOp::End; });
}

// The meaning of a step's fields depends on its operation. ChildToSlot, for instance, takes the
// animation from anim and the slot from num, while ChildPlay takes the animation from num.
void StagePart::runStep(const StageStep& s) {
    const auto setVisible = [](const std::shared_ptr<rt::DisplayObject>& clip, bool on) {
        if (clip) clip->visible = on;
    };
    switch (s.op) {
    case StageOp::Hide:
        setVisible(placed(s.clip), false);
        break;
    case StageOp::Show:
        setVisible(placed(s.clip), true);
        break;
    case StageOp::HideSlot:
        setVisible(CharAt(s.num), false);
        break;
    case StageOp::ShowSlot:
        setVisible(CharAt(s.num), true);
        break;
    case StageOp::HideAnim:
        setVisible(AnimAt(s.num), false);
        break;
    case StageOp::ShowAnim:
        setVisible(AnimAt(s.num), true);
        break;
    case StageOp::ToSlot:
        // A clip the part does not place leaves the slot as it was.
        if (auto clip = placed(s.clip); clip && s.num >= 1 && s.num <= CHARA_MAX)
            charArray[static_cast<std::size_t>(s.num)] = std::move(clip);
        break;
    case StageOp::ToSlotShown:
        if (auto clip = placed(s.clip)) ChangeCharMC(s.num, std::move(clip));
        break;
    case StageOp::PlaySE:
        PlaySE(std::string(s.clip));
        break;
    case StageOp::StopSE:
        StopSE(std::string(s.clip));
        break;
    case StageOp::PlayBGM:
        PlayBGM(std::string(s.clip));
        break;
    case StageOp::AreasAgain:
        SetStageAreaData();
        break;
    case StageOp::End:
        OnEndFrame();
        break;
    case StageOp::FadeBGM:
        PlayFadeBGM(std::string(s.clip), s.value);
        break;
    case StageOp::StopFadeBGM:
        StopFadeBGM(s.value);
        break;
    // A sound that is already repeating keeps its first interval and count; a new interval takes
    // effect only after StopRepeatSE has removed the entry.
    case StageOp::RepeatSE:
        if (std::none_of(repeats_.begin(), repeats_.end(),
                         [&s](const Repeat& r) { return r.sound == s.clip; }))
            repeats_.push_back({std::string(s.clip), s.num});
        break;
    case StageOp::StopRepeatSE:
        std::erase_if(repeats_, [&s](const Repeat& r) { return r.sound == s.clip; });
        break;
    case StageOp::PartX:
        x = s.value;
        break;
    case StageOp::ClipX:
        if (auto clip = placed(s.clip)) clip->x = s.value;
        break;
    case StageOp::ClipY:
        if (auto clip = placed(s.clip)) clip->y = s.value;
        break;
    case StageOp::SlotX:
        if (auto clip = CharAt(s.num)) clip->x = s.value;
        break;
    case StageOp::SlotY:
        if (auto clip = CharAt(s.num)) clip->y = s.value;
        break;
    case StageOp::SlotRotation:
        if (auto clip = CharAt(s.num)) clip->rotation = s.value;
        break;
    case StageOp::SlotScaleX:
        if (auto clip = CharAt(s.num)) clip->scaleX = s.value;
        break;
    case StageOp::ClipPlay:
    case StageOp::ClipStop:
        // A placed object that is not a movie clip makes the cast null, and the step does nothing.
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(placed(s.clip))) {
            const std::string label(s.label);
            if (s.op == StageOp::ClipPlay)
                clip->gotoAndPlay(label);
            else
                clip->gotoAndStop(label);
        }
        break;
    case StageOp::ChildPlay:
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(childOfAnim(s.num, s.clip)))
            clip->gotoAndPlay(std::string(LABEL_ANIM_START));
        break;
    case StageOp::ChildToSlot:
        if (auto clip = childOfAnim(s.anim, s.clip); clip && s.num >= 1 && s.num <= CHARA_MAX)
            charArray[static_cast<std::size_t>(s.num)] = std::move(clip);
        break;
    // Here label holds a child's name, not a frame label: the placed clip takes its alpha from
    // that child of animation num, frame by frame in play_loop.
    case StageOp::FollowAlpha:
        // Begun once; a label seen again does not add a second copy.
        if (auto clip = placed(s.clip);
            clip && std::none_of(alphaCopies_.begin(), alphaCopies_.end(),
                                 [&clip](const AlphaCopy& a) { return a.to == clip; }))
            alphaCopies_.push_back({std::move(clip), s.num, std::string(s.label)});
        break;
    }
}

} // namespace tovemarsh

namespace tovemarsh {

namespace {

void addUnique(std::vector<std::string>& list, std::string name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(std::move(name));
}

// Compares instance and label together, so two instances may each need the same label.
void addLabel(StagePartNeeds& needs, const std::string& instance, std::string label) {
    const std::pair<std::string, std::string> entry{instance, std::move(label)};
    if (std::find(needs.labels.begin(), needs.labels.end(), entry) == needs.labels.end())
        needs.labels.push_back(entry);
}

std::string animName(int n) {
    return std::string(STAGE_BASE::NAME_ANIM) + std::to_string(n);
}

// Mirrors the clip lookups of runStep. Operations left to the default name no placed clip: for the
// sound steps the clip field is a sound's name, and listing it would demand an instance that need
// not exist.
void addSteps(StagePartNeeds& needs, const std::vector<StageStep>& steps) {
    for (const StageStep& s : steps) {
        switch (s.op) {
        case StageOp::Hide:
        case StageOp::Show:
        case StageOp::ToSlot:
        case StageOp::ToSlotShown:
        case StageOp::ClipX:
        case StageOp::ClipY:
        case StageOp::FollowAlpha:
            addUnique(needs.instances, std::string(s.clip));
            break;
        case StageOp::ClipPlay:
        case StageOp::ClipStop:
            addUnique(needs.instances, std::string(s.clip));
            addLabel(needs, std::string(s.clip), std::string(s.label));
            break;
        case StageOp::HideAnim:
        case StageOp::ShowAnim:
            addUnique(needs.instances, animName(s.num));
            break;
        case StageOp::ChildPlay:
            // A child is written as the animation's name, a dot and the child's name, which tells
            // it apart from a clip placed directly in the part.
            addUnique(needs.instances, animName(s.num) + "." + std::string(s.clip));
            addLabel(needs, animName(s.num) + "." + std::string(s.clip), STAGE_BASE::LABEL_ANIM_START);
            break;
        case StageOp::ChildToSlot:
            addUnique(needs.instances, animName(s.anim) + "." + std::string(s.clip));
            break;
        default:
            break;
        }
        // FollowAlpha needs two instances: the switch added the clip that receives the alpha, and
        // this adds the child that supplies it.
        if (s.op == StageOp::FollowAlpha)
            addUnique(needs.instances, animName(s.num) + "." + std::string(s.label));
    }
}

} // namespace

StagePartNeeds StagePart::needs(const StagePartData& row) {
    StagePartNeeds needs{std::string(row.className), std::string(row.clip), {}, {}};
    const std::string_view name = row.className;
    // Rows whose class name ends in "_END" or "_AFTER" are not treated as questions and need no
    // other-area instance.
    const bool question = !name.ends_with("_END") && !name.ends_with("_AFTER");
    if (question) addUnique(needs.instances, NAME_OTHER_AREA);
    for (int n : row.targets)
        addUnique(needs.instances, std::string(NAME_TARGET_AREA) + std::to_string(n));
    for (int n : row.talks)
        addUnique(needs.instances, std::string(NAME_TALK_AREA) + std::to_string(n));
    for (int n : row.robos)
        addUnique(needs.instances, std::string(NAME_CHAR) + std::to_string(n));
    addSteps(needs, row.slotSteps);
    addSteps(needs, row.setUp);
    for (const StageWatch& w : row.watches) {
        const std::string anim = animName(w.anim);
        addUnique(needs.instances, anim);
        // A clip the part follows to its end is started at "animStart".
        if (w.label == LABEL_ANIM_END) addLabel(needs, anim, LABEL_ANIM_START);
        // A watch on "animEnd" thus asks for both the start and end labels, any other watch only
        // for its own.
        addLabel(needs, anim, std::string(w.label));
        addSteps(needs, w.steps);
    }
    return needs;
}

} // namespace tovemarsh

/*
 * Runs one stage scene: set-up sizes the slots and fills them from the placed children, then the
 * overridable steps adjust them. Presses and releases arrive through the click manager and leave
 * their outcome in `onButtonFlag`, `clearFlag` and `missCharNum`, which stay until they are read
 * or the next release resets the last two. Dialogue rows come in through `SetCharName`, which
 * recolours the characters, and animation rows through `StartAnimation`. `play_loop` then fires
 * the label watches, whose actions can call `OnEndFrame` to finish the clip and move on to the
 * next number.
 */
#include "stage/STAGE_BASE.hpp"

#include <algorithm>
#include <utility>

#include "Main.hpp"
#include "lib/Pro.hpp"
#include "lib/SoundMaster.hpp"
#include "quillkit/core/Log.hpp"
#include "quillkit/utility/Random.hpp"
#include "runtime/player.hpp"
#include "stage/StagePart.hpp"
#include "system/MyClickManager.hpp"

namespace tovemarsh {

namespace {

// Held inside a function so that it is built on first use, whatever the order in which other
// statics are set up.
std::optional<STAGE_BASE::Links>& linksOverride() {
    static std::optional<STAGE_BASE::Links> links;
    return links;
}

void logWarning(const std::string& text) {
    quillkit::Log::logWarning(STAGE_BASE::CLASS_NAME, text);
}

// slotName("robo_", 3) gives "robo_3".
std::string slotName(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

} // namespace

void STAGE_BASE::useLinks(std::optional<Links> links) {
    linksOverride() = std::move(links);
}

STAGE_BASE::Links STAGE_BASE::currentLinks() {
    // The override is taken whole: a field it leaves empty is not filled in from the application
    // object.
    if (linksOverride()) return *linksOverride();
    Links l;
    if (Main* m = Main::getInstance()) {
        l.pro = m->pro.get();
        l.clicks = m->myClickManager.get();
        l.sound = m->soundMaster.get();
        rt::Player* player = &m->player();
        // The clock holds a bare pointer, so links taken here may be used only while that player
        // lives.
        l.clock = [player] { return player->timeMs(); };
        l.fps = m->fps;
        l.displayHeight = m->displayHeight;
        l.displayHeightMax = m->displayHeightMax;
    } else if (rt::Player* player = rt::currentPlayer()) {
        l.clock = [player] { return player->timeMs(); };
    }
    return l;
}

STAGE_BASE::STAGE_BASE(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : rt::MovieClip(library, std::move(symbol)) {}

STAGE_BASE::~STAGE_BASE() = default;

void STAGE_BASE::logMissingArt(const std::string& className) {
    quillkit::Log::logError(CLASS_NAME, "makePart() @ " +
                                            (className.empty() ? std::string("part") : className) +
                                            " has no clip in the library");
}

namespace {

// "stage.STAGE_A_1" becomes "STAGE_A_1". A name shorter than the prefix is fine, because `compare`
// cuts its range to the string's length, finds a difference and leaves the name whole.
std::string withoutPackage(const std::string& className) {
    std::string name = className;
    const std::string prefix = STAGE_BASE::PACKAGE_PREFIX;
    if (name.compare(0, prefix.size(), prefix) == 0) name.erase(0, prefix.size());
    return name;
}

} // namespace

std::shared_ptr<STAGE_BASE> STAGE_BASE::createPart(rt::Library& library, const std::string& className) {
    const std::string name = withoutPackage(className);
    if (!library.hasClass(name)) StagePart::bind(library, name);
    // The cast picks the const overload; without it this function would call itself without end.
    return createPart(static_cast<const rt::Library&>(library), className);
}

std::shared_ptr<STAGE_BASE> STAGE_BASE::createPart(const rt::Library& library, const std::string& className) {
    const std::string name = withoutPackage(className);
    if (!library.hasClass(name)) {
        logWarning("createPart() @ no part class " + className);
        return nullptr;
    }
    // The cast also gives null when the library made a clip of another class, so the warning
    // covers both cases.
    auto part = std::dynamic_pointer_cast<STAGE_BASE>(library.createClip(name));
    if (!part) logWarning("createPart() @ " + className + " made no stage part");
    return part;
}

void STAGE_BASE::setUp() {
    if (setUpDone_) return;
    // Set before the steps run, so a step that calls `setUp` again returns at once instead of
    // wiping the slots.
    setUpDone_ = true;
    // The input handlers reach the part through a weak pointer, which can never be locked if no
    // shared pointer owns the part. Set-up goes on regardless.
    if (weak_from_this().expired())
        logWarning("setUp() @ a part not held by a shared pointer takes no input");

    // 1. The application object and the services.
    main = Main::getInstance();
    links = currentLinks();

    // 2. A fresh question for the progress model.
    if (links.pro) {
        links.pro->SetClearFlag(false);
        links.pro->SetResultImageNum(1);
    }

    // 3. Empty slots.
    charArray.assign(CHARA_MAX + 1, nullptr);
    nameArray.assign(CHARA_MAX + 1, std::nullopt);
    targetArea.assign(AREA_MAX + 1, nullptr);
    talkArea.assign(AREA_MAX + 1, nullptr);
    animArray.assign(ANIM_MAX + 1, nullptr);
    animEndFlag = false;
    onAnimNum = 1;

    // 4. The overridable steps, as the part's class has them.
    SetCharMCs();
    SetStageAreaData();
    SetStageAnims();

    // 5.
    activeName.clear();
    charTalkStreak = 0;
    x = 0;
    y = 0;
    isAction = false;

    // 6. The part's own set-up.
    SetPartData();
}

// --- slots -------------------------------------------------------------

std::shared_ptr<rt::DisplayObject> STAGE_BASE::FindChild(const std::string& instanceName) const {
    return getChildByName(instanceName);
}

std::shared_ptr<rt::MovieClip> STAGE_BASE::FindClip(const std::string& instanceName) const {
    return child<rt::MovieClip>(instanceName);
}

std::shared_ptr<rt::DisplayObject> STAGE_BASE::CharAt(int num) const {
    // Tested against the real size and not `CHARA_MAX`, so a call before set-up, when the vector
    // is still empty, gives null instead of reading past its end.
    if (num < 1 || num >= static_cast<int>(charArray.size())) return nullptr;
    return charArray[static_cast<std::size_t>(num)];
}

std::shared_ptr<rt::MovieClip> STAGE_BASE::AnimAt(int num) const {
    if (num < 1 || num >= static_cast<int>(animArray.size())) return nullptr;
    return animArray[static_cast<std::size_t>(num)];
}

void STAGE_BASE::SetCharMCs() {
    for (int n = 1; n <= CHARA_MAX; ++n)
        charArray[static_cast<std::size_t>(n)] = FindChild(slotName(NAME_CHAR, n));
}

void STAGE_BASE::SetStageAreaData() {
    otherArea = FindChild(NAME_OTHER_AREA);
    if (otherArea) {
        // With the default links this is min(1120, 1270) = 1120.
        otherArea->setHeight(std::min(links.displayHeight, links.displayHeightMax));
        if (links.clicks) {
            // The click manager keeps the layer alive; the part may be gone
            // by the time a handler runs.
            std::weak_ptr<rt::DisplayObject> self = weak_from_this();
            links.clicks->addEventListenerDown(otherArea, [self](rt::MouseEvent& e) {
                // The static cast is sound because the weak pointer was taken from this very part.
                // The call is virtual, so a part's own press handler gets the event.
                if (auto part = self.lock()) static_cast<STAGE_BASE&>(*part).OnOtherArea(e);
            });
            links.clicks->addEventListenerUP(otherArea, [self](rt::MouseEvent& e) {
                if (auto part = self.lock()) static_cast<STAGE_BASE&>(*part).OffOtherArea(e);
            });
        } else {
            logWarning("SetStageAreaData() @ no click manager: the answer layer takes no input");
        }
    }
    for (int n = 1; n <= AREA_MAX; ++n) {
        targetArea[static_cast<std::size_t>(n)] = FindChild(slotName(NAME_TARGET_AREA, n));
        talkArea[static_cast<std::size_t>(n)] = FindChild(slotName(NAME_TALK_AREA, n));
    }
}

void STAGE_BASE::SetStageAnims() {
    for (int n = 1; n <= ANIM_MAX; ++n)
        animArray[static_cast<std::size_t>(n)] = FindClip(slotName(NAME_ANIM, n));
}

void STAGE_BASE::SetNames(const std::string& name1, const std::string& name2, const std::string& name3,
                          const std::string& name4, const std::string& name5) {
    // Keeps the indexing below in range even before set-up, but set-up empties the names again, so
    // they last only when given from its steps or later. A name left out is stored as "", not as
    // unset, so its slot does match a row without a speaker.
    nameArray.resize(CHARA_MAX + 1);
    const std::string* names[] = {&name1, &name2, &name3, &name4, &name5};
    for (int n = 1; n <= CHARA_MAX; ++n)
        nameArray[static_cast<std::size_t>(n)] = *names[n - 1];
}

// --- input ---------------------------------------------------------------

double STAGE_BASE::Now() const {
    // Without a clock every time is 0, so no release counts as too late.
    return links.clock ? links.clock() : 0;
}

double STAGE_BASE::Random() const {
    return links.random ? links.random() : quillkit::Random::next();
}

rt::Point STAGE_BASE::GetTouchPosition() const {
    return onTouchPos.value_or(rt::Point{});
}

bool STAGE_BASE::GetClearFlag() {
    return clearFlag;
}

bool STAGE_BASE::GetDirection() const {
    if (!onTouchPos || !offTouchPos) return false;
    // A press at 200 released at 120 gives 80, so true; a release straight below the press gives
    // false.
    return onTouchPos->x - offTouchPos->x > 0;
}

void STAGE_BASE::OnOtherArea(rt::MouseEvent& event) {
    // A press during a slide leaves the earlier press point and time in place.
    if (isScroll) return;
    onTouchPos = rt::Point{event.stageX(), event.stageY()};
    time = Now();
}

bool STAGE_BASE::TakeRelease(rt::MouseEvent& event) {
    if (isScroll) return false;
    // The old choice is cleared before the time and distance tests, so a release that comes too
    // late or turns out to be a swipe also wipes the previous tap's result.
    missCharNum = MISS_KEY_NONE;
    clearFlag = false;
    offTouchPos = rt::Point{event.stageX(), event.stageY()};
    // A release after 499 ms goes on, one after 500 ms stops here with neither bit set.
    if (Now() - time >= TAP_LIMIT_MS) return false;
    if (!onTouchPos) return false;
    // A distance of exactly 15 is still a tap.
    if (Pro::GetPosDistance(*onTouchPos, *offTouchPos) > SWIPE_DISTANCE) {
        onButtonFlag |= BUTTON_SWIPE;
        return false;
    }
    return true;
}

void STAGE_BASE::OffOtherArea(rt::MouseEvent& event) {
    if (!TakeRelease(event)) return;
    judgeTap(*offTouchPos);
    // Added with "or", so a swipe bit not yet read by the game scene is kept.
    onButtonFlag |= BUTTON_TAP;
}

// The two passes are independent, so one tap can both hit a target and pick a speaker. Within each
// pass the lowest-numbered area under the point wins.
void STAGE_BASE::judgeTap(rt::Point at) {
    for (int n = 1; n <= AREA_MAX; ++n) {
        const auto& area = targetArea[static_cast<std::size_t>(n)];
        if (!area || !area->hitTestPoint(at.x, at.y, true)) continue;
        clearFlag = true;
        // With `resImageChangeFlag` set, a hit on target 3 chooses result image 3; otherwise a hit
        // on any target chooses 1.
        if (links.pro) links.pro->SetResultImageNum(resImageChangeFlag ? n : 1);
        break;
    }
    for (int n = 1; n <= AREA_MAX; ++n) {
        const auto& area = talkArea[static_cast<std::size_t>(n)];
        if (!area || !area->hitTestPoint(at.x, at.y, true)) continue;
        // Shifted by one because key 1 means no talk area: area 1 gives 2 and area 10 gives 11.
        missCharNum = n + 1;
        break;
    }
}

// --- slides --------------------------------------------------------------

void STAGE_BASE::ScrollStage(int) {}

void STAGE_BASE::SetScroll(int) {}

// --- speakers ------------------------------------------------------------

void STAGE_BASE::playLabel(const std::shared_ptr<rt::DisplayObject>& clip, const char* label) {
    auto mc = std::dynamic_pointer_cast<rt::MovieClip>(clip);
    // A clip that lacks the label, or a child that is not a movie clip, is left as it is.
    if (mc && mc->frameOfLabel(label)) mc->gotoAndPlay(std::string(label));
}

void STAGE_BASE::SetCharName(const std::string& charName) {
    if (!charName.empty()) allLit_ = false;
    // A speaker who keeps talking restarts only on every second repeat. For four rows of the same
    // name, the first plays "animStart", the second returns here with a streak of 1, the third
    // reaches 2, replays and resets the streak to 0, and the fourth returns again.
    if (charName == activeName) {
        ++charTalkStreak;
        if (charTalkStreak % 2 == 1) return;
    }
    // In puzzle mode a row without a speaker keeps everyone lit.
    const double others = allLit_ ? MEIDO_LIT : MEIDO_DIM;
    for (int n = 1; n <= CHARA_MAX; ++n) {
        const auto clip = CharAt(n);
        if (!clip) continue;
        const auto& slotTitle = nameArray[static_cast<std::size_t>(n)];
        // Tested before the previous speaker, since on a replay both names are the same and the
        // slot must start again, not end.
        if (slotTitle && *slotTitle == charName) {
            playLabel(clip, LABEL_ANIM_START);
            MeidoChange(MEIDO_LIT, n);
        } else if (slotTitle && *slotTitle == activeName) {
            playLabel(clip, LABEL_ANIM_END);
            MeidoChange(others, n);
        } else {
            MeidoChange(others, n);
        }
    }
    activeName = charName;
    charTalkStreak = 0;
}

void STAGE_BASE::SetAllMeido() {
    allLit_ = true;
    for (int n = 1; n <= CHARA_MAX; ++n)
        if (CharAt(n)) MeidoChange(MEIDO_LIT, n);
}

// Mixes the colour towards white for a positive lightness and towards black for a negative one. At
// 0.1 the multipliers are 0.9 and the offsets 25.5, so black rises to 25.5 and white stays at 255;
// at -0.1 white falls to 229.5.
void STAGE_BASE::MeidoChange(double lightness, int num) {
    const auto clip = CharAt(num);
    if (!clip) return;
    rt::ColorTransform ct;
    if (lightness < 0) {
        ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 1 + lightness;
    } else {
        ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 1 - lightness;
        ct.redOffset = ct.greenOffset = ct.blueOffset = 255 * lightness;
    }
    // The transform is built afresh, so alpha is carried over; otherwise a half-transparent
    // character would turn opaque whenever the speaker changes.
    ct.alphaMultiplier = clip->colorTransform.alphaMultiplier;
    ct.alphaOffset = clip->colorTransform.alphaOffset;
    clip->colorTransform = ct;
}

// Needs the slots sized by set-up. The clip that was in the slot is not hidden here, and a null
// `afterMC` empties the slot, which later lighting then skips.
void STAGE_BASE::ChangeCharMC(int num, std::shared_ptr<rt::DisplayObject> afterMC) {
    if (num < 1 || num > CHARA_MAX) return;
    if (afterMC) afterMC->visible = true;
    charArray[static_cast<std::size_t>(num)] = std::move(afterMC);
}

// --- animations ------------------------------------------------------------

void STAGE_BASE::WatchLabel(int animNum, std::string label, std::function<void()> action) {
    watches_.push_back({animNum, std::move(label), std::move(action)});
}

bool STAGE_BASE::WatchesAnim(int animNum) const {
    if (watches_.empty()) return true;
    return std::any_of(watches_.begin(), watches_.end(), [animNum](const Watch& w) {
        return w.animNum == animNum && w.label == LABEL_ANIM_END;
    });
}

bool STAGE_BASE::IsPlayableAnim(int animNum) const {
    const auto clip = AnimAt(animNum);
    if (!clip) return false;
    const auto start = clip->frameOfLabel(LABEL_ANIM_START);
    const auto end = clip->frameOfLabel(LABEL_ANIM_END);
    // An end on or before the start is refused: with "animStart" on frame 10, "animEnd" must be on
    // 11 or later.
    return start && end && *end > *start && WatchesAnim(animNum);
}

void STAGE_BASE::StartAnimation() {
    animEndFlag = false;
    allLit_ = false;
    if (!IsPlayableAnim(onAnimNum)) {
        // The dialogue would wait for an end that never comes: pass the row
        // over as if the clip had ended at once.
        logWarning("StartAnimation() @ animation " + std::to_string(onAnimNum) +
                   " has no clip that plays from \"animStart\" to a watched \"animEnd\"; passed over");
        // Must come before `OnEndFrame`, which empties `activeName`. The other way round, this
        // call would look like a repeat of "" and return early, leaving the last speaker lit and
        // without its "animEnd".
        SetCharName("");
        OnEndFrame();
        return;
    }
    AnimAt(onAnimNum)->gotoAndPlay(std::string(LABEL_ANIM_START));
    // Lets the next `play_loop` count the start even if the clip has left that frame by then.
    startedAnim_ = onAnimNum;
    SetCharName("");
}

void STAGE_BASE::OnEndFrame() {
    activeName.clear();
    charTalkStreak = 0;
    // The number moves on at the end, not at the start, so `GetAnimNum` names the running clip
    // while it plays. Call this once per clip, as a second call would skip one.
    ++onAnimNum;
    animEndFlag = true;
}

void STAGE_BASE::play_loop() {
    // A clip started outside the scene's frame step (a row read on between
    // frames) has moved past "animStart" by now; its start still counts once.
    const int started = std::exchange(startedAnim_, 0);
    // By index: an action may add watches.
    for (std::size_t i = 0; i < watches_.size(); ++i) {
        // A copy, because an added watch may reallocate the vector while this action is still
        // running. The size is read again on each turn, so the new watch is looked at in the same
        // step.
        const Watch w = watches_[i];
        const auto clip = AnimAt(w.animNum);
        if (!clip || !w.action) continue;
        const bool justStarted = w.animNum == started && w.label == LABEL_ANIM_START;
        // One test for both cases, so a clip still standing on "animStart" fires its action once
        // in this step, not twice.
        if (justStarted || clip->currentFrameLabel() == w.label) w.action();
    }
}

// --- sounds --------------------------------------------------------------

void STAGE_BASE::PlaySE(const std::string& sound) const {
    // Only one receiver gets the call, and with neither set the sound is dropped silently. The
    // other sound calls choose in the same way.
    if (links.sounds)
        links.sounds->playSE(sound);
    else if (links.sound)
        links.sound->playSE(sound);
}

void STAGE_BASE::StopSE(const std::string& sound) const {
    if (links.sounds)
        links.sounds->stopSE(sound);
    else if (links.sound)
        links.sound->stopSE(sound);
}

void STAGE_BASE::PlayBGM(const std::string& music) const {
    if (links.sounds)
        links.sounds->playBGM(music);
    else if (links.sound)
        links.sound->playBGM(music);
}

void STAGE_BASE::PlayFadeBGM(const std::string& music, double ms) const {
    if (links.sounds)
        links.sounds->playFadeBGM(music, ms);
    else if (links.sound)
        links.sound->playFadeBGM(music, ms);
}

void STAGE_BASE::StopFadeBGM(double ms) const {
    if (links.sounds)
        links.sounds->stopFadeBGM(ms);
    else if (links.sound)
        links.sound->stopFadeBGM(ms);
}

} // namespace tovemarsh

/*
 * Splits a change in two: a public call shifts the scenes between slots and sceneChange subscribes
 * fpsCheck, which does the rest frame by frame. fpsCheck swaps the scenes in coveredPoint, passes
 * the frame-rate gate, waits for a planned interstitial and closes with endChange. changeDiv_
 * carries the kind of change from the request to those later steps. Scenes hear _remove or _taiki
 * at the request, _delete at the covered point and _start or _fukki at the end; is_start stays
 * false in between. showInterNow runs cm_loop instead, which shares the wait counters and
 * notTried_ with fpsCheck.
 */
#include "system/SceneController.hpp"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "Main.hpp"
#include "lib/Loading.hpp"
#include "lib/SoundMaster.hpp"
#include "quillkit/core/Log.hpp"
#include "system/AdManager.hpp"
#include "system/DataIkouPop.hpp"
#include "system/MainShori.hpp"
#include "system/MyClickManager.hpp"
#include "system/MyOptIn.hpp"
#include "system/MySoundManager.hpp"
#include "system/MySqlLite.hpp"

namespace tovemarsh {

namespace {

constexpr std::uint32_t BAND_BLACK = 0xFF000000u;
constexpr std::uint32_t BAND_TEST = 0xFFCCFF00u;

} // namespace

SceneController::SceneController(Main& main, InterAdCheck interAdCheckCallback)
    : main_(main)
    , interAdCheck_(std::move(interAdCheckCallback))
    , db_(MySqlLite::getInstance())
    , loading_(Loading::create(main.library())) {
    loading_->changeToLoading();
    blackObiDisplay();
}

// The frame handlers capture this, so their subscriptions go first. The cover is taken off its
// parent because it would otherwise stay on the display.
SceneController::~SceneController() {
    fpsCheck_.reset();
    cmLoop_.reset();
    if (loading_ && loading_->parent()) loading_->parent()->removeChild(loading_);
}

void SceneController::set_fps_ok_per(double per) {
    okPer_ = per / 100;
}
void SceneController::set_fps_ok_sec(double sec) {
    okSec_ = sec;
}
// Kept as a fraction, 80 giving 0.8. Zero stands for unset: sceneChange takes a one-time value
// only when it is above zero, and endChange puts both back to zero.
void SceneController::onetime_set_fps_ok_per(double per) {
    onetimePer_ = per / 100;
}
void SceneController::onetime_set_fps_ok_sec(double sec) {
    onetimeSec_ = sec;
}

// Null is ignored, and a duplicate changes nothing because createAtCovered only looks for a match.
// Classes are compared by address and not owned, so a SceneClass must outlive its use here.
void SceneController::registScence(const SceneClass* sceneClass) {
    if (sceneClass) registry_.push_back(sceneClass);
}

// ---- Starting a change -------------------------------------------------

void SceneController::toScene(const SceneClass* targetClass) {
    trace("toScene() @ " + (targetClass ? targetClass->name() : std::string("null")));
    changeDiv_ = ChangeDiv::Normal;
    if (current_) {
        // Moving a Slot empties its scene and view but only copies cls, which is why a moved-from
        // slot is overwritten with a fresh Slot in these methods.
        previous_ = std::move(current_);
        previous_.scene->_remove();
    }
    // A plain change ends the scenes on hold as well: they get _remove here and _delete at the
    // covered point.
    for (Slot* waiting : {&taiki1_, &taiki2_})
        if (*waiting) waiting->scene->_remove();
    current_ = Slot{};
    // Until the covered point current_ holds only the class, so it tests as empty although a
    // target is set.
    current_.cls = targetClass;
    sceneChange();
}

// With A on show, addScene(B) leaves taiki1_ = A and current_ = B; addScene(C) then leaves taiki2_
// = A, taiki1_ = B and current_ = C. A further call throws before any slot is touched.
void SceneController::addScene(const SceneClass* targetClass) {
    if (taiki2_) throw std::logic_error("★ERROR:addSceneは二回まで！！！");
    changeDiv_ = ChangeDiv::Add;
    const SceneClass* currentClass = current_.cls;
    if (taiki1_) taiki2_ = std::move(taiki1_);
    taiki1_ = Slot{};
    if (current_) {
        taiki1_ = std::move(current_);
        taiki1_.scene->_taiki();
    }
    // Only the class is recorded, since the scene itself lives on in taiki1_. The interstitial
    // check and the covered point read it as the class being left.
    previous_.cls = currentClass;
    current_ = Slot{};
    current_.cls = targetClass;
    sceneChange();
}

// Steps back by one: from C over B over A it makes B current and moves A up to taiki1_. It does
// nothing without a waiting scene, or while current_ has no scene object yet.
void SceneController::toTaikiFukki() {
    if (!taiki1_ || !current_) return;
    changeDiv_ = ChangeDiv::Resume;
    previous_ = std::move(current_);
    previous_.scene->_remove();
    current_ = std::move(taiki1_);
    taiki1_ = std::move(taiki2_);
    taiki2_ = Slot{};
    sceneChange();
}

// Steps back by two: from C over B over A, C goes to previous_, B to dropped_ and A becomes
// current. B needs its own slot because previous_ is taken and both are deleted at the covered
// point.
void SceneController::toTaikiAndTaikiFukki() {
    if (!taiki1_ || !taiki2_ || !current_) return;
    changeDiv_ = ChangeDiv::Resume;
    previous_ = std::move(current_);
    previous_.scene->_remove();
    taiki1_.scene->_remove();
    dropped_ = std::move(taiki1_);
    taiki1_ = Slot{};
    current_ = std::move(taiki2_);
    taiki2_ = Slot{};
    sceneChange();
}

// The caller must have set changeDiv_ and the slots first, as the classes in previous_ and
// current_ are read here.
void SceneController::sceneChange() {
    notTried_ = true;
    eventTag_ = SCENE_CHANGE_TAG;
    is_start = false;
    // The very first change has no previous class and is not counted.
    if (previous_.cls && main_.adManager) main_.adManager->addSceneChangeCnt();
    showInterFlg_ = false;
    // The interstitial is planned once per change: the callback must agree and an ad must be ready
    // now. cm_disp_start asks again for readiness when the time comes.
    if (interAdCheck_ && interAdCheck_(previous_.cls, current_.cls)) showInterFlg_ = cm_hairimasu_check();
    if (main_.adManager) main_.adManager->closeAllAdsAndJisha();

    fpsCount_ = 0;
    windowStartMs_ = main_.player().timeMs();
    // The gate works on copies, so a setter called during a change takes effect from the next one.
    usePer_ = onetimePer_ > 0 ? onetimePer_ : okPer_;
    useSec_ = onetimeSec_ > 0 ? onetimeSec_ : okSec_;
    fpsPassed_ = false;
    waitState_ = WAIT_IDLE;
    waitCount_ = 0;

    fpsCheck_ = main_.on(rt::EventType::EnterFrame, [this](rt::Event&) { fpsCheck(); });

    if (showInterFlg_)
        loading_->changeToPreInter();
    else
        loading_->changeToLoading();
    raiseCover();
    loading_->startFadeOut();
    if (main_.soundMaster && main_.soundMaster->sm) main_.soundMaster->sm->no_play_del_all();
    blackObiDisplay();
}

// ---- The frame step of a change ---------------------------------------

void SceneController::fpsCheck() {
    // Paused frames are not counted while the clock runs on, so a window that spans a long pause
    // fails the gate and is started anew.
    if (main_.chudanFlg == 1) return;
    ++fpsCount_;
    if (loading_->isFadingOut()) return;
    if (loading_->isFinishedFadeOut()) coveredPoint();

    if (!fpsPassed_) {
        // With fps 30, 0.5 seconds and 0.8, the threshold is floor(15) * 0.8 = 12 frames, which
        // must arrive within 500 ms. Frames of the fade-out count too, as the counter rises before
        // the fade test.
        const double threshold = std::floor(main_.fps * useSec_) * usePer_;
        if (fpsCount_ < threshold) return;
        const double now = main_.player().timeMs();
        if (now - windowStartMs_ <= 1000 * useSec_) {
            fpsPassed_ = true;
            trace("fpsCheck() @ フレームレート正常。");
        } else {
            // Too slow: a new window starts from this frame. The cover stays until some window
            // passes, which hides the slow frames after a heavy scene is built.
            fpsCount_ = 0;
            windowStartMs_ = now;
        }
        return;
    }

    if (stillCardShown() || videoInterPlaying()) {
        loading_->keepFadeOut();
        return;
    }

    if (showInterFlg_) {
        // A planned interstitial waits a little after the gate: with fps 30, 30 / 2.5 = 12 counted
        // frames, then the attempt on the frame after.
        if (waitState_ == WAIT_IDLE) {
            waitState_ = WAIT_COUNTING;
            waitCount_ = 0;
            return;
        }
        if (waitState_ == WAIT_COUNTING) {
            if (++waitCount_ >= main_.fps / 2.5) waitState_ = WAIT_DUE;
            return;
        }
        // notTried_ limits a change to one attempt. When the ad is over, or none could start,
        // control falls through to endChange.
        if (waitState_ == WAIT_DUE && notTried_) {
            notTried_ = false;
            if (cm_disp_start()) {
                loading_->keepFadeOut();
                return;
            }
        }
    }
    endChange();
}

// The old scene is deleted before the new one is built, so the two are not both held in full. The
// backup follows both steps. The cover is raised over the new view, then the bands over the cover.
void SceneController::coveredPoint() {
    const SceneClass* leaving = previous_.cls;
    deleteAtCovered();
    createAtCovered();
    if (db_) db_->backupEXE();
    raiseCover();
    blackObiDisplay();
    loading_->keepFadeOut();
    if (stillCardShown()) main_.adManager->keepTopInterAdMC();
    // The opt-in chain runs when the title is left (only its first call acts).
    if (leaving && leaving == main_.scenes().title && MainShori::instance() && MainShori::instance()->optIn)
        MainShori::instance()->optIn->call();
    if (debug_) trace("coveredPoint() @ デバッグ表示を最前面へ。");
}

void SceneController::endChange() {
    waitState_ = WAIT_IDLE;
    waitCount_ = 0;
    loading_->startFadeIn([this] { loadingFinishedCallback(); });
    fpsCheck_.reset();
    BaseSharedObject* so = main_.so;
    const bool transferPending = so && (so->torikomiSaikidou || [&] {
                                     auto it = so->data.find("dataikou");
                                     return it != so->data.end() && toInt(it->second) == 1;
                                 }());
    if (transferPending)
        DataIkouPop::show();
    else
        DataIkouPop::close();
    // Set before _start or _fukki, so that the scene already finds itself through getStartScene
    // inside that call.
    is_start = true;
    const bool resumed = changeDiv_ == ChangeDiv::Resume;
    // Cleared before the scene is started, so that one-time values it sets in _start are kept for
    // the next change.
    onetimePer_ = 0;
    onetimeSec_ = 0;
    if (current_) {
        if (resumed)
            current_.scene->_fukki();
        else
            current_.scene->_start();
    }
}

void SceneController::loadingFinishedCallback() {
    if (main_.adManager) main_.adManager->unHideAllAds();
    trace("loadingFinishedCallback() @ 幕が上がりました。");
}

// ---- The covered point ------------------------------------------------

void SceneController::deleteAtCovered() {
    // deleteScene leaves cls in the slot. The waiting slots clear it here, while previous_ keeps
    // it for getBeforeClass and the next interstitial check.
    switch (changeDiv_) {
    case ChangeDiv::Normal:
        deleteScene(previous_, true);
        deleteScene(taiki1_, false);
        deleteScene(taiki2_, false);
        taiki1_.cls = nullptr;
        taiki2_.cls = nullptr;
        break;
    case ChangeDiv::Add:
        // A scene put on hold only leaves the display; its slot keeps it alive for a later resume.
        if (taiki1_ && taiki1_.view->parent()) taiki1_.view->parent()->removeChild(taiki1_.view);
        break;
    case ChangeDiv::Resume:
        deleteScene(previous_, true);
        deleteScene(dropped_, true);
        dropped_.cls = nullptr;
        break;
    }
}

void SceneController::deleteScene(Slot& slot, bool takeOffDisplay) {
    if (!slot) return;
    // The slot is emptied before _delete runs, so code called from there no longer finds the scene
    // in it. The local holds the last slot reference until the end of this method.
    Slot gone{std::move(slot.scene), std::move(slot.view), slot.cls};
    slot.scene.reset();
    slot.view.reset();
    gone.scene->_delete();
    if (main_.myClickManager) main_.myClickManager->removeEventListenerAll(gone.view.get());
    if (autoDelFlg) {
        try {
            if (auto* clip = dynamic_cast<rt::MovieClip*>(gone.view.get())) clip->stop();
            if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(gone.view.get())) releaseDeep(*box);
        } catch (...) {
            // A release that fails leaves the rest to the destructors.
        }
    }
    if (takeOffDisplay && gone.view->parent()) gone.view->parent()->removeChild(gone.view);
    // paused_ shares ownership, so it would keep a deleted scene alive.
    if (paused_ == gone.scene) paused_.reset();
}

// Takes off the first child until none is left, going down into containers. The cap counts
// removals in one container, with a new count for each nested one, so a container that refills
// itself cannot loop forever.
void SceneController::releaseDeep(rt::DisplayObjectContainer& container) {
    for (int removed = 0; container.numChildren() > 0 && removed < MAX_RELEASE_REMOVALS; ++removed) {
        rt::DisplayObjectPtr child = container.removeChildAt(0);
        if (auto* clip = dynamic_cast<rt::MovieClip*>(child.get())) {
            clip->stop();
            releaseDeep(*clip);
        } else if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(child.get())) {
            releaseDeep(*box);
        } else if (auto* bitmap = dynamic_cast<rt::Bitmap*>(child.get())) {
            // Dropping the pixels affects every holder of the same data, so it needs disposeFlg.
            // Otherwise the bitmap only gives up its own reference.
            if (disposeFlg && bitmap->bitmapData) bitmap->bitmapData->dropPixels();
            bitmap->bitmapData.reset();
        }
    }
}

// The view is the same object as the scene seen through its other base, and both pointers share
// ownership. A scene class must therefore also derive from rt::DisplayObject.
SceneController::Slot SceneController::makeScene(const SceneClass* cls) {
    Slot slot;
    slot.cls = cls;
    slot.scene = cls->create();
    slot.view = std::dynamic_pointer_cast<rt::DisplayObject>(slot.scene);
    if (!slot.view) throw std::logic_error("★ERROR:" + cls->name() + "は表示オブジェクトではありません！！");
    return slot;
}

void SceneController::createAtCovered() {
    // A resumed scene was built earlier and only left the display, so it is put back without a
    // registry check or a new object.
    if (changeDiv_ == ChangeDiv::Resume) {
        if (current_) main_.addChild(current_.view);
        blackObiDisplay();
        return;
    }
    const SceneClass* target = current_.cls;
    bool registered = false;
    for (const SceneClass* c : registry_)
        if (c == target) registered = true;
    if (!target || !registered) {
        const std::string name = target ? target->name() : std::string("null");
        throw std::logic_error("★ERROR:" + name + "はシーンコントローラーに登録されていません！！");
    }
    // Runs once, after the first target has passed the registry check and before its scene is
    // built.
    if (!firstCreated_) {
        firstCreated_ = true;
        main_.appStartCallback();
    }
    current_ = makeScene(target);
    main_.addChild(current_.view);
    blackObiDisplay();
}

// ---- Interstitials ----------------------------------------------------

// Ready when a video interstitial is in stock or the still card's rectangle
// ad is ready, outside review and no-ads mode and while no still card shows.
// Nothing is ready while the ad facade is not built.
bool SceneController::cm_hairimasu_check() const {
    AdManager* ads = main_.adManager.get();
    if (!ads || ads->isSinsaMode() || ads->isNoAdMode()) return false;
    if (ads->isShownInterAdMC()) return false;
    if (ads->isReadyInterstitial()) return true;
    return ads->isReadyInterAdRectan();
}

// Starts the planned interstitial: the video when one is in stock, else the
// still card when its rectangle ad is ready.
bool SceneController::cm_disp_start() {
    AdManager* ads = main_.adManager.get();
    if (!ads) return false;
    if (ads->isReadyInterstitial()) {
        // The tag is taken out of eventTag_, so it goes with one playback; sceneChange or
        // showInterNow sets the next.
        const std::string tag = std::exchange(eventTag_, std::string());
        ads->playInterstitial(
            tag, [this](const std::string& result) { interstitialFinishedCallback(result); },
            InterAdType::SCENE_CHANGE);
        return true;
    }
    if (ads->isReadyInterAdRectan()) {
        ads->showInterAdMC(InterAdType::SCENE_CHANGE);
        return true;
    }
    return false;
}

bool SceneController::stillCardShown() const {
    return main_.adManager && main_.adManager->isShownInterAdMC();
}

bool SceneController::videoInterPlaying() const {
    return main_.adManager && main_.adManager->isPlayingInterstitial();
}

// "failed" and "timeout" fall back to the still card when it is ready;
// every other result ends the interstitial and resets its conditions.
void SceneController::interstitialFinishedCallback(const std::string& result) {
    trace("interstitialFinishedCallback() @ " + result);
    AdManager* ads = main_.adManager.get();
    if (!ads) return;
    if (result == VideoAdResult::FAILED || result == VideoAdResult::TIMEOUT) {
        // While the card reports itself as shown, fpsCheck or cm_loop goes on holding the cover.
        if (ads->isReadyInterAdRectan())
            ads->showInterAdMC(InterAdType::SCENE_CHANGE);
        else
            ads->callInterAdEndCallback();
        return;
    }
    ads->callInterAdEndCallback();
    ads->resetInterAdCondition();
}

// Leaves the slots and is_start alone, so the started scene stays current behind the cover. The
// ads hidden here come back in loadingFinishedCallback.
void SceneController::showInterNow(const std::string& eventName) {
    if (!cm_hairimasu_check()) return;
    notTried_ = true;
    eventTag_ = eventName;
    loading_->changeToShowInterNow();
    raiseCover();
    if (main_.adManager) main_.adManager->hideAllAds();
    loading_->startFadeOut();
    cmLoop_ = main_.on(rt::EventType::EnterFrame, [this](rt::Event&) { cm_loop(); });
}

void SceneController::cm_loop() {
    if (main_.chudanFlg == 1) return;
    if (loading_->isFadingOut()) return;
    if (loading_->isFinishedFadeOut()) {
        raiseCover();
        loading_->keepFadeOut();
    }
    if (stillCardShown() || videoInterPlaying()) {
        loading_->keepFadeOut();
        return;
    }
    if (waitState_ == WAIT_IDLE) {
        waitState_ = WAIT_COUNTING;
        waitCount_ = 0;
    }
    if (waitState_ == WAIT_COUNTING) {
        // With fps 30 the wait is 30 / 1.2 = 25 frames, and the attempt follows in the same frame
        // as the last count.
        if (++waitCount_ < main_.fps / 1.2) return;
        waitState_ = WAIT_DUE;
    }
    if (waitState_ == WAIT_DUE && notTried_) {
        notTried_ = false;
        if (cm_disp_start()) {
            loading_->keepFadeOut();
            return;
        }
    }
    // Back to idle, because showInterNow does not reset the wait itself.
    waitState_ = WAIT_IDLE;
    waitCount_ = 0;
    loading_->startFadeIn([this] { loadingFinishedCallback(); });
    cmLoop_.reset();
}

// ---- Pause relay ------------------------------------------------------

void SceneController::_chudan() {
    if (!is_start || !current_) return;
    // Recorded before the call, so that _active still reaches the scene if its _chudan throws.
    paused_ = current_.scene;
    try {
        paused_->_chudan();
    } catch (...) {
        // A scene's failure to pause does not stop the pause.
    }
}

void SceneController::_active() {
    // Only the scene that was paused is resumed; one started since then never got _chudan.
    if (!is_start || !current_ || paused_ != current_.scene) return;
    try {
        current_.scene->_active();
    } catch (...) {
        // A scene's failure to resume does not stop the resume.
    }
}

// ---- Display helpers --------------------------------------------------

void SceneController::raise(const rt::DisplayObjectPtr& child) {
    if (!child) return;
    if (child->parent() != &main_) {
        main_.addChild(child);
        return;
    }
    // The child is already counted among the children, so the last index is the count minus one.
    main_.setChildIndex(child, main_.numChildren() - 1);
}

void SceneController::raiseCover() {
    raise(loading_);
}

void SceneController::blackObiDisplay() {
    if (!MainShori::kuroobiFlg) return;
    // The bands are built once, on the first call with the flag set; blackTest and the display
    // height are read only then. Later calls just raise them.
    if (!bandsMade_) {
        bandsMade_ = true;
        // If the display is 1136 high and the stage 960, offset is 88: the top band starts at -88
        // - 150 + 1 = -237 and ends at -87, the bottom one starts at 960 + 88 - 1 = 1047. Each
        // overlaps the visible area by one unit, leaving no gap at the edge.
        const int offset = (main_.displayHeight - Main::stageHeight) / 2;
        auto makeBand = [this](double y) {
            auto data = std::make_shared<rt::BitmapData>(BAND_BITMAP_SIZE, BAND_BITMAP_SIZE, 1.0,
                                                         blackTest == 1 ? BAND_TEST : BAND_BLACK);
            auto bitmap = std::make_shared<rt::Bitmap>(data, false);
            bitmap->scaleX = BAND_WIDTH / BAND_BITMAP_SIZE;
            bitmap->scaleY = BAND_HEIGHT / BAND_BITMAP_SIZE;
            auto band = std::make_shared<rt::Sprite>();
            band->addChild(bitmap);
            band->x = 0;
            band->y = y;
            band->mouseEnabled = false;
            return band;
        };
        bandTop_ = makeBand(-offset - BAND_HEIGHT + 1);
        bandBottom_ = makeBand(Main::stageHeight + offset - 1);
    }
    raise(bandTop_);
    raise(bandBottom_);
}

void SceneController::set_debug_on(double x, double y) {
    if (debug_) return;
    debug_ = true;
    trace("set_debug_on() @ " + std::to_string(x) + ", " + std::to_string(y));
}

// ---- Accessors --------------------------------------------------------

const SceneClass* SceneController::getStartClass() const {
    return is_start ? current_.cls : nullptr;
}

IFScene* SceneController::getStartScene() const {
    return is_start ? current_.scene.get() : nullptr;
}

// A scene on hold counts as the one before, ahead of the class last left.
const SceneClass* SceneController::getBeforeClass() const {
    return taiki1_ ? taiki1_.cls : previous_.cls;
}

// Walks up from obj itself, so the scene's own view matches too. A null obj, or one outside the
// current scene, gives null.
IFScene* SceneController::getParentScene(const rt::DisplayObject* obj) const {
    if (!current_) return nullptr;
    for (const rt::DisplayObject* o = obj; o; o = o->parent())
        if (o == current_.view.get()) return current_.scene.get();
    return nullptr;
}

void SceneController::trace(const std::string& text) const {
    if (USE_TRACE_FLG) quillkit::Log::logInfo(CLASS_NAME, text);
}

} // namespace tovemarsh

/*
 * Runs a full-screen ad as a clip: create() builds it parked, _start() puts it on top of the
 * root's children and sets the loader and the timeout going, and the load then ends in
 * _complete(), _error() or onTimeout(). These paths share `stat`, which decides whether a timeout
 * still counts and whether a later _start() loads at all. Closing through call_zengamen_stop()
 * leaves the callbacks in place, while _remove() drops them together with the close button's
 * handler, so it belongs at the end of the clip's use.
 */
#include "Zengamen.hpp"

#include <cmath>

#include "Main.hpp"
#include "quillkit/core/Log.hpp"
#include "runtime/library.hpp"
#include "runtime/player.hpp"
#include "system/MainShori.hpp"

namespace tovemarsh {

Zengamen::Zengamen(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : rt::MovieClip(library, std::move(symbol)) {}

Zengamen::~Zengamen() {
    // The handlers hold a bare `this`, so both subscriptions end before the members they use are
    // destroyed.
    closeSub_.reset();
    timerSub_.reset();
}

// Stretches one side of the stage to match the screen's proportions and never shrinks either; with
// `windows` set or a screen side of 0 or less, the plain stage size comes back. For a stage ratio
// of 1.5, a 1000 x 2000 screen has ratio 2, so the width stays and the height becomes 2 times the
// stage width.
Zengamen::Size Zengamen::displaySize(double screenX, double screenY, bool windows) {
    Size s{Main::stageWidth, Main::stageHeight};
    if (windows || screenX <= 0 || screenY <= 0) return s;
    const double ratio = screenY / screenX;
    const double stageRatio = static_cast<double>(Main::stageHeight) / Main::stageWidth;
    if (ratio < stageRatio)
        s.width = screenX / screenY * Main::stageHeight;
    else if (ratio > stageRatio)
        s.height = ratio * Main::stageWidth;
    return s;
}

std::shared_ptr<Zengamen> Zengamen::create(Main& root, const std::string& domain, int appID,
                                           const std::string& vNo, const std::string& lang) {
    auto symbol = root.library().clipSymbol(SYMBOL);
    if (!symbol) quillkit::Log::logError("Zengamen", "create() @ 自社全画面のクリップがありません。");
    // Without the symbol an empty clip stands in; its child lookups find nothing, which is why the
    // children are checked for null before use.
    auto ad = symbol ? std::make_shared<Zengamen>(root.library(), symbol) : std::make_shared<Zengamen>();
    ad->lang_ = lang;
    ad->build(root, domain, appID, vNo);
    return ad;
}

void Zengamen::build(Main& root, const std::string& domain, int appID, const std::string& vNo) {
    root_ = &root;
    stop();
    frame_ = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("mc_adFrame"));
    dummy_ = getChildByName("mc_adDummy");
    haikei_ = getChildByName("mc_haikei");
    loading_ = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("anim_loading"));

    const rt::DeviceInfo& device = root.player().ports().device;
    const Size size = displaySize(device.screenWidthPx, device.screenHeightPx,
                                  device.os.find("Windows") != std::string::npos);

    // The frame and background at the middle of the stage; the ad area and
    // the loading animation keep their places inside the frame.
    const double middle = Main::stageHeight / 2.0;
    // The ad area and the animation take the same shift as the frame: if it goes from y 380 to a
    // middle of 400, both move by 20.
    const double moved = frame_ ? middle - frame_->y : 0;
    if (frame_) frame_->y = middle;
    if (haikei_) haikei_->y = middle;
    if (dummy_) dummy_->y += moved;
    if (loading_) loading_->y += moved;

    if (frame_) {
        frame_->gotoAndStop(lang_ == "ja" ? 1 : 2);
        if (auto close = frame_->getChildByName("button_close"))
            closeSub_ = close->on(rt::EventType::MouseDown, [this](rt::Event&) { onClose(); });
        frame_->visible = false;
    }
    x = y = PARK;
    // The loader takes whole numbers, height before width; trunc drops the fraction, so 853.9 goes
    // in as 853.
    loader_ =
        std::make_unique<AdZengamen>(*this, domain, appID, vNo, static_cast<int>(std::trunc(size.height)),
                                     static_cast<int>(std::trunc(size.width)), MainShori::airVer, lang_);
    showLoading(false);
}

void Zengamen::set_alpha(double value) {
    if (haikei_) haikei_->alpha = value;
}

void Zengamen::showLoading(bool on) {
    if (!loading_) return;
    loading_->visible = on;
    if (on)
        loading_->play();
    else
        loading_->stop();
}

bool Zengamen::timeoutRunning() const {
    return timer_ && timer_->running();
}

void Zengamen::stopTimer() {
    if (timer_) timer_->stop();
}

// The clip must be owned by a shared_ptr, as create() returns it, because shared_from_this() is
// used here and when the clip is taken down.
void Zengamen::_start() {
    if (loader_) loader_->_set(dummy_ ? dummy_->x : 0, dummy_ ? dummy_->y : 0);
    visible = true;
    if (frame_) frame_->visible = false;
    showLoading(true);
    if (root_) {
        auto self = shared_from_this();
        if (parent() == root_)
            root_->setChildIndex(self, root_->numChildren() - 1);
        else
            root_->addChild(self);
    }
    // After an earlier failure neither the loader nor the timer is started, and the position is
    // left as it was.
    if (stat == STAT_FAILURE) return;
    x = y = 0;
    if (loader_) loader_->_start();
    if (root_) {
        timerSub_.reset();
        timer_ = std::make_unique<rt::Timer>(root_->player(), TIMEOUT_MS, 1);
        timerSub_ = timer_->on(rt::EventType::TimerComplete, [this](rt::Event&) { onTimeout(); });
        timer_->start();
    }
}

void Zengamen::onTimeout() {
    if (stat == STAT_SUCCESS || stat == STAT_FAILURE) return;
    timerSub_.reset();
    stopTimer();
    if (!parent()) {
        // The facade closed the ad meanwhile: no second close.
        stat = STAT_FAILURE;
        _remove();
        return;
    }
    call_zengamen_stop(0);
}

// Takes the ad down but keeps the callbacks for a further _start(). The stop callback runs last,
// when the clip is already off its parent and the loader has been stopped.
void Zengamen::call_zengamen_stop(int flag) {
    if (auto* p = parent()) p->removeChild(shared_from_this());
    visible = false;
    x = y = PARK;
    showLoading(false);
    if (loader_) {
        loader_->_stop();
        loader_->compFlg = 0;
    }
    if (stopCallback_) stopCallback_(flag);
}

void Zengamen::onClose() {
    call_zengamen_stop(0);
}

void Zengamen::_complete() {
    if (frame_) frame_->visible = true;
    stopTimer();
    showLoading(false);
    stat = STAT_SUCCESS;
    x = y = 0;
    if (completeCallback_) completeCallback_();
}

// Parks the clip without taking it off its parent; the stored failure makes later _start() calls
// return early.
void Zengamen::_error() {
    stat = STAT_FAILURE;
    stopTimer();
    x = y = PARK;
    if (loader_) loader_->_stop();
    if (failedCallback_) failedCallback_();
}

void Zengamen::_remove() {
    closeSub_.reset();
    stopTimer();
    if (auto* p = parent()) p->removeChild(shared_from_this());
    if (loader_) loader_->_stop();
    completeCallback_ = nullptr;
    failedCallback_ = nullptr;
    stopCallback_ = nullptr;
}

void Zengamen::_chudan() {
    if (loader_) loader_->_chudan();
}

void Zengamen::_onActive() {
    if (loader_) loader_->_onActive();
}

} // namespace tovemarsh

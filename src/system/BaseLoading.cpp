/*
 * Drives the transition cover by scripts on its timeline frames and by a per-frame check for the
 * end. The check is subscribed by the fade-out half and runs the callback stored by the fade-in
 * half, so a callback is reported only if a fade-out was started before it.
 */
#include "system/BaseLoading.hpp"

#include <utility>

namespace tovemarsh {

BaseLoading::BaseLoading(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : rt::MovieClip(library, std::move(symbol)) {
    // Run at once as well as on the idle frame, so that a new cover is hidden and off the design
    // area before its timeline plays.
    auto park = [this] {
        stop();
        visible = false;
        x = PARK_X;
    };
    park();
    addFrameScript(FRAME_IDLE, park);
    addFrameScript(FRAME_FADE_OUT_START, [this] {
        visible = true;
        x = CENTRE_X;
        y = CENTRE_Y;
    });
    addFrameScript(FRAME_FADE_IN_END, [this] {
        stop();
        if (rt::DisplayObjectContainer* p = parent()) {
            if (auto i = p->getChildIndex(*this)) p->removeChildAt(*i);
        }
    });
}

void BaseLoading::setup(std::shared_ptr<rt::MovieClip> innerMc) {
    inner_ = std::move(innerMc);
}

void BaseLoading::startFadeOut() {
    _startFadeOut();
    gotoAndPlay(FRAME_FADE_OUT_START);
}

void BaseLoading::_startFadeOut() {
    // The subscription belongs to the cover, so the check never keeps it alive.
    endCheck_ = on(rt::EventType::EnterFrame, [this](rt::Event&) { endCheck(); });
}

void BaseLoading::keepFadeOut() {
    gotoAndStop(FRAME_HOLD);
}

void BaseLoading::startFadeIn(std::function<void()> callback) {
    _startFadeIn(std::move(callback));
    gotoAndPlay(FRAME_HOLD);
}

void BaseLoading::_startFadeIn(std::function<void()> callback) {
    fadeInCallback_ = std::move(callback);
}

void BaseLoading::endCheck() {
    if (currentFrame() != FRAME_FADE_IN_END) return;
    // Subscription and callback are both cleared before the call, so the callback runs once and
    // may start another transition without its new check being wiped out here.
    endCheck_.reset();
    if (auto done = std::exchange(fadeInCallback_, nullptr)) done();
}

void BaseLoading::changeToLoading() {
    showFace(FACE_LOADING);
}

void BaseLoading::changeToPreInter() {
    showFace(FACE_PRE_INTER);
}

void BaseLoading::changeToShowInterNow() {
    showFace(FACE_PRE_INTER);
}

void BaseLoading::showFace(int frame) {
    if (inner_) inner_->gotoAndStop(frame);
}

} // namespace tovemarsh

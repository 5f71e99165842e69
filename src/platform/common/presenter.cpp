/*
 * Fits the player's screen into the picture and remembers what was last drawn, so that an
 * unchanged frame can be skipped. setPicture works out the scale and offsets that draw, the
 * overlay and pictureToScreen share; draw records the signature and revision that needsDraw
 * compares.
 */
#include "platform/common/presenter.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

Presenter::Presenter(int screenW, int screenH, int pictureW, int pictureH)
    : screenW_(std::max(1, screenW))
    , screenH_(std::max(1, screenH)) {
    setPicture(pictureW, pictureH);
}

void Presenter::setPicture(int w, int h) {
    // At least one pixel a side keeps fit_ above zero, as pictureToScreen divides by it.
    pictureW_ = std::max(1, w);
    pictureH_ = std::max(1, h);
    // The smaller ratio keeps the whole screen visible: 640x1120 in a 1280x1120 picture gives
    // min(2, 1) = 1 and a left offset of 320.
    fit_ = std::min(static_cast<double>(pictureW_) / screenW_, static_cast<double>(pictureH_) / screenH_);
    // Whole pixels, so that the design area's edges fall on pixel edges.
    offsetX_ = std::floor((pictureW_ - screenW_ * fit_) / 2);
    offsetY_ = std::floor((pictureH_ - screenH_ * fit_) / 2);
    dirty_ = true;
}

// Points in the bands come out negative or beyond the screen's size; nothing is clamped.
rt::Point Presenter::pictureToScreen(rt::Point p) const {
    return {(p.x - offsetX_) / fit_, (p.y - offsetY_) / fit_};
}

bool Presenter::needsDraw(rt::Player& player) const {
    return dirty_ || player.stage().drawSignature() != drawnSignature_ ||
           (overlayRevision_ && overlayRevision_() != drawnOverlay_);
}

void Presenter::setOverlay(Overlay draw, std::function<std::uint64_t()> revision) {
    overlay_ = std::move(draw);
    overlayRevision_ = std::move(revision);
    dirty_ = true;
}

void Presenter::draw(rt::Player& player, rt::Canvas& canvas) {
    rt::Stage& stage = player.stage();
    canvas.clear(0xff000000u | (stage.color & 0xffffffu));
    // The player's own show-all placement of the stage on its screen, then
    // the screen's placement in the picture.
    const double s = player.screenScale() * fit_;
    const rt::Point origin = player.stageToPixels({0, 0});
    canvas.renderTree(stage, rt::Matrix{s, 0, 0, s, origin.x * fit_ + offsetX_, origin.y * fit_ + offsetY_});
    drawnSignature_ = stage.drawSignature();
    if (overlay_) overlay_(canvas, fit_, offsetX_, offsetY_);
    if (overlayRevision_) drawnOverlay_ = overlayRevision_();
    dirty_ = false;
}

} // namespace platform

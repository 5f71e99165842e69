/*
 * Runs the loading overlay's cycle: built hidden, raised and played by show(), hidden and rewound
 * by close(). The cancel button only sets a flag, which stays set through close() until the next
 * show() clears it. Derived classes hand over the background and button, and both may be null.
 */
#include "quillkit/pop/BaseVideoLoading.hpp"

#include <utility>

namespace quillkit {

BaseVideoLoading::BaseVideoLoading(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol,
                                   double px, double py, std::string language)
    : BaseMovieClipClass(library, std::move(symbol), CLASS_NAME)
    , lang_(std::move(language)) {
    x = px;
    y = py;
    visible = false;
}

BaseVideoLoading::~BaseVideoLoading() = default;

void BaseVideoLoading::show() {
    // The last child index is the top of the stack. shared_from_this() needs the overlay to be
    // owned by a shared_ptr.
    if (auto* box = parent()) box->setChildIndex(shared_from_this(), box->numChildren() - 1);
    visible = true;
    isCancel_ = false;
    play();
}

void BaseVideoLoading::close() {
    visible = false;
    gotoAndStop(1);
}

void BaseVideoLoading::setBackground(rt::DisplayObjectPtr bg) {
    bg_ = std::move(bg);
}

// A colour transform that replaces every drawn colour: multipliers 0 and
// the colour as offsets, so the background's own shape stays.
void BaseVideoLoading::setBgColor(std::uint32_t color, double bgAlpha) {
    if (!bg_) {
        logWarning("setBgColor() @ 背景が設定されていません。");
        return;
    }
    rt::ColorTransform tint;
    tint.redMultiplier = tint.greenMultiplier = tint.blueMultiplier = 0;
    // Splits the colour into its bytes: 0x336699 gives offsets 51, 102 and 153.
    tint.redOffset = (color >> 16) & 0xFF;
    tint.greenOffset = (color >> 8) & 0xFF;
    tint.blueOffset = color & 0xFF;
    bg_->colorTransform = tint;
    bg_->alpha = bgAlpha;
}

void BaseVideoLoading::setCancelButton(rt::DisplayObjectPtr cancelBtn) {
    cancelButton_ = std::move(cancelBtn);
    // Drops the subscription to the previous button before taking the new one, even when the new
    // one is null.
    cancelSub_.reset();
    if (!cancelButton_) return;
    cancelSub_ = cancelButton_->on(rt::EventType::MouseUp, [this](rt::Event&) { isCancel_ = true; });
}

void BaseVideoLoading::dispose() {
    close();
    cancelSub_.reset();
}

} // namespace quillkit

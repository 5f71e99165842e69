/*
 * Runs one tap ripple as a two-state clip, shown or parked, with `_isDisp` as the record of which.
 * `startAnim` rewinds, places and shows it; the frame script halts it on its last frame;
 * `playLoop`, polled from outside, sees that frame and parks it through `stopAnim`.
 */
#include "lib/TapEffect/EffectMC.hpp"

#include "quillkit/core/Log.hpp"

namespace tovemarsh {

namespace {

// Plays or stops every clip inside a container, at any depth.
void playInside(rt::DisplayObjectContainer& c, bool play) {
    for (const auto& child : c.children()) {
        auto* clip = dynamic_cast<rt::MovieClip*>(child.get());
        if (clip) play ? clip->play() : clip->stop();
        if (auto* inner = dynamic_cast<rt::DisplayObjectContainer*>(child.get())) playInside(*inner, play);
    }
}

void ignorePointer(rt::DisplayObjectContainer& c) {
    c.mouseEnabled = false;
    c.mouseChildren = false;
}

} // namespace

EffectMC::EffectMC(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : rt::MovieClip(library, std::move(symbol)) {
    ignorePointer(*this);
    // The ripple plays once: it stays on its last frame whatever the clip says.
    addFrameScript(totalFrames(), [this] { stop(); });
}

std::shared_ptr<EffectMC> EffectMC::create(const rt::Library& library) {
    std::shared_ptr<const rt::ClipSymbol> symbol = library.clipSymbol(SYMBOL);
    if (!symbol) {
        quillkit::Log::logWarning("EffectMC",
                                  "create() @ タップの波紋のクリップがないため、空の波紋を使います。");
        auto blank = std::make_shared<rt::ClipSymbol>();
        blank->name = SYMBOL;
        blank->frameCount = FRAME_COUNT;
        symbol = std::move(blank);
    }
    return std::make_shared<EffectMC>(library, std::move(symbol));
}

void EffectMC::startAnim(double px, double py) {
    _isDisp = true;
    gotoAndPlay(1);
    // Parking stopped the nested clips too, so they are set going again here.
    playInside(*this, true);
    x = px;
    y = py;
    visible = true;
    // The top index is `numChildren() - 1` because the ripple is itself one of the children.
    if (rt::DisplayObjectContainer* host = parent())
        host->setChildIndex(shared_from_this(), host->numChildren() - 1);
}

void EffectMC::stopAnim() {
    _isDisp = false;
    visible = false;
    gotoAndStop(totalFrames());
    playInside(*this, false);
    x = PARK_X;
}

void EffectMC::playLoop() {
    // Without the `_isDisp` test a parked ripple, which also rests on its last frame, would be
    // parked again on each call.
    if (_isDisp && currentFrame() == totalFrames()) stopAnim();
}

} // namespace tovemarsh

#include "Pop/FadePop.hpp"

namespace tovemarsh {

FadePop::FadePop() = default;

FadePop::FadePop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : BasePop(library, std::move(symbol)) {}

const char* FadePop::startLabel() const {
    return fadeType == TYPE_REVEAL ? LABEL_FADE_OUT_START : LABEL_FADE_IN_START;
}

const char* FadePop::endLabel() const {
    return fadeType == TYPE_REVEAL ? LABEL_FADE_OUT_END : LABEL_FADE_IN_END;
}

void FadePop::Open() {
    BasePop::Open();
    animFlag = true;
    // A cover without its fades (no art) ends at once.
    if (!frameOfLabel(startLabel()) || !frameOfLabel(endLabel())) {
        reachEnd();
        return;
    }
    gotoAndPlay(startLabel());
}

void FadePop::play_loop() {
    if (animFlag && currentFrameLabel() == endLabel()) reachEnd();
}

void FadePop::reachEnd() {
    // A cover faded to black stays shown under the card that follows.
    if (fadeType == TYPE_REVEAL) BasePop::Close();
    animFlag = false;
}

void FadePop::SetReadyFadeOut() {
    if (frameOfLabel(LABEL_FADE_OUT_START)) gotoAndStop(LABEL_FADE_OUT_START);
    visible = true;
}

} // namespace tovemarsh

#include "movieclip.hpp"

namespace rt {

double Easing::apply(double t) const {
    return t;
}

struct MovieClip::LayerChild {};

MovieClip::MovieClip() = default;
MovieClip::MovieClip(const Library& library, std::shared_ptr<const ClipSymbol> symbol)
    : library_(&library)
    , symbol_(std::move(symbol)) {}
MovieClip::~MovieClip() = default;
int MovieClip::totalFrames() const {
    return symbol_ ? symbol_->frameCount : 1;
}
std::string MovieClip::currentFrameLabel() const {
    return {};
}
std::optional<int> MovieClip::frameOfLabel(const std::string&) const {
    return {};
}
const std::map<int, std::string>& MovieClip::labels() const {
    static const std::map<int, std::string> none;
    return symbol_ ? symbol_->labels : none;
}
void MovieClip::play() {
    playing_ = true;
}
void MovieClip::stop() {
    playing_ = false;
}
void MovieClip::gotoAndPlay(int) {}
void MovieClip::gotoAndStop(int) {}
void MovieClip::gotoAndPlay(const std::string&) {}
void MovieClip::gotoAndStop(const std::string&) {}
void MovieClip::nextFrame() {}
void MovieClip::prevFrame() {}
void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    scripts_[frame] = std::move(script);
}
void MovieClip::advanceFrame() {}
void MovieClip::runPendingScript() {}
void MovieClip::applyFrame(int) {}

} // namespace rt

/*
 * Takes a pop-up from hidden through opening and open to closing. Open and Close turn the buttons
 * off, set animFlag and start the timeline; play_loop, called by the owner, watches for the end
 * labels and calls Opened or Closed. Without an inner frame those two are called at once. A
 * derived class fills the button and clip lists, and calls findFrame before looking up parts that
 * lie inside the frame.
 */
#include "Pop/BasePop.hpp"

#include "Main.hpp"
#include "button/ButtonBase.hpp"
#include "quillkit/core/Log.hpp"

namespace tovemarsh {

BasePop::BasePop()
    : main(Main::getInstance()) {
    visible = false;
}

BasePop::BasePop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : rt::MovieClip(library, std::move(symbol))
    , main(Main::getInstance()) {
    visible = false;
    // A parent's timeline writes a placed child's visibility just before it
    // adds the child: the pop-up hides itself again when it arrives.
    hideWhenPlaced_ = on(rt::EventType::Added, [this](rt::Event& event) {
        // An Added event with another target must not use up this one-time handler.
        if (event.target.lock().get() != this) return;
        if (!opened_) visible = false;
        hideWhenPlaced_.reset();
    });
}

BasePop::~BasePop() = default;

void BasePop::stopAtFrames(int wait, int opened, int hidden) {
    addFrameScript(wait, [this] { stop(); });
    addFrameScript(opened, [this] { stop(); });
    addFrameScript(hidden, [this] {
        stop();
        visible = false;
    });
}

void BasePop::Open() {
    opened_ = true;
    // Once opened, the pop-up must not be hidden by a late Added event.
    hideWhenPlaced_.reset();
    // Comes before OpenAnim, which without a frame calls Opened at once; the other order would
    // leave the buttons off.
    SetButtonFlag(false);
    visible = true;
    OpenAnim();
}

void BasePop::OpenAnim() {
    animFlag = true;
    if (frame)
        gotoAndPlay(LABEL_FADE_IN_START);
    else
        Opened();
}

void BasePop::Opened() {
    // An override has to clear this too, as AfterPop does, or play_loop would call Opened again at
    // each step spent on the end label.
    animFlag = false;
    SetButtonFlag(true);
}

void BasePop::play_loop() {
    // Lets a pop-up rest on an end label without being opened or closed again at each step.
    if (!animFlag) return;
    const std::string label = currentFrameLabel();
    if (label == LABEL_FADE_IN_END)
        Opened();
    else if (label == LABEL_FADE_OUT_END)
        Closed();
}

void BasePop::Close() {
    SetButtonFlag(false);
    CloseAnim();
}

void BasePop::CloseAnim() {
    animFlag = true;
    if (frame)
        gotoAndPlay(LABEL_FADE_OUT_START);
    else
        Closed();
}

void BasePop::Closed() {
    visible = false;
    animFlag = false;
}

void BasePop::SetButtonFlag(bool flag) {
    for (const auto& clip : mcs)
        if (clip) clip->mouseEnabled = flag;
    for (const auto& button : buttons)
        if (button) button->SetButtonEnable(flag);
}

// Sets the member that OpenAnim and CloseAnim test, so a pop-up that does not call this, or lacks
// the child, opens and closes without animation.
std::shared_ptr<rt::MovieClip> BasePop::findFrame() {
    frame = child<rt::MovieClip>(FRAME_NAME);
    if (!frame) missing(FRAME_NAME);
    return frame;
}

rt::DisplayObjectPtr BasePop::addClip(const std::string& instanceName) {
    rt::DisplayObjectPtr found = findPart(instanceName);
    if (found)
        mcs.push_back(found);
    else
        missing(instanceName);
    return found;
}

rt::DisplayObjectPtr BasePop::findPart(const std::string& instanceName) const {
    // The inner frame goes first: a name present in both places gives the frame's child.
    if (frame)
        if (auto inFrame = frame->getChildByName(instanceName)) return inFrame;
    return getChildByName(instanceName);
}

void BasePop::missing(const std::string& instanceName) const {
    const std::string what = symbol() ? symbol()->name : std::string("?");
    quillkit::Log::logError(CLASS_NAME, "ポップアップ " + what + " に " + instanceName + " がありません。");
}

} // namespace tovemarsh

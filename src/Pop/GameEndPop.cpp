#include "Pop/GameEndPop.hpp"

#include "Main.hpp"
#include "Pop/CardParts.hpp"
#include "button/ButtonBase.hpp"
#include "quillkit/core/Log.hpp"

namespace tovemarsh {

GameEndPop::GameEndPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : BasePop(library, std::move(symbol)) {
    rt::DisplayObjectContainer* holder = this;
    if (findFrame()) holder = frame.get();
    endStr_ = cardClip(*holder, "_endStr");
    lateMC_ = cardClip(*holder, "_lateMC");
    // The late panel's buttons lie in its own inner frame.
    rt::DisplayObjectContainer* panel = lateMC_.get();
    if (auto inner = lateMC_->child<rt::MovieClip>(FRAME_NAME)) panel = inner.get();
    const auto button = [&](const char* instance) {
        auto found = panel->child<ButtonBase>(instance);
        if (found) {
            buttons.push_back(found);
            // Down to the foot of tall screens, clear of the words.
            if (main) found->y += main->adjY;
        } else {
            quillkit::Log::logError(CLASS_NAME,
                                    std::string("エンディングに ") + instance + " がありません。");
        }
        return found;
    };
    // The thanks above the buttons keeps its place above them.
    if (auto thanks = panel->getChildByName("_thanks"); thanks && main) thanks->y += main->adjY;
    end_ = button("_endButton");
    share_ = button("_shareButton");
    jisha_ = button("_jishaButton");
    stopAtFrames(FRAME_WAIT, FRAME_OPENED, FRAME_HIDDEN);
}

void GameEndPop::Open() {
    const auto hold = [](rt::MovieClip& clip) {
        if (clip.frameOfLabel(LABEL_ANIM_START))
            clip.gotoAndStop(LABEL_ANIM_START);
        else
            clip.stop();
    };
    hold(*endStr_);
    hold(*lateMC_);
    lateFlag_ = false;
    buttonFlag_ = false;
    BasePop::Open();
}

void GameEndPop::Opened() {
    animFlag = false;
    endStr_->play();
}

void GameEndPop::play_loop() {
    BasePop::play_loop();
    if (!lateFlag_) {
        // Words without an end label would keep the buttons off for good.
        if (endStr_->currentFrameLabel() == LABEL_ANIM_END || !endStr_->frameOfLabel(LABEL_ANIM_END)) {
            lateMC_->play();
            lateFlag_ = true;
        }
    } else if (!buttonFlag_ && !lateMC_->isPlaying()) {
        SetButtonFlag(true);
        buttonFlag_ = true;
    }
    if (cardClicked(end_.get())) onButtonFlag |= BIT_TITLE;
    if (cardClicked(share_.get())) onButtonFlag |= BIT_SHARE;
    if (cardClicked(jisha_.get())) onButtonFlag |= BIT_JISHA;
}

} // namespace tovemarsh

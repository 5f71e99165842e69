/*
 * Shows the hint of the current question, or the watch button while that hint is locked. Open
 * copies the stage and question numbers from Pro into stNum and qNum and fills the text even when
 * it stays hidden. AdFinished relies on both, so it has to follow an Open for the same question:
 * it swaps the button for the text and records the unlock under those numbers. Clicks and
 * background taps gather as bits in onButtonFlag.
 */
#include "Pop/HintPop.hpp"

#include <algorithm>
#include <stdexcept>

#include "Main.hpp"
#include "MasterData/HintData.hpp"
#include "Pop/CardParts.hpp"
#include "button/ButtonBase.hpp"
#include "lib/Pro.hpp"
#include "quillkit/core/Log.hpp"
#include "system/MyClickManager.hpp"

namespace tovemarsh {

namespace {

// The box of the hint's field, for a field the art lacks, about the frame's
// origin.
constexpr rt::Rect kHintBox{-220, -120, 440, 220};

} // namespace

HintPop::HintPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : BasePop(library, std::move(symbol)) {
    rt::DisplayObjectContainer* holder = this;
    if (findFrame()) holder = frame.get();
    hintText_ = cardField(*holder, "_hintText", kHintBox, 28, 0x211d33);
    textTop_ = hintText_->y;
    textBoxHeight_ = hintText_->fieldHeight();
    close_ = addButton("_closeButton");
    watch_ = addButton("_watchButton");
    bg_ = addClip("_bg");
    if (bg_ && main && main->myClickManager)
        main->myClickManager->addEventListener(bg_,
                                               [this, alive = std::weak_ptr<bool>(alive_)](rt::MouseEvent&) {
                                                   // The weak pointer expires with alive_, so a tap
                                                   // that arrives after the pop-up is destroyed never
                                                   // touches this.
                                                   if (alive.lock()) onButtonFlag |= BIT_CLOSE;
                                               });
    if (watch_) watch_->visible = true;
    hintText_->visible = false;
    // The close button keeps to the top of the screen, beside the hint
    // button that opened the pop-up.
    if (close_ && main) close_->y -= main->adjY;
    addFrameScript(FRAME_OPENED, [this] { stop(); });
    addFrameScript(FRAME_HIDDEN, [this] {
        stop();
        visible = false;
    });
}

HintPop::~HintPop() {
    *alive_ = false;
}

void HintPop::Open() {
    Pro* pro = main ? main->pro.get() : nullptr;
    stNum = pro ? pro->GetStageNum() : 0;
    qNum = pro ? pro->GetQuestNum() : 0;
    std::string text;
    try {
        if (main && main->hintData) text = main->hintData->GetHintText(stNum, qNum);
    } catch (const std::out_of_range&) {
        quillkit::Log::logError(CLASS_NAME, "ステージ " + std::to_string(stNum) + " の Q" +
                                                std::to_string(qNum) + " にヒントがありません。");
    }
    hintText_->setText(text);
    // Measured after setText and from the saved top, so that repeated openings do not add up. Text
    // 100 high in a box 220 high moves down (220 - 100) / 2 = 60; text taller than the box starts
    // at the top.
    hintText_->y = textTop_ + std::max(0.0, (textBoxHeight_ - hintText_->textHeight()) / 2);
    // Without Pro the hint counts as locked.
    const bool unlocked = pro && pro->GetHintData(stNum, qNum) == 1;
    if (watch_) watch_->visible = !unlocked;
    hintText_->visible = unlocked;
    BasePop::Open();
}

void HintPop::AdFinished() {
    if (watch_) watch_->visible = false;
    hintText_->visible = true;
    // Saved with the next per-frame save; the hint event goes out the first
    // time only.
    if (main && main->pro) main->pro->SetHintGet(stNum, qNum);
}

void HintPop::play_loop() {
    BasePop::play_loop();
    if (cardClicked(close_.get())) onButtonFlag |= BIT_CLOSE;
    if (cardClicked(watch_.get())) onButtonFlag |= BIT_WATCH;
}

} // namespace tovemarsh

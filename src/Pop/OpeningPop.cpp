/*
 * Writes the current stage's number and title on a card and plays it through once. Open fills the
 * field and raises animFlag; play_loop then waits for the end label, closes the card and lowers
 * the flag, and does nothing until the next Open.
 */
#include "Pop/OpeningPop.hpp"

#include "Main.hpp"
#include "Pop/CardParts.hpp"
#include "lib/Pro.hpp"
#include "quillkit/utility/Str.hpp"

namespace tovemarsh {

namespace {

constexpr rt::Rect kTitleBox{80, 408, 480, 184};

} // namespace

OpeningPop::OpeningPop() {
    build();
}

OpeningPop::OpeningPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : BasePop(library, std::move(symbol)) {
    build();
    if (this->symbol()) addFrameScript(FRAME_HIDDEN, [this] { visible = false; });
}

void OpeningPop::build() {
    board_ = cardClip(*this, FRAME_NAME);
    title_ = cardField(*board_, "_title", kTitleBox, TITLE_SIZE, 0x211d33);
}

void OpeningPop::Open() {
    BasePop::Open();
    // 0 without progress data, so the heading then reads STAGE 00.
    const int stage = main && main->pro ? main->pro->GetStageNum() : 0;
    title_->setText("STAGE " + quillkit::Str::zeroPadding(stage, 2) + "\n" +
                    cardTitle(main, stage, CLASS_NAME));
    rt::TextFormat format;
    format.size = TITLE_SIZE;
    format.letterSpacing = TITLE_SPACING;
    format.leading = TITLE_LEADING;
    title_->setTextFormat(format);
    fitCardText(*title_, TITLE_SIZE);
    // Raised before the direct call of play_loop below, which returns at once without it.
    animFlag = true;
    if (frameOfLabel(LABEL_ANIM_START) && frameOfLabel(LABEL_ANIM_END))
        gotoAndPlay(LABEL_ANIM_START);
    else
        play_loop(); // without its animation the card is done at once
}

void OpeningPop::play_loop() {
    if (!animFlag) return;
    // A clip without the end label has nothing to wait for and closes on the first call.
    if (frameOfLabel(LABEL_ANIM_END) && currentFrameLabel() != LABEL_ANIM_END) return;
    BasePop::Close();
    animFlag = false;
}

} // namespace tovemarsh

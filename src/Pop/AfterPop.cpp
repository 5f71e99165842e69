/*
 * Fills a stage's after card when it opens and, some steps later, brings up an offer panel with
 * two buttons. Open sets the words and the picture and records the stage as cleared, before any
 * choice is made. Opened starts a countdown instead of turning the buttons on; play_loop runs it
 * down, plays the panel's animation and turns the buttons on at its end. Clicks reach the owner as
 * bits in onButtonFlag.
 */
#include "Pop/AfterPop.hpp"

#include "Main.hpp"
#include "button/ButtonBase.hpp"
#include "lib/Pro.hpp"
#include "system/AdManager.hpp"

namespace tovemarsh {

namespace {

constexpr rt::Rect kStageBox{90, 62, 460, 48};
constexpr rt::Rect kTextBox{72, 470, 496, 104};
constexpr rt::Rect kLeadBox{72, 604, 496, 48};

} // namespace

AfterPop::AfterPop() {
    build();
}

AfterPop::AfterPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : BasePop(library, std::move(symbol)) {
    build();
    if (this->symbol()) {
        stopAtFrames(FRAME_WAIT, FRAME_OPENED, FRAME_HIDDEN);
    }
}

void AfterPop::build() {
    rt::DisplayObjectContainer* holder = this;
    if (symbol() && findFrame()) holder = frame.get();
    // cardField and cardClip give a hidden substitute when the art lacks the child, so these
    // members are not null and Open can dereference them.
    stageText_ = cardField(*holder, "_stageText", kStageBox, 27, 0x211d33);
    afterText_ = cardField(*holder, "_afterText", kTextBox, 24, 0x211d33);
    afterLead_ = cardField(*holder, "_afterLead", kLeadBox, 26, 0xa8463f);
    picture_ = CardPicture(cardClip(*holder, "_afterImage"));
    adMC_ = cardClip(*holder, "_adMC");
    if (!symbol()) return;
    auto panel = adMC_->child<rt::MovieClip>(FRAME_NAME);
    if (!panel) return;
    // Either button may be missing and stay null: only found ones join the list that SetButtonFlag
    // switches, and cardClicked accepts null.
    inter_ = std::dynamic_pointer_cast<ButtonBase>(panel->getChildByName("_interButton"));
    no_ = std::dynamic_pointer_cast<ButtonBase>(panel->getChildByName("_noButton"));
    for (const auto& button : {inter_, no_})
        if (button) buttons.push_back(button);
}

void AfterPop::Open() {
    Pro* pro = main ? main->pro.get() : nullptr;
    const int stage = pro ? pro->GetStageNum() : 0;
    const std::string title = cardTitle(main, stage, CLASS_NAME);
    setCardText(*stageText_, cardStageLine(main, stage, CLASS_NAME));
    setCardText(*afterText_, cardRow(main, stage, "after_text", CLASS_NAME).speech);
    setCardText(*afterLead_, cardRow(main, stage, "after_lead", CLASS_NAME).speech);
    picture_.Show(main, "AFTER_" + title);
    BasePop::Open();
    // Rewinds the panel for a repeated opening. Left on its end label, it would make play_loop
    // turn the buttons on as soon as the card had opened.
    if (adMC_->frameOfLabel(LABEL_ANIM_START)) adMC_->gotoAndStop(LABEL_ANIM_START);
    if (pro) pro->SetStageClear(stage);
    if (main && main->adManager) main->adManager->closeFooter();
    waitButtonCount = -1;
}

void AfterPop::Opened() {
    animFlag = false;
    // Opened normally runs inside BasePop::play_loop, so the same step already lowers 48 to 47 and
    // the panel starts 48 steps later.
    waitButtonCount = OFFER_DELAY;
}

void AfterPop::play_loop() {
    BasePop::play_loop();
    if (waitButtonCount == 0) {
        // A panel without its animation is there at once.
        if (adMC_->frameOfLabel(LABEL_ANIM_END))
            adMC_->play();
        else
            SetButtonFlag(true);
    }
    --waitButtonCount;
    // animFlag is set while the card closes, which keeps a panel resting on its end label from
    // turning the buttons back on.
    if (adMC_->frameOfLabel(LABEL_ANIM_END) && adMC_->currentFrameLabel() == LABEL_ANIM_END && !animFlag)
        SetButtonFlag(true);
    if (cardClicked(no_.get())) onButtonFlag |= BIT_DECLINE;
    if (cardClicked(inter_.get())) onButtonFlag |= BIT_WATCH;
}

void AfterPop::Close() {
    BasePop::Close();
}

} // namespace tovemarsh

/*
 * Runs the sound menu: two volume sliders, a close button and a decision button. Open sets the
 * sliders from the levels saved in Pro before the menu shows, and play_loop then steps each slider
 * with its own volume check and turns button clicks into bits. Parts the art lacks stay null and
 * are skipped.
 */
#include "Pop/MenuPop.hpp"

#include "MCScript/SoundScroller.hpp"
#include "Main.hpp"
#include "Pop/NoAdPop.hpp"
#include "button/ButtonBase.hpp"
#include "lib/Pro.hpp"
#include "system/MyClickManager.hpp"
#include "system/SceneController.hpp"

namespace tovemarsh {

MenuPop::MenuPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : BasePop(library, std::move(symbol)) {
    findFrame();
    closeButton_ = addButton("_closeButton");
    decisionButton_ = addButton("_decisionButton");
    if (frame) {
        bgmScroll_ = frame->child<SoundScroller>("_bgmScroll");
        seScroll_ = frame->child<SoundScroller>("_seScroll");
    }
    if (bgmScroll_ && bgmScroll_->nameText) bgmScroll_->nameText->setText(BGM_LABEL);
    if (seScroll_ && seScroll_->nameText) seScroll_->nameText->setText(SE_LABEL);
    if (auto bg = addClip("_bg"); bg && main && main->myClickManager)
        main->myClickManager->addEventListener(bg,
                                               [this, alive = std::weak_ptr<bool>(alive_)](rt::MouseEvent&) {
                                                   if (alive.lock()) onButtonFlag |= BIT_CLOSE;
                                               });
    // The close button keeps to the top of the screen, beside the menu
    // button that opened the menu.
    if (closeButton_ && main) closeButton_->y -= main->adjY;
}

MenuPop::~MenuPop() {
    *alive_ = false;
}

void MenuPop::Open() {
    LoadSoundData();
    if (decisionButton_) {
        const SceneController* controller = main ? main->sceneController.get() : nullptr;
        // Hidden when the start class is the select scene, and also without a controller. A
        // controller that is set proves that main is too, so main->scenes() is reached only when
        // main is valid.
        decisionButton_->visible = controller && controller->getStartClass() != main->scenes().select;
    }
    BasePop::Open();
}

// SetInit comes first so that the volume check works from the saved level. Without Pro the sliders
// keep their state.
void MenuPop::LoadSoundData() {
    Pro* pro = main ? main->pro.get() : nullptr;
    if (!pro) return;
    if (bgmScroll_) {
        bgmScroll_->SetInit(pro->GetBGMData());
        bgmScroll_->CheckBGMVolume();
    }
    if (seScroll_) {
        seScroll_->SetInit(pro->GetSEData());
        seScroll_->CheckSEVolume();
    }
}

// Follows one drag across steps. BIT_DOWN starts it, and only while onMoveFlag is set do moves
// count; BIT_UP or BIT_OUT applies the volume a last time and ends it. A move after BIT_OUT is
// thus ignored until the next press. When down and up arrive in one step, the volume is applied
// twice and the drag is over at once.
void MenuPop::stepSlider(SoundScroller& slider, void (SoundScroller::*apply)()) {
    const int bits = slider.onButtonFlag;
    if (bits & SoundScroller::BIT_DOWN) {
        (slider.*apply)();
        slider.onMoveFlag = true;
    }
    if (slider.onMoveFlag) {
        if (bits & SoundScroller::BIT_MOVE) (slider.*apply)();
        if (bits & (SoundScroller::BIT_UP | SoundScroller::BIT_OUT)) {
            (slider.*apply)();
            slider.onMoveFlag = false;
        }
    }
    // Cleared even when no drag is on, so that an old move or release cannot act on a later press.
    slider.onButtonFlag = 0;
}

void MenuPop::play_loop() {
    BasePop::play_loop();
    if (bgmScroll_) stepSlider(*bgmScroll_, &SoundScroller::CheckBGMVolume);
    if (seScroll_) stepSlider(*seScroll_, &SoundScroller::CheckSEVolume);
    if (closeButton_) {
        closeButton_->play_loop();
        if (closeButton_->onButtonFlag & ButtonBase::BIT_CLICK) onButtonFlag |= BIT_CLOSE;
        closeButton_->onButtonFlag = 0;
    }
    if (decisionButton_) {
        decisionButton_->play_loop();
        if (decisionButton_->onButtonFlag & ButtonBase::BIT_CLICK) onButtonFlag |= BIT_DECISION;
        decisionButton_->onButtonFlag = 0;
    }
}

void MenuPop::Close() {
    BasePop::Close();
}

void bindMenuPopClasses(rt::Library& library) {
    library.bind<SoundScroller>(SoundScroller::CLASS_NAME);
    library.bind<MenuPop>(MenuPop::CLASS_NAME);
    library.bind<NoAdPop>(NoAdPop::CLASS_NAME);
}

} // namespace tovemarsh

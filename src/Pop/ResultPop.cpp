/*
 * Marks the current stage cleared, shows its closing line and picture and trades the footer ad for
 * a rectangle ad. Both constructors collect the parts through build, Open fills them from the
 * stage's data, and play_loop turns button clicks into bits for the owner.
 */
#include "Pop/ResultPop.hpp"

#include "Main.hpp"
#include "button/ButtonBase.hpp"
#include "lib/Pro.hpp"
#include "system/AdManager.hpp"

namespace tovemarsh {

namespace {

constexpr rt::Rect kStageBox{90, 62, 460, 48};
constexpr rt::Rect kTextBox{88, 464, 464, 160};

} // namespace

ResultPop::ResultPop() {
    build();
}

ResultPop::ResultPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : BasePop(library, std::move(symbol)) {
    build();
    if (this->symbol()) {
        stopAtFrames(FRAME_WAIT, FRAME_OPENED, FRAME_HIDDEN);
        // The card comes up moving: the rectangle ad placed at Open is placed
        // again where the placeholder stands once the card is open.
        addFrameScript(FRAME_OPENED, [this] {
            stop();
            // An ad closed while the card was still moving is not brought back.
            if (main && main->adManager && main->adManager->isShownRectan()) ShowRec();
        });
    }
}

void ResultPop::build() {
    rt::DisplayObjectContainer* holder = this;
    if (symbol() && findFrame()) holder = frame.get();
    stageName_ = cardField(*holder, "_stageName", kStageBox, 27, 0x211d33);
    scenarioText_ = cardField(*holder, "_scenarioText", kTextBox, 26, 0x211d33);
    picture_ = CardPicture(cardClip(*holder, "_resultImage"));
    rect_ = holder->getChildByName("_rect");
    // The buttons come from the art; without a symbol they stay null.
    if (!symbol()) return;
    end_ = addButton("_endButton");
    info_ = addButton("_infoButton");
    share_ = addButton("_shareButton");
}

void ResultPop::Open() {
    Pro* pro = main ? main->pro.get() : nullptr;
    const int stage = pro ? pro->GetStageNum() : 0;
    // Showing the card is what clears the stage, before any button is pressed.
    if (pro) pro->SetStageClear(stage);
    const std::string title = cardTitle(main, stage, CLASS_NAME);
    setCardText(*stageName_, cardStageLine(main, stage, CLASS_NAME));
    setCardText(*scenarioText_, cardRow(main, stage, "robo", CLASS_NAME).speech);
    // A title X asks for RESULT_X, the same name SharePop uses.
    picture_.Show(main, "RESULT_" + title);
    if (main && main->adManager) {
        // Close takes the rectangle down but does not ask for the footer again.
        main->adManager->closeFooter();
        main->adManager->showRectan(rect_.get());
    }
    BasePop::Open();
}

void ResultPop::Close() {
    BasePop::Close();
    if (main && main->adManager) main->adManager->closeRectan();
}

void ResultPop::ShowRec() {
    if (main && main->adManager) main->adManager->showRectan(rect_.get());
}

void ResultPop::play_loop() {
    BasePop::play_loop();
    // Clicks seen in one step add up: share and end together give 1 | 4 = 5.
    if (cardClicked(share_.get())) onButtonFlag |= BIT_SHARE;
    if (cardClicked(info_.get())) onButtonFlag |= BIT_INFO;
    if (cardClicked(end_.get())) onButtonFlag |= BIT_END;
}

} // namespace tovemarsh

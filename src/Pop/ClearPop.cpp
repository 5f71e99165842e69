#include "Pop/ClearPop.hpp"

#include <stdexcept>

#include "Main.hpp"
#include "MasterData/ScenarioData.hpp"
#include "button/ButtonBase.hpp"
#include "lib/Pro.hpp"
#include "system/AdManager.hpp"

namespace tovemarsh {

namespace {

// The boxes of the card's text fields, for a field the art lacks, in units.
constexpr rt::Rect kNameBox{170, 458, 300, 48};
constexpr rt::Rect kResultBox{88, 508, 464, 120};

} // namespace

ClearPop::ClearPop() {
    build();
}

ClearPop::ClearPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : BasePop(library, std::move(symbol)) {
    build();
    if (this->symbol()) {
        addFrameScript(FRAME_OPENED, [this] {
            stop();
            placeRectangle();
        });
        addFrameScript(FRAME_HIDDEN, [this] {
            stop();
            visible = false;
        });
    }
}

void ClearPop::build() {
    rt::DisplayObjectContainer* holder = this;
    if (symbol() && findFrame()) holder = frame.get();
    nameText_ = cardField(*holder, "_nameText", kNameBox, 27, 0x211d33);
    resultText_ = cardField(*holder, "_resultText", kResultBox, 24, 0x211d33);
    picture_ = CardPicture(cardClip(*holder, "_resultImage"));
    rectan_ = holder->getChildByName("_rectan");
    if (!symbol()) return;
    next_ = addButton("_nextButton");
    next2_ = addButton("_nextButton2");
    next3_ = addButton("_nextButton3");
    select_ = addButton("_selectButton");
}

void ClearPop::Open() {
    Pro* pro = main ? main->pro.get() : nullptr;
    stageNum = pro ? pro->GetStageNum() : 0;
    questNum = pro ? pro->GetQuestNum() : 0;
    if (main && main->adManager) {
        main->adManager->showRectan(rectan_.get());
        main->adManager->closeFooter();
    }
    const int result = pro ? pro->GetResultImageNum() : 1;
    const std::string more = result != 1 ? "_" + std::to_string(result) : std::string();
    const CardRow row =
        cardRow(main, stageNum, "question_" + std::to_string(questNum) + "_result" + more, CLASS_NAME);
    setCardText(*nameText_, row.speaker);
    setCardText(*resultText_, row.speech);
    picture_.Show(main,
                  "STAGE_" + cardTitle(main, stageNum, CLASS_NAME) + "_" + std::to_string(questNum) + more);

    int count = 0;
    try {
        if (main && main->scenarioData) count = main->scenarioData->GetQuestCount(stageNum);
    } catch (const std::out_of_range&) {
        count = 0;
    }
    const bool toSecond = questNum == 1 && count > 1;
    const bool toThird = questNum == 2 && count > 2;
    if (next2_) next2_->visible = toSecond;
    if (next3_) next3_->visible = toThird;
    // The plain button leads into the end part: after the third question, the
    // only one, or the last one of a stage of two, which would otherwise have
    // no way on.
    if (next_) next_->visible = !toSecond && !toThird;
    if (pro) pro->SetQuestClear(stageNum, questNum);
    BasePop::Open();
}

void ClearPop::play_loop() {
    BasePop::play_loop();
    // Each button is stepped, so that a click on one never waits for the next.
    const bool next = cardClicked(next_.get());
    const bool next2 = cardClicked(next2_.get());
    const bool next3 = cardClicked(next3_.get());
    if (next || next2 || next3) onButtonFlag |= BIT_NEXT;
    if (cardClicked(select_.get())) onButtonFlag |= BIT_SELECT;
}

// The card comes up moving, so the rectangle ad placed at Open is placed
// again where the placeholder stands once the card is open.
void ClearPop::placeRectangle() {
    if (main && main->adManager && main->adManager->isShownRectan())
        main->adManager->showRectan(rectan_.get());
}

void ClearPop::Close() {
    if (main && main->adManager) main->adManager->closeRectan();
    BasePop::Close();
}

} // namespace tovemarsh

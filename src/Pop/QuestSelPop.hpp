// The quest select: the pop-up of the stage map from which every game
// starts. It shows one stage's entries on a panel, slides to the stage
// before or after with its two arrows (the panel being left slides out on a
// second panel), and reports the player's choice to the map in its bits.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Pop/BasePop.hpp"

namespace tovemarsh {

class SelectFrame;

class QuestSelPop : public BasePop {
public:
    static constexpr const char* CLASS_NAME = "QuestSelPop";
    // Bits for the owner.
    static constexpr int BIT_CLOSE = 1;
    static constexpr int BIT_QUEST_1 = 2;
    static constexpr int BIT_QUEST_2 = 4;
    static constexpr int BIT_QUEST_3 = 8;
    static constexpr int BIT_END = 16;
    static constexpr int BIT_AFTER = 32;
    static constexpr int BIT_LEFT = 64;
    static constexpr int BIT_RIGHT = 128;
    static constexpr int PANEL_BITS = BIT_QUEST_1 | BIT_QUEST_2 | BIT_QUEST_3 | BIT_END | BIT_AFTER;
    // MoveAnim's directions.
    static constexpr int DIR_NEXT = 0;
    static constexpr int DIR_PREV = 1;

    QuestSelPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);
    ~QuestSelPop() override;

    void Open() override;
    void Close() override;
    void play_loop() override;
    void MoveAnim(int dir);
    void SetDirButton();

    int stageNum = 1;

    SelectFrame* selFrame() const { return selFrame_.get(); }
    SelectFrame* subFrame() const { return subFrame_.get(); }
    ButtonBase* moveLeft() const { return moveLeft_.get(); }
    ButtonBase* moveRight() const { return moveRight_.get(); }
    ButtonBase* closeButton() const { return closeButton_.get(); }

private:
    std::shared_ptr<SelectFrame> selFrame_;
    std::shared_ptr<SelectFrame> subFrame_;
    std::shared_ptr<ButtonBase> moveLeft_;
    std::shared_ptr<ButtonBase> moveRight_;
    std::shared_ptr<ButtonBase> closeButton_;
    // The card's foot, raised so that the card ends below its last entry,
    // and the arrows, kept at the card's middle; everything on the card is
    // moved down by half of what the foot rose, so that the card stays
    // centred. Each with the height the art draws it at.
    std::shared_ptr<rt::DisplayObject> cardFoot_;
    std::vector<std::pair<std::shared_ptr<rt::DisplayObject>, double>> drawnY_;
    // The window through which the panels show, shortened with the card so
    // that a panel sliding out shows none of its entries below it.
    std::shared_ptr<rt::DisplayObject> window_;
    double cardBottom_ = 0;
    double cardBottomTarget_ = 0;
    double leftArrowDy_ = 0;
    double rightArrowDy_ = 0;
    void fitCard(bool settle);
    void placeCard(double bottom);
    // Lets the deferred tap handler of the background know the pop-up is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tovemarsh

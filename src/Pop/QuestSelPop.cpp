#include "Pop/QuestSelPop.hpp"

#include <algorithm>
#include <cmath>

#include "MCScript/SelectFrame.hpp"
#include "Main.hpp"
#include "button/ButtonBase.hpp"
#include "lib/Pro.hpp"
#include "system/MyClickManager.hpp"

namespace tovemarsh {

namespace {

// The card as drawn: its lower edge, below the frame's centre, and its top.
constexpr double kCardDrawnBottom = 338;
constexpr double kCardTop = -330;
// The panels' window as drawn: its top and height, and the paper kept
// between its lower edge and the card's.
constexpr double kWindowTop = -324;
constexpr double kWindowHeight = 656;
constexpr double kWindowInset = 6;
// The paper left below the last entry, and the least card there is.
constexpr double kCardMargin = 56;
constexpr double kCardLeast = -10;
// An entry's half height, and how far the AFTER entry's note reaches below it.
constexpr double kEntryHalf = 34;
constexpr double kAfterNoteReach = 70;
// Each step the foot moves this share of the way to where it belongs.
constexpr double kFootEase = 0.35;

Pro* progress() {
    Main* main = Main::getInstance();
    return main ? main->pro.get() : nullptr;
}

} // namespace

QuestSelPop::QuestSelPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : BasePop(library, std::move(symbol)) {
    findFrame();
    if (frame) {
        selFrame_ = frame->child<SelectFrame>("_selFrame");
        subFrame_ = frame->child<SelectFrame>("_subFrame");
    }
    if (subFrame_) subFrame_->visible = false;
    if (selFrame_)
        for (const auto& entry : selFrame_->entries())
            if (entry) buttons.push_back(entry);
    moveLeft_ = addButton("_moveLeft");
    moveRight_ = addButton("_moveRight");
    closeButton_ = addButton("_closeButton");
    if (frame) {
        cardFoot_ = frame->getChildByName("_cardFoot");
        for (const auto& child : frame->children()) {
            drawnY_.emplace_back(child, child->y);
            // A mask that the frame does not hold itself moves with what it masks.
            const auto& mask = child->mask();
            if (mask && !frame->contains(mask.get())) drawnY_.emplace_back(mask, mask->y);
        }
    }
    cardBottom_ = cardBottomTarget_ = kCardDrawnBottom;
    const double middle = (kCardTop + kCardDrawnBottom) / 2;
    if (moveLeft_) leftArrowDy_ = moveLeft_->y - middle;
    if (moveRight_) rightArrowDy_ = moveRight_->y - middle;
    if (auto bg = addClip("_bg"); bg && main && main->myClickManager)
        main->myClickManager->addEventListener(bg,
                                               [this, alive = std::weak_ptr<bool>(alive_)](rt::MouseEvent&) {
                                                   if (alive.lock()) onButtonFlag |= BIT_CLOSE;
                                               });
}

QuestSelPop::~QuestSelPop() {
    *alive_ = false;
}

void QuestSelPop::Open() {
    if (Pro* pro = progress()) stageNum = pro->GetStageNum();
    if (selFrame_) selFrame_->SetFrameData();
    SetDirButton();
    fitCard(true);
    if (subFrame_) subFrame_->visible = false;
    BasePop::Open();
}

void QuestSelPop::Close() {
    BasePop::Close();
}

void QuestSelPop::play_loop() {
    BasePop::play_loop();
    if (selFrame_) selFrame_->play_loop();
    for (const auto& button : {moveLeft_, moveRight_, closeButton_})
        if (button) button->play_loop();
    if (selFrame_) onButtonFlag |= selFrame_->onButtonFlag & PANEL_BITS;
    if (moveLeft_ && (moveLeft_->onButtonFlag & ButtonBase::BIT_CLICK)) onButtonFlag |= BIT_LEFT;
    if (moveRight_ && (moveRight_->onButtonFlag & ButtonBase::BIT_CLICK)) onButtonFlag |= BIT_RIGHT;
    if (closeButton_ && (closeButton_->onButtonFlag & ButtonBase::BIT_CLICK)) onButtonFlag |= BIT_CLOSE;
    if (selFrame_) selFrame_->onButtonFlag = 0;
    for (const auto& button : {moveLeft_, moveRight_, closeButton_})
        if (button) button->onButtonFlag = 0;
    if (subFrame_) {
        const std::string label = subFrame_->currentFrameLabel();
        if (label == "outEnd" || label == "outEndLeft") subFrame_->visible = false;
    }
    if (cardBottom_ != cardBottomTarget_) {
        double next = cardBottom_ + (cardBottomTarget_ - cardBottom_) * kFootEase;
        if (std::abs(cardBottomTarget_ - next) < 0.5) next = cardBottomTarget_;
        placeCard(next);
    }
}

// The card ends a margin below the lowest entry of the panel shown; on
// opening it stands there at once, on a move it follows the panel.
void QuestSelPop::fitCard(bool settle) {
    double lowest = kCardLeast - kCardMargin;
    if (selFrame_) {
        const auto& entries = selFrame_->entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto& entry = entries[i];
            if (!entry || !entry->visible) continue;
            const bool after = i + 1 == entries.size();
            lowest = std::max(lowest, entry->y + (after ? kAfterNoteReach : kEntryHalf));
        }
    }
    cardBottomTarget_ = std::min(kCardDrawnBottom, lowest + kCardMargin);
    if (settle) placeCard(cardBottomTarget_);
}

void QuestSelPop::placeCard(double bottom) {
    cardBottom_ = bottom;
    const double rise = kCardDrawnBottom - bottom;
    const double middle = (kCardTop + bottom) / 2;
    for (const auto& [child, drawn] : drawnY_) {
        double at = drawn + rise / 2;
        if (child == cardFoot_) at -= rise;
        if (child == moveLeft_) at = middle + leftArrowDy_ + rise / 2;
        if (child == moveRight_) at = middle + rightArrowDy_ + rise / 2;
        child->y = at;
    }
    // The frame sets the panels' mask when it first draws itself.
    if (!window_ && selFrame_) window_ = selFrame_->mask();
    if (window_) {
        const double scale = (bottom - kWindowInset - kWindowTop) / kWindowHeight;
        window_->scaleY = scale;
        // Scaled about its own origin: moved back so that its top stays put.
        for (const auto& [child, drawn] : drawnY_)
            if (child == window_) window_->y = drawn + kWindowTop * (1 - scale) + rise / 2;
    }
}

void QuestSelPop::MoveAnim(int dir) {
    Pro* pro = progress();
    if (!pro) return;
    // The panel being left still shows the stage that is current now.
    if (subFrame_) subFrame_->SetFrameData();
    stageNum += dir == DIR_NEXT ? 1 : -1;
    pro->SetStageNum(stageNum);
    if (selFrame_) selFrame_->SetFrameData();
    if (subFrame_) subFrame_->visible = true;
    if (selFrame_) selFrame_->gotoAndPlay(dir == DIR_NEXT ? "inStart" : "inStartLeft");
    if (subFrame_) subFrame_->gotoAndPlay(dir == DIR_NEXT ? "outStart" : "outStartLeft");
    stageNum = pro->GetStageNum();
    SetDirButton();
    fitCard(false);
}

void QuestSelPop::SetDirButton() {
    Pro* pro = progress();
    if (moveLeft_) moveLeft_->visible = stageNum > 1;
    if (moveRight_)
        moveRight_->visible = stageNum < Pro::STAGE_MAX && pro && pro->GetStageOpen(stageNum + 1) == 1;
}

} // namespace tovemarsh

/*
 * Lays a scrolling text view over a background that takes taps, and builds either of the two
 * itself when the art has none. Both are therefore set from construction on, and Open and
 * play_loop use the view without a null check, while the close button may be missing. The
 * constructor prepares the scroll once; each Open then calls AddText on it.
 */
#include "Pop/LogPop.hpp"

#include "MCScript/TextScroll.hpp"
#include "Main.hpp"
#include "button/ButtonBase.hpp"
#include "system/MyClickManager.hpp"

namespace tovemarsh {

namespace {

constexpr std::uint32_t kShade = 0x14132b;
constexpr double kShadeAlpha = 0.6;

} // namespace

LogPop::LogPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : BasePop(library, std::move(symbol)) {
    // Without its art (a test, a tool) the sheet is plain and opens at once.
    rt::DisplayObjectContainer* holder = this;
    if (this->symbol()) {
        findFrame();
        if (frame) holder = frame.get();
    }
    bg_ = holder->getChildByName("_bg");
    // Index 0 puts the shade beneath the holder's other children, so it does not cover them. It
    // spans x 0 to 640 and y -200 to 1320.
    if (!bg_) {
        auto shade = std::make_shared<rt::Sprite>();
        shade->graphics.beginFill(kShade, kShadeAlpha);
        shade->graphics.drawRect(0, -200, 640, 1520);
        shade->graphics.endFill();
        shade->name = "_bg";
        bg_ = holder->addChildAt(shade, 0);
    }
    mcs.push_back(bg_);
    logMC_ = holder->getChildByName("logMC");
    closeButton_ = std::dynamic_pointer_cast<ButtonBase>(holder->getChildByName("_closeButton"));
    if (closeButton_) buttons.push_back(closeButton_);
    textScroll_ = std::dynamic_pointer_cast<TextScroll>(holder->getChildByName("_textScroll"));
    if (!textScroll_) {
        textScroll_ = std::make_shared<TextScroll>(library, library.clipSymbol(TextScroll::SYMBOL));
        textScroll_->name = "_textScroll";
        holder->addChild(textScroll_);
    }
    textScroll_->InitScroll();

    if (main && main->myClickManager)
        main->myClickManager->addEventListener(bg_, [this](rt::MouseEvent&) { onButtonFlag |= BIT_CLOSE; });
    const double adjY = main ? main->adjY : 0;
    if (closeButton_) closeButton_->y -= adjY;
    if (logMC_) logMC_->y -= adjY;

    if (this->symbol()) {
        addFrameScript(FRAME_OPENED, [this] { stop(); });
        addFrameScript(FRAME_CLOSED, [this] {
            stop();
            visible = false;
        });
    }
}

void LogPop::Open() {
    BasePop::Open();
    textScroll_->AddText();
}

void LogPop::play_loop() {
    BasePop::play_loop();
    if (closeButton_) {
        closeButton_->play_loop();
        if (closeButton_->onButtonFlag & ButtonBase::BIT_CLICK) onButtonFlag |= BIT_CLOSE;
        // Zeroed once read, or the same click would ask for closing again at the next step.
        closeButton_->onButtonFlag = 0;
    }
    textScroll_->play_loop();
}

} // namespace tovemarsh

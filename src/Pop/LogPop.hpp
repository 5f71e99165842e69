// The conversation log: a paper sheet over the game scene with the whole
// conversation of this visit in a scrolling text view, newest entries in
// view. A tap on the background or the close button asks the owner to close
// it (bit 1).
#pragma once

#include <memory>

#include "Pop/BasePop.hpp"

namespace tovemarsh {

class TextScroll;

class LogPop : public BasePop {
public:
    static constexpr const char* SYMBOL = "LogPop";
    static constexpr int BIT_CLOSE = 1;
    // The timeline stops at the end of the opening and of the closing.
    static constexpr int FRAME_OPENED = 13;
    static constexpr int FRAME_CLOSED = 25;

    LogPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

    void Open() override;
    void play_loop() override;

    const std::shared_ptr<TextScroll>& textScroll() const { return textScroll_; }
    const rt::DisplayObjectPtr& background() const { return bg_; }
    const std::shared_ptr<ButtonBase>& closeButton() const { return closeButton_; }

private:
    std::shared_ptr<TextScroll> textScroll_;
    rt::DisplayObjectPtr bg_;
    rt::DisplayObjectPtr logMC_;
    std::shared_ptr<ButtonBase> closeButton_;
};

} // namespace tovemarsh

// The title card of a stage, shown before its first question: a board with
// "STAGE 07" and the stage's title drops in, holds and lifts away between
// the clip's "animStart" and "animEnd", then the card hides itself.
#pragma once

#include <memory>

#include "Pop/BasePop.hpp"
#include "runtime/text.hpp"

namespace tovemarsh {

class OpeningPop : public BasePop {
public:
    static constexpr const char* CLASS_NAME = "OpeningPop";
    static constexpr const char* LABEL_ANIM_START = "animStart";
    static constexpr const char* LABEL_ANIM_END = "animEnd";
    static constexpr int FRAME_WAIT = 1;
    static constexpr int FRAME_HIDDEN = 97;
    // The title's format, over all of its text.
    static constexpr double TITLE_SIZE = 45;
    static constexpr double TITLE_SPACING = 10;
    static constexpr double TITLE_LEADING = 30;

    OpeningPop();
    OpeningPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

    void Open() override;
    void play_loop() override;

    const std::shared_ptr<rt::TextField>& title() const { return title_; }

private:
    void build();

    // The board; not the base's `frame`, since the card opens at once.
    std::shared_ptr<rt::MovieClip> board_;
    std::shared_ptr<rt::TextField> title_;
};

} // namespace tovemarsh

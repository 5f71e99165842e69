// The after card: follows a stage's end part with the stage's after picture
// and its lead, and, two seconds after it has come up, offers the stage's
// after part for a video (watch) or the result card (decline).
#pragma once

#include <memory>

#include "Pop/BasePop.hpp"
#include "Pop/CardParts.hpp"
#include "runtime/text.hpp"

namespace tovemarsh {

class AfterPop : public BasePop {
public:
    static constexpr const char* CLASS_NAME = "AfterPop";
    static constexpr int BIT_DECLINE = 1;
    static constexpr int BIT_WATCH = 2;
    static constexpr int FRAME_WAIT = 1;
    static constexpr int FRAME_OPENED = 13;
    static constexpr int FRAME_HIDDEN = 25;
    // Steps from the end of the opening to the offer panel's start.
    static constexpr int OFFER_DELAY = 48;
    static constexpr const char* LABEL_ANIM_START = "animStart";
    static constexpr const char* LABEL_ANIM_END = "animEnd";

    AfterPop();
    AfterPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

    void Open() override;
    void play_loop() override;
    void Close() override;

    int waitButtonCount = -1;

    const std::shared_ptr<rt::TextField>& stageText() const { return stageText_; }
    const std::shared_ptr<rt::TextField>& afterText() const { return afterText_; }
    const std::shared_ptr<rt::TextField>& afterLead() const { return afterLead_; }
    const CardPicture& picture() const { return picture_; }
    const std::shared_ptr<rt::MovieClip>& offer() const { return adMC_; }
    const std::shared_ptr<ButtonBase>& watchButton() const { return inter_; }
    const std::shared_ptr<ButtonBase>& declineButton() const { return no_; }

protected:
    // The opening's end leaves the buttons off: the offer panel turns them on.
    void Opened() override;

private:
    void build();

    std::shared_ptr<rt::TextField> stageText_;
    std::shared_ptr<rt::TextField> afterText_;
    std::shared_ptr<rt::TextField> afterLead_;
    CardPicture picture_;
    std::shared_ptr<rt::MovieClip> adMC_;
    std::shared_ptr<ButtonBase> inter_;
    std::shared_ptr<ButtonBase> no_;
};

} // namespace tovemarsh

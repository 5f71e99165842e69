// The ending card, shown once after the result card of the last stage: the
// closing words come in, then the last panel with the way back to the
// title, sharing and the maker's other apps. Its buttons wait until the
// words and the panel have both finished.
#pragma once

#include <memory>

#include "Pop/BasePop.hpp"

namespace tovemarsh {

class GameEndPop : public BasePop {
public:
    static constexpr const char* CLASS_NAME = "GameEndPop";
    // Bits for the owner.
    static constexpr int BIT_TITLE = 1;
    static constexpr int BIT_SHARE = 2;
    static constexpr int BIT_JISHA = 4;
    // Where its timeline stops: at rest, opened, and hidden again.
    static constexpr int FRAME_WAIT = 1;
    static constexpr int FRAME_OPENED = 60;
    static constexpr int FRAME_HIDDEN = 72;
    static constexpr const char* LABEL_ANIM_START = "animStart";
    static constexpr const char* LABEL_ANIM_END = "animEnd";

    GameEndPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

    void Open() override;
    void play_loop() override;

    const std::shared_ptr<rt::MovieClip>& endStr() const { return endStr_; }
    const std::shared_ptr<rt::MovieClip>& lateMC() const { return lateMC_; }
    const std::shared_ptr<ButtonBase>& endButton() const { return end_; }
    const std::shared_ptr<ButtonBase>& shareButton() const { return share_; }
    const std::shared_ptr<ButtonBase>& jishaButton() const { return jisha_; }
    bool lateStarted() const { return lateFlag_; }
    bool buttonsEnabled() const { return buttonFlag_; }

protected:
    // The opening has ended: the words start; the buttons stay off.
    void Opened() override;

private:
    std::shared_ptr<rt::MovieClip> endStr_;
    std::shared_ptr<rt::MovieClip> lateMC_;
    std::shared_ptr<ButtonBase> end_;
    std::shared_ptr<ButtonBase> share_;
    std::shared_ptr<ButtonBase> jisha_;
    bool lateFlag_ = false;
    bool buttonFlag_ = false;
};

} // namespace tovemarsh

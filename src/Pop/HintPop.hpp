// The hint pop-up of the game scene, opened by the hint button while a
// question is put: it shows the hint of the current question once it has
// been unlocked, and otherwise offers a video that unlocks it. Its close
// button, its background and the watch button only set bits for the scene.
#pragma once

#include <memory>

#include "Pop/BasePop.hpp"
#include "runtime/text.hpp"

namespace tovemarsh {

class HintPop : public BasePop {
public:
    static constexpr const char* CLASS_NAME = "HintPop";
    // Bits for the owner.
    static constexpr int BIT_CLOSE = 1; // close button or background tap
    static constexpr int BIT_WATCH = 2; // the video that unlocks the hint
    // Where its timeline stops: opened, and hidden again.
    static constexpr int FRAME_OPENED = 13;
    static constexpr int FRAME_HIDDEN = 25;

    HintPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);
    ~HintPop() override;

    void Open() override;
    void play_loop() override;
    // The hint is unlocked: after a finished video, or at once where the
    // game grants it without one.
    void AdFinished();

    int stNum = 0;
    int qNum = 0;

    const std::shared_ptr<rt::TextField>& hintText() const { return hintText_; }
    const std::shared_ptr<ButtonBase>& closeButton() const { return close_; }
    const std::shared_ptr<ButtonBase>& watchButton() const { return watch_; }
    const rt::DisplayObjectPtr& background() const { return bg_; }

private:
    std::shared_ptr<rt::TextField> hintText_;
    std::shared_ptr<ButtonBase> close_;
    std::shared_ptr<ButtonBase> watch_;
    rt::DisplayObjectPtr bg_;
    // The field's place in the art: a short hint is centred in its box.
    double textTop_ = 0;
    double textBoxHeight_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tovemarsh

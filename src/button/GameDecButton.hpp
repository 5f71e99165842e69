// The decision arrow of the game scene: shown at the spot the player tapped
// in puzzle mode, pointing at it from one of four sides, with a cancel area
// around it. A release on the arrow after a press on it is the decision; one
// on the cancel area takes the arrow away. The handlers only set bits; the
// game scene reads them in its frame step and zeroes them.
#pragma once

#include <array>
#include <memory>

#include "button/ButtonBase.hpp"

namespace tovemarsh {

class GameDecButton : public ButtonBase {
public:
    static constexpr const char* SYMBOL = "GameDecButton";
    // Directions: the side of the spot on which the arrow stands.
    static constexpr int DIR_UP = 0;
    static constexpr int DIR_DOWN = 1;
    static constexpr int DIR_RIGHT = 2;
    static constexpr int DIR_LEFT = 3;
    static constexpr int DIR_COUNT = 4;
    // Bits beyond the base's three: the cancel area's press, release after a
    // press, and roll-out while pressed.
    static constexpr int BIT_CANCEL_DOWN = 8;
    static constexpr int BIT_CANCEL = 16;
    static constexpr int BIT_CANCEL_OUT = 32;
    static constexpr const char* SE_CANCEL = "SE_TAP";

    // Parts that the symbol lacks are made plain around the origin, which
    // is the spot the arrow points at.
    GameDecButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

    void SetDir(int dir);
    int dir() const { return dir_; }
    void play_loop() override;

    const rt::DisplayObjectPtr& picture(int dir) const { return frames_.at(static_cast<std::size_t>(dir)); }
    const rt::DisplayObjectPtr& hitArea(int dir) const { return hits_.at(static_cast<std::size_t>(dir)); }
    const rt::DisplayObjectPtr& cancelArea() const { return cancelArea_; }

protected:
    void SetButtonData() override;

private:
    void makeMissingParts();

    std::array<rt::DisplayObjectPtr, DIR_COUNT> frames_;
    std::array<rt::DisplayObjectPtr, DIR_COUNT> hits_;
    rt::DisplayObjectPtr cancelArea_;
    int dir_ = DIR_UP;
};

} // namespace tovemarsh

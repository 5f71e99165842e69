// One volume slider of the menu: a bar that takes the pointer and a knob
// that follows it. Its pointer handlers only note where the finger is and
// set bits; the owning menu reads the bits once a frame, moves the knob and
// applies the volume (`CheckBGMVolume`, `CheckSEVolume`).
#pragma once

#include <memory>

#include "runtime/events.hpp"
#include "runtime/library.hpp"
#include "runtime/movieclip.hpp"
#include "runtime/text.hpp"

namespace tovemarsh {

class Main;

class SoundScroller : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "SoundScroller";
    // Bits of `onButtonFlag`.
    static constexpr int BIT_DOWN = 1; // pressed on the bar
    static constexpr int BIT_MOVE = 2; // moved while pressed
    static constexpr int BIT_UP = 4;   // released on the bar
    static constexpr int BIT_OUT = 8;  // the pointer left the bar while pressed
    // The editor children.
    static constexpr const char* POINT_NAME = "_scrollPoint";
    static constexpr const char* BAR_NAME = "_scrollBar";
    static constexpr const char* TEXT_NAME = "_nameText";
    // Optional: the part of the track left of the knob, stretched with it.
    static constexpr const char* FILL_NAME = "_fill";

    SoundScroller(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);
    ~SoundScroller() override;

    // The knob at num percent of the bar (not applied until a Check call).
    void SetInit(double num);
    // Moves the knob to `posX` (clamped to the bar) and applies it as the
    // music or the effect volume, in the sound manager and the progress.
    void CheckBGMVolume();
    void CheckSEVolume();

    int onButtonFlag = 0;
    bool onMoveFlag = false;
    double posX = 0;
    double min = 0;
    double max = 0;
    std::shared_ptr<rt::TextField> nameText;

    rt::DisplayObject* scrollPoint() const { return scrollPoint_.get(); }
    rt::DisplayObject* scrollBar() const { return scrollBar_.get(); }

private:
    void OnDown(rt::MouseEvent& event);
    void OnMove(rt::MouseEvent& event);
    void OnUp(rt::MouseEvent& event);
    void OnOut(rt::MouseEvent& event);
    double pointerOnBar(const rt::MouseEvent& event) const;
    // Clamps `posX`, places the knob and gives the fraction of the bar.
    double placeKnob();

    Main* main_ = nullptr;
    rt::DisplayObjectPtr scrollPoint_;
    rt::DisplayObjectPtr scrollBar_;
    rt::DisplayObjectPtr fill_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tovemarsh

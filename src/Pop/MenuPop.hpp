// The menu of the stage map and the game scene: the music and effect volume
// sliders, a close button, and in the game scene a button back to the map.
// The sliders apply the volume while they are dragged; opening the menu
// shows and applies the saved volumes again.
#pragma once

#include <memory>

#include "Pop/BasePop.hpp"

namespace tovemarsh {

class SoundScroller;

class MenuPop : public BasePop {
public:
    static constexpr const char* CLASS_NAME = "MenuPop";
    static constexpr const char* SYMBOL = "MenuPop";
    // Bits for the owner.
    static constexpr int BIT_CLOSE = 1;    // close button or background tap
    static constexpr int BIT_DECISION = 2; // back to the stage map
    static constexpr const char* BGM_LABEL = "BGM";
    static constexpr const char* SE_LABEL = "SE";

    MenuPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);
    ~MenuPop() override;

    void Open() override;
    void Close() override;
    void play_loop() override;
    void LoadSoundData();

    SoundScroller* bgmScroll() const { return bgmScroll_.get(); }
    SoundScroller* seScroll() const { return seScroll_.get(); }
    ButtonBase* closeButton() const { return closeButton_.get(); }
    ButtonBase* decisionButton() const { return decisionButton_.get(); }

private:
    void stepSlider(SoundScroller& slider, void (SoundScroller::*apply)());

    std::shared_ptr<ButtonBase> closeButton_;
    std::shared_ptr<ButtonBase> decisionButton_;
    std::shared_ptr<SoundScroller> bgmScroll_;
    std::shared_ptr<SoundScroller> seScroll_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Binds the classes of the menu, its sliders and the no-video notice, so
// that a scene whose art places them builds them as their classes.
void bindMenuPopClasses(rt::Library& library);

} // namespace tovemarsh

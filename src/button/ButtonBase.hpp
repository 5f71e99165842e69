// The base of every button of the game screens: a clip drawn in the editor
// whose `_hitArea` child takes the pointer and whose `_frame` child shrinks
// while it is pressed. Its pointer handlers only set bits in `onButtonFlag`;
// the owner steps the button once a frame, takes bit 2 as the click and sets
// the bits back to 0.
#pragma once

#include <memory>
#include <string>

#include "runtime/events.hpp"
#include "runtime/library.hpp"
#include "runtime/movieclip.hpp"

namespace tovemarsh {

class Main;
class MyClickManager;

class ButtonBase : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "ButtonBase";
    // Bits of `onButtonFlag`.
    static constexpr int BIT_DOWN = 1;  // pressed
    static constexpr int BIT_CLICK = 2; // released on the button after a press
    static constexpr int BIT_OUT = 4;   // the pointer left the button while pressed
    // The scale of `frame` while the button is held down.
    static constexpr double PRESS_SCALE = 0.8;
    static constexpr const char* CLICK_SOUND = "SE_UI1";
    // The editor children of every derived button.
    static constexpr const char* HIT_NAME = "_hitArea";
    static constexpr const char* FRAME_NAME = "_frame";

    // A button with neither hit nor frame: a derived button binds them.
    ButtonBase();
    ButtonBase(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);
    ~ButtonBase() override;

    // Once a frame, by the owner: the press feedback and the click sound of
    // the bits that came in since the last step. The bits stay as they are.
    virtual void play_loop();
    virtual void OnScale();
    virtual void OffScale();
    virtual void PlayOffSound();
    // The owner's switch of the pointer input; a locked button ignores it.
    virtual void SetButtonEnable(bool flag);
    // The lock: false keeps the hit clip off whatever the owner switches.
    virtual void SetHitEnable(bool flag);

    Main* main = nullptr;
    rt::DisplayObjectPtr hit;
    rt::DisplayObjectPtr frame;
    int onButtonFlag = 0;
    bool hitFlag = true;

protected:
    // Registers the press, release and roll-out handlers of `hit` with the
    // click manager. Derived buttons set `hit` and `frame` first.
    virtual void SetButtonData();
    // Sets `hit` and `frame` to the editor children `_hitArea` and `_frame`;
    // a button that lacks them is logged and takes no input.
    void findEditorChildren();

    virtual void OnButton(rt::MouseEvent& event);
    virtual void OffButton(rt::MouseEvent& event);
    virtual void OutButton(rt::MouseEvent& event);

    // Plays an effect by name through the application's sound object.
    void playEffect(const std::string& effect) const;

private:
    MyClickManager* clickManager() const;
    static void setPointerInput(rt::DisplayObject* target, bool flag);

    // Lets the deferred pointer handlers know that the button is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tovemarsh

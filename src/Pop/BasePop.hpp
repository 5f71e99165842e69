// The base of every pop-up of the game screens: a clip drawn in the editor
// that is hidden until its owner opens it, plays its opening and closing
// between the frame labels "fadeInStart" - "fadeInEnd" and "fadeOutStart" -
// "fadeOutEnd" of its own timeline, and keeps its buttons and tap clips deaf
// from `Open` until the opening has ended, and from `Close` on. Its pointer
// handlers and its frame step only set bits in `onButtonFlag`, which the
// owner reads once a frame and sets back to 0.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/events.hpp"
#include "runtime/library.hpp"
#include "runtime/movieclip.hpp"

namespace tovemarsh {

class ButtonBase;
class Main;

class BasePop : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "BasePop";
    static constexpr const char* LABEL_FADE_IN_START = "fadeInStart";
    static constexpr const char* LABEL_FADE_IN_END = "fadeInEnd";
    static constexpr const char* LABEL_FADE_OUT_START = "fadeOutStart";
    static constexpr const char* LABEL_FADE_OUT_END = "fadeOutEnd";
    // The editor child that holds a pop-up's panel and buttons.
    static constexpr const char* FRAME_NAME = "_frame";

    BasePop();
    BasePop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);
    ~BasePop() override;

    virtual void Open();
    // Once a frame, by the owner, while an animation may be under way.
    virtual void play_loop();
    // Only on a shown pop-up: the owners know whether it is.
    virtual void Close();
    virtual void SetButtonFlag(bool flag);
    virtual bool IsAnim() const { return animFlag; }

    Main* main = nullptr;
    int onButtonFlag = 0;
    // The inner frame; a pop-up without one opens and closes at once.
    std::shared_ptr<rt::MovieClip> frame;
    bool animFlag = false;
    // Plain clips (as a rule the background) switched with the buttons.
    std::vector<rt::DisplayObjectPtr> mcs;
    std::vector<std::shared_ptr<ButtonBase>> buttons;

protected:
    // The stop frames of a card drawn to the common plan: it waits on
    // `wait`, rests open on `opened`, and hides itself on `hidden`.
    void stopAtFrames(int wait, int opened, int hidden);
    virtual void OpenAnim();
    virtual void Opened();
    virtual void CloseAnim();
    virtual void Closed();

    // Helpers for derived pop-ups built from the editor's art: the inner
    // frame, a button of it and a plain clip of it (or of the pop-up) by
    // instance name, each added to the lists switched by `SetButtonFlag`.
    // A missing child is logged and gives null.
    std::shared_ptr<rt::MovieClip> findFrame();
    template <class T = ButtonBase> std::shared_ptr<T> addButton(const std::string& instanceName) {
        auto found = std::dynamic_pointer_cast<T>(findPart(instanceName));
        if (found)
            buttons.push_back(found);
        else
            missing(instanceName);
        return found;
    }
    rt::DisplayObjectPtr addClip(const std::string& instanceName);

private:
    // A child of the inner frame, else of the pop-up itself.
    rt::DisplayObjectPtr findPart(const std::string& instanceName) const;
    void missing(const std::string& instanceName) const;

    // Keeps the pop-up hidden when the timeline that places it writes its
    // visibility, until it is first opened.
    rt::Subscription hideWhenPlaced_;
    bool opened_ = false;
};

} // namespace tovemarsh

// One entry of the click manager: a registered display object with its
// handlers, its pressed state, its press and resting lightness, and the
// listeners it keeps on the object. The manager owns its entries; game code
// talks to the manager, never to an entry.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "runtime/events.hpp"

namespace rt {
class DisplayObject;
class MovieClip;
class Player;
} // namespace rt

namespace tovemarsh {

class MyClickManager;

class MyClick {
public:
    using Handler = std::function<void(rt::MouseEvent&)>;

    // The listeners an entry can keep on its object; each at most once.
    enum ListenerBit : unsigned {
        LISTEN_PRESS = 1u << 0,
        LISTEN_RELEASE = 1u << 1,
        LISTEN_PLAIN_RELEASE = 1u << 2,
        LISTEN_ROLL_OUT = 1u << 3,
        LISTEN_ROLL_OVER = 1u << 4,
    };
    // Frames a clip shows in frame-switching mode.
    static constexpr int FRAME_UP = 1;
    static constexpr int FRAME_DOWN = 2;

    MyClick(MyClickManager& manager, std::shared_ptr<rt::DisplayObject> obj);
    ~MyClick();
    MyClick(const MyClick&) = delete;
    MyClick& operator=(const MyClick&) = delete;

    const std::shared_ptr<rt::DisplayObject> obj;

    int down_flg = 0;
    double meido = 0;
    double defMeido = 0;
    bool clickFlg = true;
    int downEventFlg = 0;
    int downFrameNextFlg = 0;
    int key = 0;
    int key_sub = 0;
    bool meido_change_ng = false;

    bool func1Flg = false;
    bool func2Flg = false;
    bool func3Flg = false;
    bool func4Flg = false;
    bool func5Flg = false;
    void setFunc1(Handler f);
    void setFunc2(Handler f);
    void setFunc3(Handler f);
    void setFunc4(Handler f);
    void setFunc5(Handler f);

    // Attaches the listeners named by `bits` that are not attached yet.
    void listen(unsigned bits);
    // Makes the move poll (a frame source that is never shown).
    void makeMovePoll();
    void stopMovePoll();
    bool movePollRunning() const { return poll_.active(); }

    // Replaces the colour transform for a lightness (-1 black .. 1 white).
    void meidoChange(double lightness);
    // Ends a press without calling anything.
    void cancelPress();
    // Drops handlers, poll and listeners; the object's look stays as it is.
    void clear();

    // The press event of the last press and the stage pointer at it.
    std::optional<rt::MouseEvent> back_e;
    int back_eX = 0;
    int back_eY = 0;

private:
    void onPress(rt::Event& e);
    void onRelease(rt::Event& e);
    void onPlainRelease(rt::Event& e);
    void onRollOut(rt::Event& e);
    void onRollOver(rt::Event& e);
    void onPollFrame();
    void showFrame(int frame);
    void endPress();

    MyClickManager& manager_;
    Handler func1_, func2_, func3_, func4_, func5_;
    unsigned listening_ = 0;
    rt::Subscription press_, release_, plainRelease_, rollOut_, rollOver_;
    std::unique_ptr<rt::EventDispatcher> movePoll_;
    rt::Subscription poll_;
};

} // namespace tovemarsh

// The registry of pointer handlers per display object. A caller registers an
// object with the handlers it wants (tap, press, release, press and release,
// move, roll-out, roll-over); the registry keeps one entry per object,
// listens to the object's pointer events, tracks whether it is pressed,
// changes its lightness while pressed, and calls each handler 1 ms after the
// event with that event, once the event's dispatch is over. A handler whose
// object has been destroyed by then is not called; one whose entry was only
// removed still is.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "runtime/display.hpp"
#include "runtime/events.hpp"
#include "system/MyClick.hpp"

namespace rt {
class Player;
class Stage;
} // namespace rt

namespace tovemarsh {

class MyClickManager {
public:
    using Handler = MyClick::Handler;
    using ObjPtr = std::shared_ptr<rt::DisplayObject>;

    // Handlers run this long after their event.
    static constexpr double CALL_DELAY_MS = 1;

    explicit MyClickManager(double commonDownMeido = 0);
    ~MyClickManager();
    MyClickManager(const MyClickManager&) = delete;
    MyClickManager& operator=(const MyClickManager&) = delete;

    // The manager that was built last and still lives (the application's),
    // for the few parts of the pointer module that are not handed one.
    static MyClickManager* instance();
    // Expires when this manager is destroyed, so that a holder that may
    // outlive it (a scroll bar torn down with its scene) can tell.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

    const double commonDownMeido;

    // Registrations. A filled slot is never overwritten: a registration that
    // finds its slot taken is ignored (see the header of each).
    void addEventListener(const ObjPtr& obj, Handler func);  // tap
    void addEventListener2(const ObjPtr& obj, Handler func); // tap on a two-frame clip
    void addEventListenerDown(const ObjPtr& obj, Handler func);
    void addEventListenerUP(const ObjPtr& obj, Handler func); // every release over the object
    void addEventListenerDownUp(const ObjPtr& obj, Handler func1, Handler func2);
    void addEventListenerMove(const ObjPtr& obj, Handler func);
    void addEventListenerOut(const ObjPtr& obj, Handler func);
    void addEventListenerOver(const ObjPtr& obj, Handler func);

    // Settings and queries; an object without an entry is left alone.
    void setDownMeido(const rt::DisplayObject* obj, double lightness);
    void setDefaultMeido(const rt::DisplayObject* obj, double lightness);
    void setClickFlg(const rt::DisplayObject* obj, bool flag);
    bool getClickFlg(const rt::DisplayObject* obj) const;
    void setKey(const ObjPtr& obj, int key);
    void setKeySUB(const ObjPtr& obj, int key);
    int getKey(const rt::Event& event) const;
    int getKeySUB(const rt::Event& event) const;
    bool hitCheck(const rt::DisplayObject* obj) const;
    bool is_down(const rt::DisplayObject* obj) const;
    ObjPtr searchUpErrorMC() const;
    bool downCancel(const rt::DisplayObject* obj);
    void moveTimerStopAll();

    // Removal.
    void removeEventListener(const rt::DisplayObject* obj);
    void removeEventListenerAll(const rt::DisplayObject* target);

    // For the entries: the pointer's stage position, and a deferred call.
    rt::Point pointer() const;
    void callLater(const MyClick& entry, const Handler& handler, const rt::MouseEvent& event);
    rt::Player* player() const { return player_; }
    std::size_t size() const { return myClickArr.size(); }

private:
    std::shared_ptr<const void> lifetime_ = std::make_shared<int>(0);
    MyClick* find(const rt::DisplayObject* obj) const;
    MyClick& take(const ObjPtr& obj);
    // Whether the pointer lies on the object's drawn shape, on the display.
    bool pointerOn(const rt::DisplayObject& obj) const;
    void registerTap(const ObjPtr& obj, Handler func);

    std::vector<std::unique_ptr<MyClick>> myClickArr;
    rt::Player* player_;
    std::uint64_t nextCall_ = 1;
    std::map<std::uint64_t, rt::Subscription> pending_;
};

} // namespace tovemarsh

// Events of the display runtime and the dispatcher that display objects,
// timers and sound channels share. A listener is held by the Subscription that
// adding it returns: dropping the subscription removes the listener, so an
// owner that dies cannot be called back. A listener may add or remove
// listeners, or destroy display objects, while an event is being dispatched.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "geom.hpp"

namespace rt {

class DisplayObject;

enum class EventType {
    // Pointer (primary touch or mouse). Press, release, click and move bubble;
    // roll-over and roll-out go to each object entered or left, without bubbling.
    MouseDown,
    MouseUp,
    Click,
    MouseMove,
    RollOver,
    RollOut,
    MouseLeave, // the pointer left the window; sent to the stage only
    // Frames, once per frame to every listener (see Player for the order).
    EnterFrame,
    // Tree changes.
    Added,
    Removed,
    AddedToStage,
    RemovedFromStage,
    // Life cycle, sent to the stage.
    Activate,
    Deactivate,
    Exiting,
    // Timers, sound channels, loaders.
    Timer,
    TimerComplete,
    SoundComplete,
    Complete,
    IoError,
    // Text input.
    Change,
    // Web views: the location is about to change (cancellable), and has changed.
    LocationChanging,
    LocationChange,
    // The display was resized (screen size or scale changed).
    Resize,
};

struct Event {
    explicit Event(EventType t, bool bubbling = false)
        : type(t)
        , bubbles(bubbling) {}
    virtual ~Event() = default;

    EventType type;
    bool bubbles;
    // The innermost object hit, and the object whose listener runs now.
    // Both are empty for events that no display object receives.
    std::weak_ptr<DisplayObject> target;
    std::weak_ptr<DisplayObject> currentTarget;

    void stopPropagation() { propagationStopped = true; }
    bool propagationStopped = false;
};

// A pointer event. The local point is in the target's coordinates; the stage
// point is worked out from it, so moving the local point moves the stage point.
struct MouseEvent : Event {
    MouseEvent(EventType t, Point local, bool bubbling = true)
        : Event(t, bubbling)
        , localX(local.x)
        , localY(local.y) {}

    double localX;
    double localY;
    bool buttonDown = false;

    double stageX() const;
    double stageY() const;
};

struct TextEvent : Event {
    TextEvent(EventType t, std::string typed)
        : Event(t)
        , text(std::move(typed)) {}
    std::string text;
};

using Listener = std::function<void(Event&)>;

// Removes its listener when destroyed or reset. Move-only.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel)
        : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& o) noexcept
        : cancel_(std::move(o.cancel_)) {
        o.cancel_ = nullptr;
    }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            reset();
            cancel_ = std::move(o.cancel_);
            o.cancel_ = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset() {
        if (cancel_) {
            auto c = std::move(cancel_);
            cancel_ = nullptr;
            c();
        }
    }
    bool active() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

class EventDispatcher;

// The dispatchers that listen for EnterFrame, in the order in which they began
// to. The player owns one and sends the frame event to each member once per
// frame, whether or not the member is on the display.
class FrameBroadcast {
public:
    struct Member {
        EventDispatcher* dispatcher = nullptr;
        std::weak_ptr<bool> alive;
        int listeners = 0;
        bool gone = false;
    };
    std::shared_ptr<Member> join(EventDispatcher* dispatcher, std::weak_ptr<bool> alive);
    // Sends a fresh EnterFrame to every member present when the call began.
    void send();
    std::size_t size() const { return members_.size(); }
    // The broadcast of the current player, if there is one.
    static FrameBroadcast* current();

private:
    std::vector<std::shared_ptr<Member>> members_;
};

// Holds listeners by type. Safe against changes during dispatch: a listener
// removed meanwhile is not called, one added meanwhile waits for the next event.
class EventDispatcher {
public:
    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    [[nodiscard]] Subscription on(EventType type, Listener listener);
    bool hasListener(EventType type) const;
    // Calls this object's own listeners for the event (no bubbling).
    void dispatchHere(Event& event);

private:
    struct Entry {
        std::uint64_t id;
        EventType type;
        std::shared_ptr<Listener> fn;
    };
    void remove(std::uint64_t id);
    std::vector<Entry> listeners_;
    std::uint64_t nextId_ = 1;
    std::shared_ptr<bool> alive_;
    std::shared_ptr<FrameBroadcast::Member> frameMember_;
};

} // namespace rt

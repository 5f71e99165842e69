// The event dispatcher and the frame broadcast. Both take a snapshot before
// calling out, and check before each call that the listener and its owner are
// still there, so that any listener may change or destroy what it likes.
#include "events.hpp"

#include "display.hpp"
#include "log.hpp"

namespace rt {

// Worked out at each call from the target's present transform, so the answer can change while the
// event is handled. Once the target is destroyed, the local value is returned unconverted.
double MouseEvent::stageX() const {
    if (auto t = target.lock()) return t->localToGlobal({localX, localY}).x;
    return localX;
}

double MouseEvent::stageY() const {
    if (auto t = target.lock()) return t->localToGlobal({localX, localY}).y;
    return localY;
}

EventDispatcher::EventDispatcher()
    : alive_(std::make_shared<bool>(true)) {}

// The broadcast's list, and perhaps a snapshot that send() is walking, still share this record.
// The flag makes both pass over it before they touch the dead dispatcher.
EventDispatcher::~EventDispatcher() {
    if (frameMember_) frameMember_->gone = true;
}

Subscription EventDispatcher::on(EventType type, Listener listener) {
    const std::uint64_t id = nextId_++;
    // Held by shared pointer so that dispatchHere's snapshot keeps a function alive while it runs,
    // even if it removes itself.
    listeners_.push_back({id, type, std::make_shared<Listener>(std::move(listener))});
    if (type == EventType::EnterFrame) {
        // A dispatcher joins once, however many frame listeners it has; the record counts them.
        if (!frameMember_ || frameMember_->gone) {
            frameMember_.reset();
            if (FrameBroadcast* b = FrameBroadcast::current())
                frameMember_ = b->join(this, alive_);
            else
                logWarning("a frame listener was added while no player runs; it will not be called");
        }
        if (frameMember_) ++frameMember_->listeners;
    }
    // The subscription may outlive the dispatcher, and `this` may be used only while the token
    // lives.
    std::weak_ptr<bool> alive = alive_;
    return Subscription([this, alive, id] {
        if (!alive.expired()) remove(id);
    });
}

void EventDispatcher::remove(std::uint64_t id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        if (it->id != id) continue;
        // Only the last frame listener gives up the membership: with two, the first removal takes
        // the count from 2 to 1 and the record stays.
        if (it->type == EventType::EnterFrame && frameMember_ && --frameMember_->listeners <= 0) {
            frameMember_->gone = true;
            frameMember_.reset();
        }
        listeners_.erase(it);
        return;
    }
}

bool EventDispatcher::hasListener(EventType type) const {
    for (const Entry& e : listeners_)
        if (e.type == type) return true;
    return false;
}

// propagationStopped is not looked at here, so it does not keep this object's remaining listeners
// from running.
void EventDispatcher::dispatchHere(Event& event) {
    // Most objects have no listener for most events: no snapshot then.
    std::size_t count = 0;
    for (const Entry& e : listeners_)
        if (e.type == event.type) ++count;
    if (count == 0) return;
    std::vector<std::pair<std::uint64_t, std::shared_ptr<Listener>>> snapshot;
    snapshot.reserve(count);
    for (const Entry& e : listeners_)
        if (e.type == event.type) snapshot.emplace_back(e.id, e.fn);
    const std::weak_ptr<bool> alive = alive_;
    for (const auto& [id, fn] : snapshot) {
        if (alive.expired()) return; // a listener destroyed this dispatcher
        // Looked up by id because a listener may have changed the vector, which invalidates
        // iterators and indexes. Ids are not reused.
        const bool stillThere = std::any_of(listeners_.begin(), listeners_.end(),
                                            [id = id](const Entry& e) { return e.id == id; });
        if (stillThere) (*fn)(event);
    }
}

std::shared_ptr<FrameBroadcast::Member> FrameBroadcast::join(EventDispatcher* dispatcher,
                                                             std::weak_ptr<bool> alive) {
    auto m = std::make_shared<Member>();
    m->dispatcher = dispatcher;
    m->alive = std::move(alive);
    members_.push_back(m);
    return m;
}

// A dispatcher that joins during the loop changes members_, not the snapshot, and so waits for the
// next frame.
void FrameBroadcast::send() {
    std::erase_if(members_, [](const std::shared_ptr<Member>& m) { return m->gone || m->alive.expired(); });
    const std::vector<std::shared_ptr<Member>> snapshot = members_;
    for (const auto& m : snapshot) {
        if (m->gone || m->alive.expired()) continue;
        // A display object is held for the length of its own dispatch.
        auto* object = dynamic_cast<DisplayObject*>(m->dispatcher);
        // Without this reference, a listener that drops the last owner would destroy the object in
        // the middle of its own dispatch.
        DisplayObjectPtr hold = object ? object->weak_from_this().lock() : nullptr;
        Event e(EventType::EnterFrame);
        if (object) {
            e.target = object->weak_from_this();
            e.currentTarget = e.target;
        }
        m->dispatcher->dispatchHere(e);
    }
}

} // namespace rt

#include "events.hpp"

#include "display.hpp"

namespace rt {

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
EventDispatcher::~EventDispatcher() = default;

Subscription EventDispatcher::on(EventType type, Listener listener) {
    const std::uint64_t id = nextId_++;
    listeners_.push_back({id, type, std::make_shared<Listener>(std::move(listener))});
    std::weak_ptr<bool> alive = alive_;
    return Subscription([this, alive, id] {
        if (alive.expired()) return;
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    });
}

bool EventDispatcher::hasListener(EventType type) const {
    for (const Entry& e : listeners_)
        if (e.type == type) return true;
    return false;
}

void EventDispatcher::dispatchHere(Event& event) {
    std::vector<Entry> snapshot;
    for (const Entry& e : listeners_)
        if (e.type == event.type) snapshot.push_back(e);
    std::weak_ptr<bool> alive = alive_;
    for (const Entry& e : snapshot) {
        if (alive.expired()) return;
        (*e.fn)(event);
    }
}

} // namespace rt

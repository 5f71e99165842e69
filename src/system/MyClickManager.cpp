/*
 * Keeps one entry per registered display object and runs the handlers of those entries shortly
 * after their events. Registrations find or make the entry, fill a free handler slot and attach
 * the listeners it needs; the entry then tracks the press itself and comes back here for the
 * pointer position and for callLater. Waiting calls are kept in pending_ apart from the entries,
 * so removing an entry does not cancel them, but destroying the manager does. Objects are matched
 * by address, in a plain search through the list.
 */
#include "system/MyClickManager.hpp"

#include <algorithm>

#include "runtime/movieclip.hpp"
#include "runtime/player.hpp"

namespace tovemarsh {

namespace {

MyClickManager*& latest() {
    static MyClickManager* manager = nullptr;
    return manager;
}

// Counts the object itself as inside, so removing a subtree also removes the entry of its root.
bool insideOf(const rt::DisplayObject& obj, const rt::DisplayObject& target) {
    for (const rt::DisplayObject* o = &obj; o; o = o->parent())
        if (o == &target) return true;
    return false;
}

} // namespace

MyClickManager::MyClickManager(double lightness)
    : commonDownMeido(lightness)
    , player_(rt::currentPlayer()) {
    latest() = this;
}

MyClickManager::~MyClickManager() {
    // Waiting calls hold a pointer to this manager, so they are dropped before anything else goes.
    pending_.clear();
    for (auto& entry : myClickArr)
        entry->clear();
    // When a newer manager has taken over, destroying this one must leave that one in place.
    if (latest() == this) latest() = nullptr;
}

MyClickManager* MyClickManager::instance() {
    return latest();
}

// ---------------------------------------------------------------------------
// Registration

MyClick* MyClickManager::find(const rt::DisplayObject* obj) const {
    if (!obj) return nullptr;
    for (const auto& entry : myClickArr)
        if (entry->obj.get() == obj) return entry.get();
    return nullptr;
}

// The object must not be null. Entries live on the heap, so the returned reference and the
// pointers held by their listeners stay valid when the list grows.
MyClick& MyClickManager::take(const ObjPtr& obj) {
    if (MyClick* entry = find(obj.get())) return *entry;
    myClickArr.push_back(std::make_unique<MyClick>(*this, obj));
    return *myClickArr.back();
}

void MyClickManager::registerTap(const ObjPtr& obj, Handler func) {
    MyClick& entry = take(obj);
    // Set before the slot check, so even an ignored repeat puts the press lightness back to the
    // common one; setDownMeido has to come after registering.
    entry.meido = commonDownMeido;
    if (entry.func1Flg || entry.func2Flg) return;
    entry.setFunc2(std::move(func));
    entry.downEventFlg = 0;
    entry.listen(MyClick::LISTEN_PRESS | MyClick::LISTEN_RELEASE | MyClick::LISTEN_ROLL_OUT);
}

void MyClickManager::addEventListener(const ObjPtr& obj, Handler func) {
    if (obj) registerTap(obj, std::move(func));
}

void MyClickManager::addEventListener2(const ObjPtr& obj, Handler func) {
    if (!obj) return;
    registerTap(obj, std::move(func));
    // Finds the entry registerTap just used. Frame switching is turned on even if the tap handler
    // itself was ignored.
    MyClick& entry = take(obj);
    entry.downFrameNextFlg = 1;
    if (auto* clip = dynamic_cast<rt::MovieClip*>(obj.get())) clip->gotoAndStop(MyClick::FRAME_UP);
}

void MyClickManager::addEventListenerDown(const ObjPtr& obj, Handler func) {
    if (!obj) return;
    MyClick& entry = take(obj);
    entry.meido = commonDownMeido;
    if (entry.func1Flg || entry.func2Flg) return;
    entry.setFunc1(std::move(func));
    entry.downEventFlg = 1;
    // Release and roll-out are needed although only the press calls func: they end the pressed
    // state and restore the look.
    entry.listen(MyClick::LISTEN_PRESS | MyClick::LISTEN_RELEASE | MyClick::LISTEN_ROLL_OUT);
}

void MyClickManager::addEventListenerUP(const ObjPtr& obj, Handler func) {
    if (!obj) return;
    MyClick& entry = take(obj);
    if (entry.func2Flg) return;
    entry.setFunc2(std::move(func));
    // No press listener: this registration alone gives no tint, and its handler runs even when the
    // press began elsewhere.
    entry.listen(MyClick::LISTEN_PLAIN_RELEASE | MyClick::LISTEN_ROLL_OUT);
}

void MyClickManager::addEventListenerDownUp(const ObjPtr& obj, Handler func1, Handler func2) {
    if (!obj) return;
    MyClick& entry = take(obj);
    entry.meido = commonDownMeido;
    if (entry.func1Flg || entry.func2Flg) return;
    entry.setFunc1(std::move(func1));
    entry.setFunc2(std::move(func2));
    entry.downEventFlg = 1;
    entry.listen(MyClick::LISTEN_PRESS | MyClick::LISTEN_RELEASE | MyClick::LISTEN_ROLL_OUT);
}

void MyClickManager::addEventListenerMove(const ObjPtr& obj, Handler func) {
    if (!obj) return;
    MyClick& entry = take(obj);
    if (entry.func3Flg) return;
    entry.setFunc3(std::move(func));
    entry.makeMovePoll();
    // From here on the entry keeps its colours, both for presses and for setDefaultMeido.
    entry.meido_change_ng = true;
    entry.listen(MyClick::LISTEN_PRESS | MyClick::LISTEN_RELEASE | MyClick::LISTEN_ROLL_OUT);
}

void MyClickManager::addEventListenerOut(const ObjPtr& obj, Handler func) {
    if (!obj) return;
    MyClick& entry = take(obj);
    if (entry.func4Flg) return;
    entry.setFunc4(std::move(func));
    // onRollOut calls func only for a pressed entry that has a press or release handler, so the
    // same object also needs a registration such as addEventListener.
    entry.listen(MyClick::LISTEN_ROLL_OUT);
}

void MyClickManager::addEventListenerOver(const ObjPtr& obj, Handler func) {
    if (!obj) return;
    MyClick& entry = take(obj);
    if (entry.func5Flg) return;
    entry.setFunc5(std::move(func));
    entry.listen(MyClick::LISTEN_ROLL_OVER);
}

// ---------------------------------------------------------------------------
// Settings and queries

void MyClickManager::setDownMeido(const rt::DisplayObject* obj, double lightness) {
    if (MyClick* entry = find(obj)) entry->meido = lightness;
}

void MyClickManager::setDefaultMeido(const rt::DisplayObject* obj, double lightness) {
    if (MyClick* entry = find(obj)) {
        entry->defMeido = lightness;
        entry->meidoChange(lightness);
    }
}

void MyClickManager::setClickFlg(const rt::DisplayObject* obj, bool flag) {
    if (MyClick* entry = find(obj)) entry->clickFlg = flag;
}

bool MyClickManager::getClickFlg(const rt::DisplayObject* obj) const {
    const MyClick* entry = find(obj);
    return entry && entry->clickFlg;
}

void MyClickManager::setKey(const ObjPtr& obj, int key) {
    // Makes an entry when there is none, so hitCheck becomes true even for an object without
    // handlers.
    if (obj) take(obj).key = key;
}

void MyClickManager::setKeySUB(const ObjPtr& obj, int key) {
    if (obj) take(obj).key_sub = key;
}

int MyClickManager::getKey(const rt::Event& event) const {
    // Only the event's target itself is looked up, not its parents. A destroyed target, an
    // unregistered one and a key left unset all give 0.
    const MyClick* entry = find(event.target.lock().get());
    return entry ? entry->key : 0;
}

int MyClickManager::getKeySUB(const rt::Event& event) const {
    const MyClick* entry = find(event.target.lock().get());
    return entry ? entry->key_sub : 0;
}

bool MyClickManager::hitCheck(const rt::DisplayObject* obj) const {
    return find(obj) != nullptr;
}

rt::Point MyClickManager::pointer() const {
    if (!player_) return {};
    return {player_->stage().mouseX(), player_->stage().mouseY()};
}

bool MyClickManager::pointerOn(const rt::DisplayObject& obj) const {
    const rt::Point p = pointer();
    return obj.onStage() && obj.hitTestPoint(p.x, p.y, true);
}

bool MyClickManager::is_down(const rt::DisplayObject* obj) const {
    const MyClick* entry = find(obj);
    return entry && entry->down_flg && pointerOn(*entry->obj);
}

MyClickManager::ObjPtr MyClickManager::searchUpErrorMC() const {
    // Gives the first entry, in registration order, that still counts as pressed although the
    // pointer is no longer on its shape.
    for (const auto& entry : myClickArr)
        if (entry->down_flg && !pointerOn(*entry->obj)) return entry->obj;
    return nullptr;
}

bool MyClickManager::downCancel(const rt::DisplayObject* obj) {
    MyClick* entry = find(obj);
    if (!entry || !entry->down_flg) return false;
    entry->cancelPress();
    return true;
}

void MyClickManager::moveTimerStopAll() {
    for (auto& entry : myClickArr)
        entry->stopMovePoll();
}

// ---------------------------------------------------------------------------
// Removal

void MyClickManager::removeEventListener(const rt::DisplayObject* obj) {
    auto it = std::find_if(myClickArr.begin(), myClickArr.end(),
                           [obj](const std::unique_ptr<MyClick>& e) { return e->obj.get() == obj; });
    if (it == myClickArr.end()) return;
    // Taken out of the list before it is cleared, so that nothing it lets go
    // of can find it half-removed.
    std::unique_ptr<MyClick> entry = std::move(*it);
    myClickArr.erase(it);
    entry->clear();
}

void MyClickManager::removeEventListenerAll(const rt::DisplayObject* target) {
    if (!target) return;
    // Entries are cleared once the list has shrunk, when find() no longer sees them. Parents are
    // followed as they are now: an object already taken out of the target keeps its entry.
    std::vector<std::unique_ptr<MyClick>> removed;
    std::erase_if(myClickArr, [&](std::unique_ptr<MyClick>& e) {
        if (!insideOf(*e->obj, *target)) return false;
        removed.push_back(std::move(e));
        return true;
    });
    for (auto& entry : removed)
        entry->clear();
}

// ---------------------------------------------------------------------------
// Deferred calls

void MyClickManager::callLater(const MyClick& entry, const Handler& handler, const rt::MouseEvent& event) {
    if (!player_ || !handler) return;
    // The id lets the call drop its own record when it runs. Handler and event are copied, so
    // clearing the entry in the meantime does not disturb them.
    const std::uint64_t id = nextCall_++;
    // Held weakly, so a waiting call does not keep the object alive.
    std::weak_ptr<rt::DisplayObject> owner = entry.obj;
    pending_[id] =
        player_->callLater(CALL_DELAY_MS, [this, id, owner, handler, ev = rt::MouseEvent(event)]() mutable {
            pending_.erase(id);
            // An object destroyed meanwhile takes its handler with it; one whose
            // entry was only removed still gets the call it was promised.
            if (owner.expired()) return;
            handler(ev);
        });
}

} // namespace tovemarsh

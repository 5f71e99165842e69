// The player: timers, the frame loop, pointer dispatch and redraw tracking.
// The order of work within a frame is set out in player.hpp.
#include "player.hpp"

#include <algorithm>
#include <limits>
#include <map>

#include "log.hpp"
#include "movieclip.hpp"
#include "render.hpp"
#include "text.hpp"

namespace rt {

namespace {

thread_local Player* g_current = nullptr;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kMaxFrameRate = 1000;
constexpr double kMinTimerDelayMs = 1;
constexpr int kMaxScriptRounds = 16;
// Calls that keep scheduling calls for the present moment would never let
// advance() return; past this many in one call, the rest wait for the next.
constexpr int kMaxCallsPerAdvance = 10'000;
// Frame times are sums of a fraction of a millisecond; a frame counts as due
// a hair early so that a clock stepped by exactly one frame never misses it.
constexpr double kTimeSlackMs = 1e-6;

// One-shot calls by time. Timers and callLater share it; an entry is cancelled
// by erasing it, so a cancelled call never runs.
struct Scheduler {
    using Key = std::pair<double, std::uint64_t>;
    std::map<Key, std::function<void()>> queue;
    std::uint64_t nextSeq = 1;

    Key add(double due, std::function<void()> fn) {
        const Key k{due, nextSeq++};
        queue.emplace(k, std::move(fn));
        return k;
    }
    void cancel(const Key& k) { queue.erase(k); }
    double nextDue() const { return queue.empty() ? kInfinity : queue.begin()->first.first; }
};

template <class F> void forEachClipOnStage(DisplayObjectContainer& root, F&& f) {
    std::vector<DisplayObject*> stack{&root};
    while (!stack.empty()) {
        DisplayObject* o = stack.back();
        stack.pop_back();
        if (auto* clip = dynamic_cast<MovieClip*>(o)) f(*clip);
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(o)) {
            const auto& kids = c->children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it)
                stack.push_back(it->get());
        }
    }
}

// The clips on the display, parents first, held for the length of a step.
std::vector<std::shared_ptr<MovieClip>> clipsOnStage(DisplayObjectContainer& root) {
    std::vector<std::shared_ptr<MovieClip>> out;
    forEachClipOnStage(root, [&](MovieClip& c) {
        if (auto sp = std::static_pointer_cast<MovieClip>(c.weak_from_this().lock()))
            out.push_back(std::move(sp));
    });
    return out;
}

std::vector<DisplayObjectPtr> chainOf(const DisplayObjectPtr& target, const DisplayObject* stage) {
    std::vector<DisplayObjectPtr> chain;
    for (DisplayObject* o = target.get(); o && o != stage; o = o->parent())
        if (auto sp = o->weak_from_this().lock()) chain.push_back(std::move(sp));
    return chain;
}

void sendRoll(const DisplayObjectPtr& o, EventType type, Point stagePos) {
    MouseEvent e(type, o->globalToLocal(stagePos), false);
    o->dispatchEvent(e);
}

} // namespace

// ---------------------------------------------------------------------------

struct Player::Impl {
    std::shared_ptr<Scheduler> scheduler = std::make_shared<Scheduler>();
    FrameBroadcast frames;

    double designWidth = 640, designHeight = 1120;
    double fps = 24;
    double frameBase = 0;     // time at which frame counting restarted
    long long frameIndex = 0; // frames since frameBase
    int framesRun = 0;
    double startMs = 0;

    int screenW = 640, screenH = 1120;
    double scale = 1, offsetX = 0, offsetY = 0;

    Point pointer;
    bool pointerOver = false;
    bool pointerKnown = false;
    bool buttonDown = false;
    bool touch = false;
    std::weak_ptr<DisplayObject> pressTarget;
    std::vector<std::weak_ptr<DisplayObject>> hovered; // innermost first

    std::weak_ptr<DisplayObject> focus;

    bool dirty = true;
    std::uint64_t renderedSignature = 0;
    bool scriptsPending = false;

    double nextFrameAt() const { return frameBase + static_cast<double>(frameIndex + 1) * (1000.0 / fps); }
};

// ---------------------------------------------------------------------------
// Stage

Stage::Stage(Player& player)
    : player_(player) {
    stage_ = this;
    name = "stage";
}

double Stage::frameRate() const {
    return player_.impl_->fps;
}

void Stage::setFrameRate(double fps) {
    Player::Impl& p = *player_.impl_;
    const double rate = std::isfinite(fps) ? std::clamp(fps, 0.0, kMaxFrameRate) : 0.0;
    if (rate == p.fps) return;
    p.fps = rate;
    p.frameBase = player_.timeMs();
    p.frameIndex = 0;
}

// With scaling off the stage is as large as the device reports its screen
// (a desktop window reports the design size however large it is drawn).
double Stage::stageWidth() const {
    const Player::Impl& p = *player_.impl_;
    if (scaleMode == ScaleMode::ShowAll) return p.designWidth;
    const int reported = player_.ports().device.screenWidthPx;
    return reported > 0 ? reported : p.screenW;
}

double Stage::stageHeight() const {
    const Player::Impl& p = *player_.impl_;
    if (scaleMode == ScaleMode::ShowAll) return p.designHeight;
    const int reported = player_.ports().device.screenHeightPx;
    return reported > 0 ? reported : p.screenH;
}

double Stage::mouseX() const {
    return player_.impl_->pointer.x;
}
double Stage::mouseY() const {
    return player_.impl_->pointer.y;
}
bool Stage::pointerOver() const {
    return player_.impl_->pointerOver;
}

// ---------------------------------------------------------------------------
// Timer

struct Timer::State {
    std::weak_ptr<Scheduler> scheduler;
    Timer* owner = nullptr; // null once the timer is destroyed
    bool running = false;
    int count = 0;
    Scheduler::Key key{};
    bool scheduled = false;

    // Each firing schedules the next from its own due time, so that a timer
    // keeps its period however late the ticks come.
    static void schedule(const std::shared_ptr<State>& st, double due) {
        auto sched = st->scheduler.lock();
        if (!sched) return;
        std::weak_ptr<State> weak = st;
        st->key = sched->add(due, [weak, due] {
            if (auto s = weak.lock()) fire(s, due);
        });
        st->scheduled = true;
    }

    static void fire(const std::shared_ptr<State>& st, double due) {
        if (!st->owner || !st->running) return;
        Timer& t = *st->owner;
        st->scheduled = false;
        ++st->count;
        const bool last = t.repeatCount > 0 && st->count >= t.repeatCount;
        if (last) {
            st->running = false;
        } else {
            const double period = std::max(kMinTimerDelayMs, t.delay);
            const double now = t.player_.timeMs();
            double next = due + period;
            if (next + Player::kMaxTimerLag * period <= now) next = now + period;
            schedule(st, next);
        }
        Event tick(EventType::Timer);
        t.dispatchHere(tick);
        // A handler may have destroyed the timer.
        if (last && st->owner) {
            Event done(EventType::TimerComplete);
            st->owner->dispatchHere(done);
        }
    }
};

Timer::Timer(Player& player, double delayMs, int repeat)
    : delay(delayMs)
    , repeatCount(std::max(0, repeat))
    , player_(player)
    , state_(std::make_shared<State>()) {
    state_->scheduler = player_.impl_->scheduler;
    state_->owner = this;
}

Timer::~Timer() {
    stop();
    state_->owner = nullptr;
}

void Timer::start() {
    if (state_->running || state_->scheduler.expired()) return;
    state_->running = true;
    State::schedule(state_, player_.timeMs() + std::max(kMinTimerDelayMs, delay));
}

void Timer::stop() {
    State& s = *state_;
    s.running = false;
    if (s.scheduled) {
        if (auto sched = s.scheduler.lock()) sched->cancel(s.key);
        s.scheduled = false;
    }
}

void Timer::reset() {
    stop();
    state_->count = 0;
}

bool Timer::running() const {
    return state_->running;
}
int Timer::currentCount() const {
    return state_->count;
}

// ---------------------------------------------------------------------------
// Player

Player::Player(Ports ports, double designWidth, double designHeight, double fps)
    : impl_(std::make_unique<Impl>())
    , ports_(std::move(ports)) {
    if (!g_current)
        g_current = this;
    else
        logWarning("a second player was made while another runs");
    impl_->designWidth = designWidth > 0 ? designWidth : 640;
    impl_->designHeight = designHeight > 0 ? designHeight : 1120;
    impl_->fps = std::isfinite(fps) ? std::clamp(fps, 0.0, kMaxFrameRate) : 24.0;
    impl_->startMs = ports_.clock ? ports_.clock->nowMs() : 0;
    impl_->screenW = static_cast<int>(impl_->designWidth);
    impl_->screenH = static_cast<int>(impl_->designHeight);
    stage_ = std::make_shared<Stage>(*this);
}

Player::~Player() {
    // The display goes first, while the player is still current for any
    // object that asks for it on its way out.
    stage_.reset();
    impl_->scheduler->queue.clear();
    if (g_current == this) g_current = nullptr;
}

void Player::setScreen(int widthPx, int heightPx) {
    Impl& p = *impl_;
    widthPx = std::max(1, widthPx);
    heightPx = std::max(1, heightPx);
    if (stage_->scaleMode == Stage::ScaleMode::ShowAll) {
        p.scale = std::min(widthPx / p.designWidth, heightPx / p.designHeight);
        p.offsetX = (widthPx - p.designWidth * p.scale) / 2;
        p.offsetY = (heightPx - p.designHeight * p.scale) / 2;
    } else {
        p.scale = 1;
        p.offsetX = p.offsetY = 0;
    }
    const bool changed = widthPx != p.screenW || heightPx != p.screenH;
    p.screenW = widthPx;
    p.screenH = heightPx;
    p.dirty = true;
    if (changed) {
        Event e(EventType::Resize);
        stage_->dispatchEvent(e);
        afterInput();
    }
}

double Player::screenScale() const {
    return impl_->scale;
}

Point Player::stageToPixels(Point p) const {
    return {p.x * impl_->scale + impl_->offsetX, p.y * impl_->scale + impl_->offsetY};
}

Point Player::pixelsToStage(Point p) const {
    return {(p.x - impl_->offsetX) / impl_->scale, (p.y - impl_->offsetY) / impl_->scale};
}

double Player::timeMs() const {
    return ports_.clock ? ports_.clock->nowMs() - impl_->startMs : 0;
}

int Player::framesRun() const {
    return impl_->framesRun;
}

double Player::nextDueMs() const {
    const double frame = impl_->fps > 0 ? impl_->nextFrameAt() : kInfinity;
    return std::min(frame, impl_->scheduler->nextDue());
}

void Player::advance() {
    Impl& p = *impl_;
    const double now = timeMs();
    int frames = 0;
    int calls = 0;
    for (;;) {
        const double frameAt = p.fps > 0 ? p.nextFrameAt() : kInfinity;
        const double limit = std::min(now, frameAt - kTimeSlackMs);
        // Timers due before the next frame run first, each in its turn; a
        // timer that a handler sets for a time already passed runs too.
        while (calls < kMaxCallsPerAdvance && p.scheduler->nextDue() <= limit) {
            auto it = p.scheduler->queue.begin();
            auto fn = std::move(it->second);
            p.scheduler->queue.erase(it);
            fn();
            if (++calls == kMaxCallsPerAdvance)
                logWarning("timers keep calling for the present moment; the rest wait");
        }
        if (p.scriptsPending) runPendingScripts();
        if (p.fps <= 0 || frameAt > now + kTimeSlackMs) break;
        if (frames == kMaxCatchUpFrames) {
            // Far behind: drop the frames missed and count afresh from now.
            p.frameBase = now;
            p.frameIndex = 0;
            break;
        }
        ++p.frameIndex;
        ++frames;
        runFrame();
    }
    mixer_.deliverEvents();
}

void Player::runFrame() {
    Impl& p = *impl_;
    // Step 2: playing clips move on, parents first.
    for (const auto& clip : clipsOnStage(*stage_))
        if (clip->onStage()) clip->advanceFrame();
    // Step 3: scripts of the frames arrived at.
    runPendingScripts();
    // Step 4: the frame event to every listener.
    p.frames.send();
    // Step 5: scripts of gotos and new clips from the handlers.
    if (p.scriptsPending) runPendingScripts();
    // With a mouse, what lies under a still pointer may have moved.
    if (!p.touch && p.pointerOver && p.pointerKnown) updateHover(pointerTargetAt(p.pointer));
    ++p.framesRun;
}

void Player::runPendingScripts() {
    impl_->scriptsPending = false;
    for (int round = 0; round < kMaxScriptRounds; ++round) {
        bool ran = false;
        for (const auto& clip : clipsOnStage(*stage_)) {
            if (!clip->scriptPending() || !clip->onStage()) continue;
            clip->runPendingScript();
            ran = true;
        }
        if (!ran) return;
        impl_->scriptsPending = false;
    }
    logWarning("frame scripts keep sending clips to new frames; the rest wait for the next frame");
}

void Player::notePendingScript() {
    impl_->scriptsPending = true;
}

FrameBroadcast& Player::frameBroadcast() {
    return impl_->frames;
}

Subscription Player::callLater(double delayMs, std::function<void()> fn) {
    auto sched = impl_->scheduler;
    const auto key = sched->add(timeMs() + std::max(0.0, delayMs), std::move(fn));
    std::weak_ptr<Scheduler> weak = sched;
    return Subscription([weak, key] {
        if (auto s = weak.lock()) s->cancel(key);
    });
}

// ---------------------------------------------------------------------------
// Pointer

DisplayObjectPtr Player::pointerTargetAt(Point stagePoint) {
    if (DisplayObject* t = stage_->pointerTarget(stagePoint))
        if (auto sp = t->weak_from_this().lock()) return sp;
    return stage_;
}

void Player::dispatchPointer(const DisplayObjectPtr& target, EventType type) {
    MouseEvent e(type, target->globalToLocal(impl_->pointer), true);
    e.buttonDown = impl_->buttonDown;
    target->dispatchEvent(e);
}

void Player::updateHover(const DisplayObjectPtr& target) {
    Impl& p = *impl_;
    std::vector<DisplayObjectPtr> now = chainOf(target, stage_.get());
    std::vector<DisplayObjectPtr> before;
    for (const auto& w : p.hovered)
        if (auto sp = w.lock()) before.push_back(std::move(sp));
    p.hovered.assign(now.begin(), now.end());
    const auto in = [](const std::vector<DisplayObjectPtr>& v, const DisplayObjectPtr& o) {
        return std::find(v.begin(), v.end(), o) != v.end();
    };
    // Roll-outs from the innermost left object outwards, then roll-overs from
    // the outermost entered object inwards.
    for (const auto& o : before)
        if (!in(now, o)) sendRoll(o, EventType::RollOut, p.pointer);
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (!in(before, *it)) sendRoll(*it, EventType::RollOver, p.pointer);
}

void Player::rollOutAll() {
    Impl& p = *impl_;
    std::vector<DisplayObjectPtr> before;
    for (const auto& w : p.hovered)
        if (auto sp = w.lock()) before.push_back(std::move(sp));
    p.hovered.clear();
    for (const auto& o : before)
        sendRoll(o, EventType::RollOut, p.pointer);
}

void Player::afterInput() {
    if (impl_->scriptsPending) runPendingScripts();
}

void Player::pointerDown(Point px) {
    Impl& p = *impl_;
    p.pointer = pixelsToStage(px);
    p.pointerOver = p.pointerKnown = true;
    p.buttonDown = true;
    DisplayObjectPtr target = pointerTargetAt(p.pointer);
    updateHover(target);
    p.pressTarget = target;
    dispatchPointer(target, EventType::MouseDown);
    afterInput();
}

void Player::pointerMove(Point px) {
    Impl& p = *impl_;
    p.pointer = pixelsToStage(px);
    p.pointerOver = p.pointerKnown = true;
    if (p.touch && !p.buttonDown) return; // a finger that is not down is nowhere
    DisplayObjectPtr target = pointerTargetAt(p.pointer);
    updateHover(target);
    dispatchPointer(target, EventType::MouseMove);
    afterInput();
}

void Player::pointerUp(Point px) {
    Impl& p = *impl_;
    p.pointer = pixelsToStage(px);
    p.pointerKnown = true;
    p.buttonDown = false;
    DisplayObjectPtr target = pointerTargetAt(p.pointer);
    updateHover(target);
    dispatchPointer(target, EventType::MouseUp);
    DisplayObjectPtr pressed = p.pressTarget.lock();
    p.pressTarget.reset();
    if (pressed && pressed == target && target->onStage()) dispatchPointer(target, EventType::Click);
    if (p.touch) {
        // The finger is gone: nothing is under it any more.
        rollOutAll();
        p.pointerOver = false;
    }
    afterInput();
}

void Player::pointerLeave() {
    Impl& p = *impl_;
    p.pointerOver = false;
    rollOutAll();
    Event e(EventType::MouseLeave);
    stage_->dispatchEvent(e);
    afterInput();
}

void Player::setTouchInput(bool touch) {
    impl_->touch = touch;
}
bool Player::touchInput() const {
    return impl_->touch;
}

void Player::textInput(const std::string& utf8) {
    if (auto field = std::dynamic_pointer_cast<TextField>(impl_->focus.lock())) field->insertTyped(utf8);
    afterInput();
}

void Player::keyBackspace() {
    if (auto field = std::dynamic_pointer_cast<TextField>(impl_->focus.lock())) field->backspace();
    afterInput();
}

void Player::setFocus(const DisplayObjectPtr& field) {
    impl_->focus = field;
}
DisplayObjectPtr Player::focus() const {
    return impl_->focus.lock();
}

// ---------------------------------------------------------------------------
// Life cycle

void Player::activate() {
    impl_->dirty = true;
    Event e(EventType::Activate);
    stage_->dispatchEvent(e);
    afterInput();
}

void Player::deactivate() {
    Event e(EventType::Deactivate);
    stage_->dispatchEvent(e);
    afterInput();
}

void Player::exiting() {
    Event e(EventType::Exiting);
    stage_->dispatchEvent(e);
}

// ---------------------------------------------------------------------------
// Drawing

bool Player::needsRedraw() const {
    return impl_->dirty || stage_->drawSignature() != impl_->renderedSignature;
}

void Player::markDirty() {
    impl_->dirty = true;
}

void Player::render(Canvas& canvas) {
    const Impl& p = *impl_;
    canvas.clear(0xFF000000U | (stage_->color & 0xFFFFFFU));
    canvas.renderTree(*stage_, Matrix{p.scale, 0, 0, p.scale, p.offsetX, p.offsetY});
    // Taken after drawing: drawing may load pixels, which is no change.
    impl_->renderedSignature = stage_->drawSignature();
    impl_->dirty = false;
}

Player* currentPlayer() {
    return g_current;
}

FrameBroadcast* FrameBroadcast::current() {
    return g_current ? &g_current->frameBroadcast() : nullptr;
}

} // namespace rt

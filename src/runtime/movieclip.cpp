// Timeline clips: the playhead, keyframes and tweens, frame scripts.
#include "movieclip.hpp"

#include <cmath>
#include <numbers>

#include "library.hpp"
#include "log.hpp"
#include "player.hpp"

namespace rt {

// Plays timeline clips: a frame number selects one key per layer, and that key decides which child
// the layer shows and how it is placed or tweened. The constructor, the goto calls and
// advanceFrame all lead to applyFrame, which makes children through makeChild and writes their
// state, with the easing curve giving the progress between two keys. Moving the playhead only
// marks the new frame's script as pending; runPendingScript runs it later, once the children of
// that frame stand. The playhead does not advance while a script is still pending.
double Easing::apply(double t) const {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Strength 0 gives power 1, a straight line, and strength 1 gives a square; negative strengths
    // count as 0. So In with strength 1 turns 0.5 into 0.25, and Out turns it into 0.75.
    const double power = 1 + std::max(0.0, strength);
    switch (kind) {
    case Kind::None:
        return 0;
    case Kind::Linear:
        return t;
    case Kind::In:
        return std::pow(t, power);
    case Kind::Out:
        return 1 - std::pow(1 - t, power);
    case Kind::InOut:
        return t < 0.5 ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 * (1 - t), power) / 2;
    case Kind::Back: {
        // At t = 0, u is -1 and the sum is 1 - c3 + c1 = 0, so the curve starts at 0 for any
        // strength. A positive strength carries it past 1 before it settles there.
        const double c1 = 1.70158 * strength, c3 = c1 + 1, u = t - 1;
        return 1 + c3 * u * u * u + c1 * u * u;
    }
    case Kind::Elastic: {
        constexpr double c4 = 2 * std::numbers::pi / 3;
        return 1 + strength * std::pow(2, -10 * t) * std::sin((10 * t - 0.75) * c4);
    }
    case Kind::Bounce: {
        // n1 is d1 squared, so the first arc reaches 1 exactly at t = 1 / d1. The later arcs are
        // the same parabola, shifted and raised so that they meet at 1 too: at t = 2 / d1 the
        // second gives 0.25 + 0.75. Changing one constant alone breaks the joins.
        constexpr double n1 = 7.5625, d1 = 2.75;
        if (t < 1 / d1) return n1 * t * t;
        if (t < 2 / d1) {
            const double u = t - 1.5 / d1;
            return n1 * u * u + 0.75;
        }
        if (t < 2.5 / d1) {
            const double u = t - 2.25 / d1;
            return n1 * u * u + 0.9375;
        }
        const double u = t - 2.625 / d1;
        return n1 * u * u + 0.984375;
    }
    }
    return t;
}

namespace {

// The progress is not clamped, so an easing that overshoots carries the value past its target:
// from 100 to 200 at 1.1 gives 210.
double lerp(double a, double b, double e) {
    return a + (b - a) * e;
}

ColorTransform lerp(const ColorTransform& a, const ColorTransform& b, double e) {
    return {lerp(a.redMultiplier, b.redMultiplier, e),   lerp(a.greenMultiplier, b.greenMultiplier, e),
            lerp(a.blueMultiplier, b.blueMultiplier, e), lerp(a.alphaMultiplier, b.alphaMultiplier, e),
            lerp(a.redOffset, b.redOffset, e),           lerp(a.greenOffset, b.greenOffset, e),
            lerp(a.blueOffset, b.blueOffset, e),         lerp(a.alphaOffset, b.alphaOffset, e)};
}

// The index of the key in force at a frame, or -1 before the first key.
int keyAt(const Layer& layer, int frame) {
    // The scan stops at the first later key, so keys must be sorted by frame. With keys at 1, 5
    // and 9, frame 7 gives index 1; of two keys on one frame the last wins.
    int found = -1;
    for (std::size_t i = 0; i < layer.keys.size() && layer.keys[i].frame <= frame; ++i)
        found = static_cast<int>(i);
    return found;
}

// Compares identity only: keys that differ in position, colour or visibility still refer to the
// same child, which is what allows a tween between them.
bool samePlacement(const Placement& a, const Placement& b) {
    return a.symbol == b.symbol && a.instanceName == b.instanceName;
}

// Leaves out visible and mouseEnabled, which are not tweened and are written by applyFrame under
// rules of their own.
void writeTransform(DisplayObject& o, const Placement& p) {
    o.x = p.x;
    o.y = p.y;
    o.scaleX = p.scaleX;
    o.scaleY = p.scaleY;
    o.rotation = p.rotation;
    o.alpha = p.alpha;
    o.colorTransform = p.color;
}

} // namespace

// The child that a layer shows now, and what it was placed as.
struct MovieClip::LayerChild {
    DisplayObjectPtr object;
    std::string symbol;
    std::string name;
    // keyAt never returns -2, so the first frame applied counts as the start of a key.
    int keyIndex = -2; // -2: never applied
};

MovieClip::MovieClip() = default;

// Keeps a plain pointer to the library, which makeChild uses on later frames too, so the library
// must outlive the clip. The layer slots have to exist before applyFrame, which skips layers that
// have none.
MovieClip::MovieClip(const Library& library, std::shared_ptr<const ClipSymbol> symbol)
    : library_(&library)
    , symbol_(std::move(symbol)) {
    if (!symbol_) return;
    for (std::size_t i = 0; i < symbol_->layers.size(); ++i)
        layerChildren_.push_back(std::make_unique<LayerChild>());
    applyFrame(1);
}

// Defaulted here, where LayerChild is a complete type, because the unique_ptr slots need that to
// delete it.
MovieClip::~MovieClip() = default;

// At least 1 even without a symbol or with a frame count of 0, which keeps the clamp range in goTo
// valid.
int MovieClip::totalFrames() const {
    return symbol_ ? std::max(1, symbol_->frameCount) : 1;
}

// Matches the exact frame only: with a label on frame 5, frame 6 gives an empty string.
std::string MovieClip::currentFrameLabel() const {
    if (!symbol_) return {};
    const auto it = symbol_->labels.find(currentFrame_);
    return it == symbol_->labels.end() ? std::string() : it->second;
}

// The map is ordered by frame, so a label used twice resolves to its earliest frame.
std::optional<int> MovieClip::frameOfLabel(const std::string& label) const {
    if (!symbol_) return std::nullopt;
    for (const auto& [frame, text] : symbol_->labels)
        if (text == label) return frame;
    return std::nullopt;
}

const std::map<int, std::string>& MovieClip::labels() const {
    // A static empty map, so that a clip without a symbol can still return a reference that stays
    // valid.
    static const std::map<int, std::string> none;
    return symbol_ ? symbol_->labels : none;
}

void MovieClip::play() {
    playing_ = true;
}
void MovieClip::stop() {
    playing_ = false;
}

// Jumps straight to the target without applying the frames between. A frame out of range is logged
// and clamped: 12 in a clip of 10 frames lands on 10.
void MovieClip::goTo(int frame, bool play) {
    const int total = totalFrames();
    if (frame < 1 || frame > total) {
        logWarning("clip " + (symbol_ ? symbol_->name : name) + ": no frame " + std::to_string(frame));
        frame = std::clamp(frame, 1, total);
    }
    // Set before the early return below, so gotoAndStop on the current frame still stops the clip.
    playing_ = play;
    if (frame == currentFrame_) return; // staying put runs no script again
    currentFrame_ = frame;
    applyFrame(frame);
    markScriptPending();
}

void MovieClip::gotoAndPlay(int frame) {
    goTo(frame, true);
}
void MovieClip::gotoAndStop(int frame) {
    goTo(frame, false);
}

// An unknown label changes nothing: the clip keeps its frame and goes on playing or standing as
// before.
void MovieClip::gotoAndPlay(const std::string& label) {
    if (auto f = frameOfLabel(label))
        goTo(*f, true);
    else
        logWarning("clip " + (symbol_ ? symbol_->name : name) + ": no label \"" + label + "\"");
}

void MovieClip::gotoAndStop(const std::string& label) {
    if (auto f = frameOfLabel(label))
        goTo(*f, false);
    else
        logWarning("clip " + (symbol_ ? symbol_->name : name) + ": no label \"" + label + "\"");
}

// On the last frame this only stops the clip, since goTo then finds the playhead already there.
void MovieClip::nextFrame() {
    goTo(std::min(currentFrame_ + 1, totalFrames()), false);
}
void MovieClip::prevFrame() {
    goTo(std::max(currentFrame_ - 1, 1), false);
}

// Holds one script per frame: a second one replaces the first, and an empty function removes it.
// Adding a script for the current frame does not queue it; it runs when the playhead next enters
// that frame.
void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    if (script)
        scripts_[frame] = std::move(script);
    else
        scripts_.erase(frame);
}

void MovieClip::advanceFrame() {
    // Waiting for the pending script lets a stop on this frame take effect before the playhead
    // leaves it.
    if (!playing_ || scriptPending_) return;
    const int total = totalFrames();
    // A one-frame clip does not loop onto itself, so its script is not queued again on each
    // advance.
    if (total <= 1) return;
    currentFrame_ = currentFrame_ >= total ? 1 : currentFrame_ + 1;
    applyFrame(currentFrame_);
    markScriptPending();
}

// Off the stage only the flag is set; onStageChanged tells the player once the clip gets a stage.
void MovieClip::markScriptPending() {
    scriptPending_ = true;
    if (Stage* s = stage()) s->player().notePendingScript();
}

void MovieClip::onStageChanged(Stage* s) {
    if (s && scriptPending_) s->player().notePendingScript();
}

void MovieClip::runPendingScript() {
    if (!scriptPending_) return;
    // Cleared before anything runs, so that a goto inside the script can mark its new frame as
    // pending without being wiped out afterwards.
    scriptPending_ = false;
    const auto hold = weak_from_this().lock(); // a script may remove this clip
    const int frame = currentFrame_;
    if (symbol_) {
        const auto it = symbol_->actions.find(frame);
        if (it != symbol_->actions.end()) {
            const std::vector<FrameAction> actions = it->second;
            for (const FrameAction& a : actions) {
                runAction(a);
                // An action that moved the playhead has queued the new frame, so the remaining
                // actions and the code script of the old one are dropped. RemoveSelf leaves the
                // frame as it is, and what follows it still runs.
                if (currentFrame_ != frame) return;
            }
        }
    }
    const auto it = scripts_.find(frame);
    if (it == scripts_.end()) return;
    const std::function<void()> script = it->second; // it may replace itself
    script();
}

// A label, when given, takes precedence over the frame number.
void MovieClip::runAction(const FrameAction& a) {
    using K = FrameAction::Kind;
    switch (a.kind) {
    case K::Stop:
        stop();
        break;
    case K::Play:
        play();
        break;
    case K::GotoAndPlay:
        if (a.label.empty())
            gotoAndPlay(a.frame);
        else
            gotoAndPlay(a.label);
        break;
    case K::GotoAndStop:
        if (a.label.empty())
            gotoAndStop(a.frame);
        else
            gotoAndStop(a.label);
        break;
    case K::RemoveSelf:
        if (DisplayObjectContainer* p = parent())
            if (auto i = p->getChildIndex(*this)) p->removeChildAt(*i);
        break;
    }
}

// Looks in the symbol's own shapes first, then its texts, then the library, so a local name hides
// a library symbol of the same name. Needs symbol_ to be set. Returns null, with a warning, when
// nothing can be made.
DisplayObjectPtr MovieClip::makeChild(const Placement& placement) const {
    DisplayObjectPtr made;
    if (const auto s = symbol_->shapes.find(placement.symbol); s != symbol_->shapes.end()) {
        // A drawn shape placed under an instance name is something the code
        // addresses, such as a tap area, so it is made a sprite that can take
        // the pointer; an anonymous one is plain drawing.
        std::shared_ptr<DisplayObject> shape;
        Graphics* drawing = nullptr;
        if (placement.instanceName.empty()) {
            auto plain = std::make_shared<Shape>();
            drawing = &plain->graphics;
            shape = plain;
        } else {
            auto named = std::make_shared<Sprite>();
            drawing = &named->graphics;
            shape = named;
        }
        for (const Graphics::Fill& f : s->second.fills) {
            drawing->beginFill(f.rgb, f.alpha);
            const Rect& r = f.rect;
            switch (f.kind) {
            case Graphics::Fill::Kind::Rect:
                drawing->drawRect(r.x, r.y, r.width, r.height);
                break;
            case Graphics::Fill::Kind::RoundRect:
                // The corner is passed as a diameter: a stored radius of 8 becomes 16.
                drawing->drawRoundRect(r.x, r.y, r.width, r.height, 2 * f.cornerRadius);
                break;
            case Graphics::Fill::Kind::Ellipse:
                drawing->drawEllipse(r.x, r.y, r.width, r.height);
                break;
            }
            drawing->endFill();
        }
        made = shape;
    } else if (const auto t = symbol_->texts.find(placement.symbol); t != symbol_->texts.end()) {
        auto field = std::make_shared<TextField>();
        const TextSymbol& def = t->second;
        field->defaultTextFormat = def.format;
        field->multiline = def.multiline;
        field->wordWrap = def.wordWrap;
        field->setFieldSize(def.width, def.height);
        field->setText(def.text);
        made = field;
    } else if (library_) {
        made = library_->create(placement.symbol);
    }
    if (!made) {
        logWarning("clip " + symbol_->name + ": cannot place \"" + placement.symbol + "\"");
        return nullptr;
    }
    made->name = placement.instanceName;
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(made)) {
        // For first frame 1 no goto is made, so a bound class that moved its own playhead while
        // being built keeps that position; only the stop is applied.
        if (placement.firstFrame != 1)
            clip->goTo(placement.firstFrame, placement.playing);
        else if (!placement.playing)
            clip->stop();
    }
    return made;
}

// Works from the frame number alone, so it serves jumps, steps back and loops alike. A child lives
// on across keys that name the same symbol and instance, and with it any reference that code holds
// to it.
void MovieClip::applyFrame(int frame) {
    if (!symbol_) return;
    const auto& layers = symbol_->layers;
    for (std::size_t i = 0; i < layers.size() && i < layerChildren_.size(); ++i) {
        const Layer& layer = layers[i];
        LayerChild& lc = *layerChildren_[i];
        const int k = keyAt(layer, frame);
        const Keyframe* key = k >= 0 ? &layer.keys[static_cast<std::size_t>(k)] : nullptr;
        bool keyBegins = k != lc.keyIndex;
        lc.keyIndex = k;

        if (!key || !key->content) {
            // Code may have moved the child to another parent; then it is only forgotten here, not
            // removed from there.
            if (lc.object && lc.object->parent() == this) removeChild(lc.object);
            lc.object.reset();
            continue;
        }
        const Placement& placed = *key->content;
        if (!lc.object || lc.symbol != placed.symbol || lc.name != placed.instanceName) {
            if (lc.object && lc.object->parent() == this) removeChild(lc.object);
            lc.symbol = placed.symbol;
            lc.name = placed.instanceName;
            lc.object = makeChild(placed);
            // The slot stays empty, so the next applied frame tries the placement again.
            if (!lc.object) continue;
            // Above the children of the layers beneath, below those above.
            std::size_t index = 0;
            // Searches downwards for the nearest layer whose child is still here, since layers may
            // be empty. If layer 1 is empty and layer 0's child has index 0, layer 2 goes in at 1.
            // With none beneath, the child goes to the very bottom.
            for (std::size_t j = i; j-- > 0;) {
                const auto& below = layerChildren_[j]->object;
                if (below && below->parent() == this) {
                    index = *getChildIndex(*below) + 1;
                    break;
                }
            }
            // Write the state before adding, so that listeners see it placed.
            writeTransform(*lc.object, placed);
            lc.object->visible = placed.visible;
            lc.object->mouseEnabled = placed.mouseEnabled;
            keyBegins = true;
            addChildAt(lc.object, index);
        }
        DisplayObject& child = *lc.object;
        // The slot keeps its object, so a child that was removed is not put back by later keys of
        // the same symbol and name. A fresh one appears only after an empty key or a different
        // placement.
        if (child.parent() != this) continue; // taken away by code

        const Keyframe* next = static_cast<std::size_t>(k) + 1 < layer.keys.size()
                                   ? &layer.keys[static_cast<std::size_t>(k) + 1]
                                   : nullptr;
        // Both keys must show the same child, and the last test also keeps the division below from
        // being by zero.
        const bool tween = key->ease.kind != Easing::Kind::None && next && next->content &&
                           samePlacement(*next->content, placed) && next->frame > key->frame;
        if (tween) {
            // With keys at frames 5 and 15, frame 10 gives 0.5; a linear ease then puts x halfway,
            // at 150 between 100 and 200.
            const double e =
                key->ease.apply(static_cast<double>(frame - key->frame) / (next->frame - key->frame));
            const Placement& to = *next->content;
            Placement now = placed;
            now.x = lerp(placed.x, to.x, e);
            now.y = lerp(placed.y, to.y, e);
            now.scaleX = lerp(placed.scaleX, to.scaleX, e);
            now.scaleY = lerp(placed.scaleY, to.scaleY, e);
            now.rotation = lerp(placed.rotation, to.rotation, e);
            now.alpha = lerp(placed.alpha, to.alpha, e);
            now.color = lerp(placed.color, to.color, e);
            writeTransform(child, now);
        } else if (keyBegins) {
            writeTransform(child, placed);
        }
        // Whether a child takes the pointer is set when it is placed and then
        // left to the code, which switches it off while a pop-up plays.
        if (keyBegins) child.visible = placed.visible;
    }
    // Mask layers cut the layers they list.
    for (std::size_t i = 0; i < layers.size() && i < layerChildren_.size(); ++i) {
        // Done in a second pass because a mask and its layers may stand in any order, and each
        // child must already be the one for this frame.
        if (!layers[i].isMask) continue;
        const DisplayObjectPtr& maskObject = layerChildren_[i]->object;
        const bool present = maskObject && maskObject->parent() == this;
        // These are layer indices, not child indices; ones out of range are skipped.
        for (int j : layers[i].maskedLayers) {
            if (j < 0 || static_cast<std::size_t>(j) >= layerChildren_.size()) continue;
            const DisplayObjectPtr& masked = layerChildren_[static_cast<std::size_t>(j)]->object;
            // When the mask's child is absent the mask is cleared, and the layer shows uncut. The
            // comparison avoids setting the same mask again on each frame.
            if (masked && masked->mask() != (present ? maskObject : nullptr))
                masked->setMask(present ? maskObject : nullptr);
        }
    }
}

} // namespace rt

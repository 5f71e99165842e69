// Timeline clips: a symbol's frames with layers of keyframes, tweens with
// easing, frame labels and frame scripts, played at the player's frame rate.
// Frames are numbered from 1. A label is current only on its own frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display.hpp"
#include "text.hpp"

namespace rt {

class Library;

// How a tween moves from one keyframe to the next. apply() maps the share of
// the way through the tween, 0..1, to the share of the change, with
// apply(0) = 0 and apply(1) = 1 for every kind:
//   In, Out, InOut: a power curve of exponent 1 + strength (1: quadratic);
//   Back: overshoots the end and comes back (strength 1: by about 10 %);
//   Elastic: overshoots and rings (strength scales the ringing);
//   Bounce: bounces on the end like a dropped ball (strength is not used).
struct Easing {
    enum class Kind { None, Linear, In, Out, InOut, Back, Elastic, Bounce };
    Kind kind = Kind::None; // None: hold the keyframe's state until the next one
    double strength = 1;
    double apply(double t) const;
};

// The state of one child at a keyframe.
struct Placement {
    std::string symbol;       // what to place: a clip, bitmap or shape symbol
    std::string instanceName; // the child's name ("" for anonymous)
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    ColorTransform color;
    bool visible = true;
    bool mouseEnabled = true;
    // For a nested clip: the frame it shows when placed, and whether it plays.
    int firstFrame = 1;
    bool playing = true;
};

struct Keyframe {
    int frame = 1;                    // first frame of this key
    std::optional<Placement> content; // none: the layer is empty from here
    Easing ease;                      // tween towards the next keyframe
};

struct Layer {
    std::string name;
    std::vector<Keyframe> keys; // sorted by frame
    // A mask layer masks the layers listed by index beneath it.
    bool isMask = false;
    std::vector<int> maskedLayers;
};

// A frame action that a clip's data may carry, for the common cases; clips
// with a class of their own add scripts in code.
struct FrameAction {
    enum class Kind { Stop, Play, GotoAndPlay, GotoAndStop, RemoveSelf };
    Kind kind = Kind::Stop;
    int frame = 0;     // target frame, when by number
    std::string label; // target label, when by label
};

// A drawn shape of a clip file: filled rectangles, rounded rectangles, ellipses.
struct ShapeSymbol {
    std::vector<Graphics::Fill> fills;
};

// A text field of a clip file, filled in by the game.
struct TextSymbol {
    double width = 100, height = 20;
    TextFormat format;
    bool multiline = false;
    bool wordWrap = false;
    std::string text;
};

struct ClipSymbol {
    std::string name;
    int frameCount = 1;
    std::vector<Layer> layers; // bottom first
    std::map<int, std::string> labels;
    std::map<int, std::vector<FrameAction>> actions;
    std::string className; // a bound class, if the library has one of that name
    // Shapes and text fields that this clip's keys may place by name.
    std::map<std::string, ShapeSymbol> shapes;
    std::map<std::string, TextSymbol> texts;
};

// The way a clip's timeline treats its children:
// - A key places its layer's one child; consecutive keys that name the same
//   symbol and instance name keep the same child object.
// - The timeline writes a child's transform, alpha and colour when its key
//   begins (by play or by a goto) and on every frame of a tween; visibility
//   and pointer settings only when its key begins. Between keys, code may
//   move, hide or colour a timeline child and keep the change.
// - A timeline child that code removed stays away until its layer's content
//   changes.
// - Frame scripts run when the playhead arrives on a frame, by play or by a
//   goto to another frame (see Player for when): the clip data's actions
//   first, then the script added in code; once a script moves the playhead,
//   the rest of that frame's script is skipped.
// - A clip that plays loops from its last frame to its first; a clip of one
//   frame stays on it.

class MovieClip : public Sprite {
public:
    // An empty clip of one frame.
    MovieClip();
    // A clip of a symbol: its first frame's children exist when this
    // constructor returns, so that a derived class's constructor finds them.
    MovieClip(const Library& library, std::shared_ptr<const ClipSymbol> symbol);
    ~MovieClip() override;

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const;
    bool isPlaying() const { return playing_; }
    // The label of the current frame, or "" when the frame has none.
    std::string currentFrameLabel() const;
    std::optional<int> frameOfLabel(const std::string& label) const;
    const std::map<int, std::string>& labels() const;

    void play();
    void stop();
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    // By label; an unknown label leaves the clip where it is and is logged.
    void gotoAndPlay(const std::string& label);
    void gotoAndStop(const std::string& label);
    void nextFrame();
    void prevFrame();

    // Runs `script` each time the playhead arrives on `frame`; replaces an
    // earlier script of that frame; an empty function removes it.
    void addFrameScript(int frame, std::function<void()> script);

    const ClipSymbol* symbol() const { return symbol_.get(); }

    // Called by the player once per frame tick for every clip on the display.
    void advanceFrame();
    // Whether the current frame's script has yet to run since the playhead
    // arrived there; such a clip does not move on until it has.
    bool scriptPending() const { return scriptPending_; }
    void runPendingScript();

protected:
    void onStageChanged(Stage* stage) override;

private:
    void applyFrame(int frame);
    void goTo(int frame, bool play);
    void markScriptPending();
    DisplayObjectPtr makeChild(const Placement& placement) const;
    void runAction(const FrameAction& action);

    const Library* library_ = nullptr;
    std::shared_ptr<const ClipSymbol> symbol_;
    int currentFrame_ = 1;
    bool playing_ = true;
    bool scriptPending_ = true;
    std::map<int, std::function<void()>> scripts_;
    struct LayerChild;
    std::vector<std::unique_ptr<LayerChild>> layerChildren_;
};

} // namespace rt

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

namespace rt {

class Library;

// How a tween moves from one keyframe to the next.
struct Easing {
    enum class Kind { None, Linear, In, Out, InOut, Back, Elastic, Bounce };
    Kind kind = Kind::None; // None: hold the keyframe's state until the next one
    double strength = 1;    // exponent or overshoot, by kind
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

struct ClipSymbol {
    std::string name;
    int frameCount = 1;
    std::vector<Layer> layers; // bottom first
    std::map<int, std::string> labels;
    std::map<int, std::vector<FrameAction>> actions;
    std::string className; // a bound class, if the library has one of that name
};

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
    void runPendingScript();

private:
    void applyFrame(int frame);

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

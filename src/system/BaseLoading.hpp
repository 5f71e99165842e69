// The frame protocol of a transition cover: a timeline clip that comes up
// over the old scene (frames 2 to 10), holds while the scenes are swapped
// (frame 11), goes away over the new one (11 to 18) and takes itself off the
// display at 18. Frame 1 is the idle frame. An inner face clip, when there is
// one, shows the loading face (its frame 1) or the face before an
// interstitial (its frame 2).
#pragma once

#include <functional>
#include <memory>

#include "runtime/events.hpp"
#include "runtime/library.hpp"
#include "runtime/movieclip.hpp"

namespace tovemarsh {

class BaseLoading : public rt::MovieClip {
public:
    static constexpr int FRAME_IDLE = 1;
    static constexpr int FRAME_FADE_OUT_START = 2;
    static constexpr int FRAME_FADE_OUT_END = 10;
    static constexpr int FRAME_HOLD = 11;
    static constexpr int FRAME_FADE_IN_END = 18;
    static constexpr int FRAME_COUNT = 18;
    // Where the idle cover is parked, and where it shows: the centre of the
    // design area.
    static constexpr double PARK_X = -3000;
    static constexpr double CENTRE_X = 320;
    static constexpr double CENTRE_Y = 560;
    static constexpr int FACE_LOADING = 1;
    static constexpr int FACE_PRE_INTER = 2;

    BaseLoading(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

    void setup(std::shared_ptr<rt::MovieClip> innerMc);

    bool isShown() const { return parent() != nullptr; }
    void startFadeOut();
    bool isFadingOut() const { return currentFrame() < FRAME_FADE_OUT_END; }
    bool isFinishedFadeOut() const { return currentFrame() == FRAME_FADE_OUT_END; }
    void keepFadeOut();
    void startFadeIn(std::function<void()> callback = nullptr);
    bool isFadingIn() const { return currentFrame() > 12 && currentFrame() < 17; }
    bool isFinishedFadeIn() const { return currentFrame() == FRAME_FADE_IN_END; }

    void changeToLoading();
    void changeToPreInter();
    void changeToShowInterNow();

    const std::shared_ptr<rt::MovieClip>& innerFace() const { return inner_; }

protected:
    // The overridable halves of the two starts.
    virtual void _startFadeOut();
    virtual void _startFadeIn(std::function<void()> callback);

private:
    void showFace(int frame);
    void endCheck();

    std::shared_ptr<rt::MovieClip> inner_;
    std::function<void()> fadeInCallback_;
    rt::Subscription endCheck_;
};

} // namespace tovemarsh

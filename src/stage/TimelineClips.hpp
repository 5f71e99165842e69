// Clips of the scenes' art that carry scripts on their own frames, bound by
// symbol name: a stage's art only has to give a clip one of these names for
// it to behave so. Most are animation clips that rest on frame 1 until a
// part plays them and stop, and hide themselves, on their stop frame, after
// their "animEnd"; a few show or hide themselves otherwise, one squashes a
// child as it plays, and two are layout placeholders that take themselves
// out of view.
#pragma once

#include <span>
#include <string_view>

#include "runtime/library.hpp"
#include "runtime/movieclip.hpp"

namespace tovemarsh {

struct TimelineScript {
    enum class Kind {
        Common,          // frame 1: stop; stop frame: stop and hide
        ShownAtRest,     // as Common, and frame 1 also shows the clip
        ShownOnPlay,     // as Common, and frame 2 shows the clip
        HiddenAtRest,    // frame 1: stop and hide; frame 2: show; stop frame: stop and hide
        HidesChild,      // as Common, but the stop frame hides only the child `child`
        Squash,          // stops on frames 1 and the stop frame, never hides; squashes its first child
        Placeholder,     // hides itself on frame 1
        PlaceholderGone, // hides itself on frame 1 and leaves its parent
    };
    std::string_view symbol;
    int stopFrame; // 0 for the placeholders
    Kind kind;
    std::string_view child{};
};

// The table of the scripted clips.
std::span<const TimelineScript> timelineScripts();

// A clip that runs the script of its symbol.
class TimelineClip : public rt::MovieClip {
public:
    // The vertical scale of the squashing clip's child on frames 1..12.
    static constexpr double SQUASH_SCALE_Y[] = {1,    1,     0.992, 0.984, 0.976, 0.968,
                                                0.96, 0.968, 0.976, 0.984, 0.992, 1};
    static constexpr double SQUASH_CHILD_Y = 63;

    TimelineClip(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol,
                 const TimelineScript& script);

    const TimelineScript& script() const { return script_; }
    // The stop frame as this clip's art has it: a clip drawn shorter than
    // its script stops on its last frame.
    int stopFrame() const;

private:
    void addScripts();
    std::shared_ptr<rt::DisplayObject> squashTarget() const;

    const TimelineScript& script_;
};

// Binds every scripted symbol's name to its script.
void bindTimelineClips(rt::Library& library);

} // namespace tovemarsh

// Helpers over a tree of display objects: the stage point of an object,
// pointer input on and off for a container and what it holds, and playing
// or stopping every timeline clip of a tree.
#pragma once

#include <span>

#include "runtime/display.hpp"
#include "runtime/geom.hpp"
#include "runtime/movieclip.hpp"

namespace quillkit {

class McUtil {
public:
    static constexpr const char* VERSION = "1.1.0";

    // The point (0, 0) of the object in stage coordinates; (0, 0) for null.
    static rt::Point globalPoint(const rt::DisplayObject* object);

    // The container's own pointer input, and with `withChildren` that of
    // everything inside it. A null container is left alone.
    static void enableTap(rt::DisplayObjectContainer* object, bool withChildren = true);
    static void disableTap(rt::DisplayObjectContainer* object, bool withChildren = true);
    static void enableTapAll(std::span<rt::DisplayObjectContainer* const> objects, bool withChildren = true);
    static void disableTapAll(std::span<rt::DisplayObjectContainer* const> objects, bool withChildren = true);

    // The container plays (or stops) if it is a timeline clip, and so does
    // every container below it, depth first in child order.
    static void playAllMovieClips(rt::DisplayObjectContainer* container);
    static void stopAllMovieClips(rt::DisplayObjectContainer* container);

    // The clip and every timeline clip below it through timeline clips stop;
    // with `gotoFirstFrame` its direct child clips go back to frame 1. A clip
    // inside a plain container is left playing.
    static void stopAllMovieClipsWithChildren(rt::MovieClip* mc, bool gotoFirstFrame = false);
    // Stops the clip as above, hides it and removes all of its children.
    static void removeChildDontRevive(rt::MovieClip* mc);

private:
    static void setTap(rt::DisplayObjectContainer* object, bool on, bool withChildren);
    static void setPlayingAll(rt::DisplayObjectContainer* container, bool play);
    static void stopClipChildren(rt::MovieClip& mc, bool gotoFirstFrame);
};

} // namespace quillkit

/*
 * Walks trees of display objects to switch their pointer input and to play or stop their timeline
 * clips. The public tap methods all end in setTap, and the play and stop pair in setPlayingAll,
 * which descends through every container. The WithChildren variant uses stopClipChildren instead,
 * which descends through clips only.
 */
#include "quillkit/utility/McUtil.hpp"

namespace quillkit {

rt::Point McUtil::globalPoint(const rt::DisplayObject* object) {
    if (!object) return {0, 0};
    return object->localToGlobal({0, 0});
}

// With `withChildren` false, mouseChildren keeps its present value rather than being reset.
void McUtil::setTap(rt::DisplayObjectContainer* object, bool on, bool withChildren) {
    if (!object) return;
    object->mouseEnabled = on;
    if (withChildren) object->mouseChildren = on;
}

void McUtil::enableTap(rt::DisplayObjectContainer* object, bool withChildren) {
    setTap(object, true, withChildren);
}

void McUtil::disableTap(rt::DisplayObjectContainer* object, bool withChildren) {
    setTap(object, false, withChildren);
}

void McUtil::enableTapAll(std::span<rt::DisplayObjectContainer* const> objects, bool withChildren) {
    for (auto* object : objects)
        setTap(object, true, withChildren);
}

void McUtil::disableTapAll(std::span<rt::DisplayObjectContainer* const> objects, bool withChildren) {
    for (auto* object : objects)
        setTap(object, false, withChildren);
}

void McUtil::setPlayingAll(rt::DisplayObjectContainer* container, bool play) {
    if (!container) return;
    if (auto* clip = dynamic_cast<rt::MovieClip*>(container)) {
        if (play)
            clip->play();
        else
            clip->stop();
    }
    // A copy: a clip that plays may change its children.
    const std::vector<rt::DisplayObjectPtr> children = container->children();
    // A child that is no container casts to null, and the null check at the top ends the recursion
    // there.
    for (const auto& child : children)
        setPlayingAll(dynamic_cast<rt::DisplayObjectContainer*>(child.get()), play);
}

void McUtil::playAllMovieClips(rt::DisplayObjectContainer* container) {
    setPlayingAll(container, true);
}

void McUtil::stopAllMovieClips(rt::DisplayObjectContainer* container) {
    setPlayingAll(container, false);
}

void McUtil::stopClipChildren(rt::MovieClip& mc, bool gotoFirstFrame) {
    // Copied as in setPlayingAll, so that moving a child to another frame cannot disturb the loop.
    const std::vector<rt::DisplayObjectPtr> children = mc.children();
    for (const auto& child : children) {
        auto* clip = dynamic_cast<rt::MovieClip*>(child.get());
        if (!clip) continue;
        if (gotoFirstFrame)
            clip->gotoAndStop(1);
        else
            clip->stop();
        // Only the direct children are rewound.
        stopClipChildren(*clip, false);
    }
}

void McUtil::stopAllMovieClipsWithChildren(rt::MovieClip* mc, bool gotoFirstFrame) {
    if (!mc) return;
    mc->stop();
    stopClipChildren(*mc, gotoFirstFrame);
}

// Stopping has to come before removeChildren: the walk finds the clips through the child list, and
// once that is empty the clips below would go on playing.
void McUtil::removeChildDontRevive(rt::MovieClip* mc) {
    if (!mc) return;
    stopAllMovieClipsWithChildren(mc);
    mc->visible = false;
    mc->removeChildren();
}

} // namespace quillkit

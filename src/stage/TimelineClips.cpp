/*
 * Binds symbol names to clips that add their own frame scripts as they are constructed. A table
 * row gives the kind and the stop frame, and `addScripts` turns them into callbacks on single
 * frames that stop, show, hide or reshape something there. Each clip keeps a reference to its row,
 * so the rows have to outlive the clips, as the static table does.
 */
#include "stage/TimelineClips.hpp"

#include <algorithm>
#include <iterator>
#include <string>

namespace tovemarsh {

namespace {

using K = TimelineScript::Kind;

// Binding goes by `symbol`, so it must match the name in the art character for character.
constexpr TimelineScript kScripts[] = {
    {"Afterアニメーション１_684", 25, K::HidesChild, "tawasi1"},
    {"GARDEN用FADE_494", 65, K::Common},
    {"MC2MC3アニメーション_695", 24, K::Common},
    {"afterAnim1_468", 25, K::Common},
    {"after三つ編み1_2_526", 11, K::Common},
    {"after三つ編み1出現_531", 13, K::Common},
    {"anim5_697", 19, K::Common},
    {"かがみきれいあにめ_713", 48, K::Common},
    {"ぬいぐるみ差し替えanim_470", 29, K::Common},
    {"ぬいぐるみ移動anim_783", 41, K::Common},
    {"タコ移douanimafter_806", 20, K::ShownAtRest},
    {"チケット変化anim_581", 45, K::ShownOnPlay},
    {"ニニック3だるまanim_1016", 40, K::ShownOnPlay},
    {"フェード蝶1anim_734", 95, K::Common},
    {"ラッパanim_568", 40, K::Common},
    {"レクタン_600x50_5", 0, K::Placeholder},
    {"ロボ消えてからFadeanim_1060", 93, K::Common},
    {"乗算解除anim_639", 25, K::Common},
    {"人形並べanim_541", 45, K::Common},
    {"位置合わせ用ダミー完成_8", 0, K::PlaceholderGone},
    {"口解放アニメーション_420", 30, K::Common},
    {"女の子1_女の子anim_1068", 20, K::Common},
    {"女の子_女の子2anim_1078", 35, K::Common},
    {"女出現アニメーション_358", 17, K::HiddenAtRest},
    {"振り向きanim_650", 25, K::Common},
    {"振り返りanim_659", 41, K::ShownAtRest},
    {"暗くなるアニメーション_321", 59, K::Common},
    {"母1母4差し替え_323", 47, K::Common},
    {"猫SE用暗くなるanim_406", 72, K::Common},
    {"白猫開眼anim_394", 15, K::Common},
    {"眠い草anim_848", 12, K::Squash},
    {"額縁anim_643", 31, K::Common},
    {"鳥移動anim_378", 23, K::Common},
};

} // namespace

std::span<const TimelineScript> timelineScripts() {
    return kScripts;
}

TimelineClip::TimelineClip(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol,
                           const TimelineScript& script)
    : rt::MovieClip(library, std::move(symbol))
    , script_(script) {
    addScripts();
}

// With 25 in the script, a clip of 20 frames stops on 20 and one of 30 frames stops on 25.
int TimelineClip::stopFrame() const {
    return std::min(script_.stopFrame, totalFrames());
}

// Gives the first nameless child, or else the very first child; null when the clip has no
// children.
std::shared_ptr<rt::DisplayObject> TimelineClip::squashTarget() const {
    // The editor left the tweened child without a name.
    for (std::size_t i = 0; i < numChildren(); ++i)
        if (getChildAt(i)->name.empty()) return getChildAt(i);
    return numChildren() > 0 ? getChildAt(0) : nullptr;
}

void TimelineClip::addScripts() {
    const int last = stopFrame();
    switch (script_.kind) {
    case K::Common:
    case K::ShownAtRest:
    case K::ShownOnPlay:
    case K::HiddenAtRest:
        addFrameScript(1, [this] {
            stop();
            if (script_.kind == K::ShownAtRest) visible = true;
            if (script_.kind == K::HiddenAtRest) visible = false;
        });
        // The stop frame hides the clip, so these kinds show it again on frame 2 each time they
        // play. `Common` has no such step: whoever replays it has to make it visible.
        if (script_.kind == K::ShownOnPlay || script_.kind == K::HiddenAtRest)
            addFrameScript(2, [this] { visible = true; });
        addFrameScript(last, [this] {
            stop();
            visible = false;
        });
        break;
    case K::HidesChild:
        addFrameScript(1, [this] { stop(); });
        addFrameScript(last, [this] {
            stop();
            if (auto child = getChildByName(std::string(script_.child))) child->visible = false;
        });
        break;
    case K::Squash: {
        const int frames = static_cast<int>(std::size(SQUASH_SCALE_Y));
        // Frames past the scale table get no script, and a shorter clip uses only the start of the
        // table. Frame 7 reads entry 6, the lowest scale, 0.96.
        for (int f = 1; f <= std::min(frames, totalFrames()); ++f) {
            addFrameScript(f, [this, f, last] {
                // Looked up each time the frame runs, so the script acts on the child that is
                // there at that moment.
                if (auto child = squashTarget()) {
                    child->x = 0;
                    child->y = SQUASH_CHILD_Y;
                    child->scaleX = 1;
                    child->scaleY = SQUASH_SCALE_Y[f - 1];
                    child->rotation = 0;
                    child->visible = true;
                }
                if (f == 1 || f == last) stop();
            });
        }
        break;
    }
    case K::Placeholder:
        addFrameScript(1, [this] { visible = false; });
        break;
    case K::PlaceholderGone:
        // Hiding comes first, so the clip is out of view even when it has no parent. The index is
        // asked for only now, as it depends on the siblings present at that time.
        addFrameScript(1, [this] {
            visible = false;
            if (DisplayObjectContainer* p = parent())
                if (auto i = p->getChildIndex(*this)) p->removeChildAt(*i);
        });
        break;
    }
}

void bindTimelineClips(rt::Library& library) {
    // The capture refers to the table row itself, which is static, so the factory can still use it
    // after this function has returned.
    for (const TimelineScript& script : kScripts)
        library.bindClass(std::string(script.symbol),
                          [&script](const rt::Library& lib, std::shared_ptr<const rt::ClipSymbol> s)
                              -> std::shared_ptr<rt::MovieClip> {
                              // Without a symbol there is nothing to build from, and the caller
                              // gets a null clip.
                              if (!s) return nullptr;
                              return std::make_shared<TimelineClip>(lib, std::move(s), script);
                          });
}

} // namespace tovemarsh

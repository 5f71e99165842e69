/*
 * Slides a wide question part sideways one screen at a time and swaps the protagonist for an
 * arrival clip. `ScrollStage` only sets the goal and the distance; `play_loop` then moves the part
 * a little in each frame step, and on landing `isScroll` hands over to `moveFlag`, which starts
 * the arrival clip. Set-up has to find the layout first, since both scrolling methods return at
 * once without one.
 */
#include "stage/StageSlideParts.hpp"

#include <string>

#include "quillkit/core/Log.hpp"

namespace tovemarsh {

namespace {

const std::vector<SlidingPart::Layout>& layouts() {
    static const std::vector<SlidingPart::Layout> table{
        {"GARDEN", 2, 1, {{140, 240}, {-600, 240}}},
        {"DIARY", 3, 2, {{110, 100}, {-500, 95}, {-1150, 120}}},
    };
    return table;
}

// "STAGE_" + title + "_" + part.
std::string_view titleOf(std::string_view className) {
    constexpr std::string_view prefix = "STAGE_";
    // "STAGE_GARDEN_1" loses the prefix and then everything from the last underscore on, leaving
    // "GARDEN". A name without the prefix gives an empty title, which no layout has.
    if (!className.starts_with(prefix)) return {};
    className.remove_prefix(prefix.size());
    const auto end = className.rfind('_');
    return end == std::string_view::npos ? className : className.substr(0, end);
}

} // namespace

const SlidingPart::Layout* SlidingPart::layoutOf(std::string_view title) {
    for (const Layout& l : layouts())
        if (l.title == title) return &l;
    return nullptr;
}

void SlidingPart::SetPartData() {
    layout_ = layoutOf(titleOf(data().className));
    if (!layout_) {
        quillkit::Log::logWarning("SlidingPart", std::string(data().className) +
                                                     " @ no screens are laid out for this stage");
        StagePart::SetPartData();
        return;
    }
    // Set before the loop and `SetScroll` below, which take their range from it.
    SCREEN_MAX = layout_->screens;
    StagePart::SetPartData();
    // One entry more than there are screens, so that a screen number is its own index: three
    // screens give entries 0 to 3.
    appAnim_.assign(static_cast<std::size_t>(SCREEN_MAX) + 1, nullptr);
    for (int n = 1; n <= SCREEN_MAX; ++n)
        appAnim_[static_cast<std::size_t>(n)] = FindClip(NAME_APP_ANIM + std::to_string(n));
    SetScroll(layout_->startScreen);
}

std::shared_ptr<rt::MovieClip> SlidingPart::appAnimAt(int screen) const {
    if (screen < 1 || screen >= static_cast<int>(appAnim_.size())) return nullptr;
    return appAnim_[static_cast<std::size_t>(screen)];
}

void SlidingPart::standHero(int screen) {
    const auto hero = CharAt(1);
    if (!hero || !layout_ || screen < 1 || screen > static_cast<int>(layout_->appPos.size())) return;
    // The places are in the part's coordinates and so make up for its shift: GARDEN's screen 2 has
    // -600 with the part at 640, which comes to 40.
    const rt::Point at = layout_->appPos[static_cast<std::size_t>(screen - 1)];
    hero->x = at.x;
    hero->y = at.y;
}

void SlidingPart::SetScroll(int num) {
    if (!layout_ || num > SCREEN_MAX || num < SCREEN_MIN) return;
    screenNum = num;
    standHero(num);
    targetPos = (num - 1) * SCREEN_WIDTH;
    x = targetPos;
}

void SlidingPart::ScrollStage(int dir) {
    if (!layout_) return;
    bool towardsLower = dir < 0;
    if (dir == 0) {
        // A swipe: the content follows the finger.
        if (!onTouchPos || !offTouchPos) return;
        towardsLower = GetDirection();
    }
    const int next = screenNum + (towardsLower ? -1 : 1);
    if (next < SCREEN_MIN || next > SCREEN_MAX) return;
    screenNum = next;
    targetPos = (screenNum - 1) * SCREEN_WIDTH;
    // Measured from where the part is now, not from the old screen's place, so a call in mid-slide
    // carries on without a jump.
    moveDistance = targetPos - x;
    isScroll = true;
    // A press made before the slide counts for nothing after it.
    onTouchPos.reset();
    offTouchPos.reset();
}

void SlidingPart::play_loop() {
    StagePart::play_loop();
    if (isScroll) {
        x += moveDistance / SLIDE_FRAME;
        // Reaching or passing the goal ends the slide in either direction, and x is then set
        // exactly, so no overshoot or rounding stays behind. A distance of 0 ends at once by the
        // second test.
        if ((moveDistance > 0 && x >= targetPos) || (moveDistance <= 0 && x <= targetPos)) {
            x = targetPos;
            moveFlag = true;
            isScroll = false;
        }
        // This also runs in the landing step, so it must come before the block that shows the
        // arrival clip.
        for (const auto& clip : appAnim_)
            if (clip) clip->visible = false;
        if (const auto hero = CharAt(1)) hero->visible = false;
    }
    if (moveFlag) {
        if (const auto hero = CharAt(1)) hero->visible = false;
        const auto arrive = appAnimAt(screenNum);
        // Both labels are required: after an arrival clip the protagonist comes back when
        // "animEnd" shows, so a clip without that label would leave it hidden.
        if (arrive && arrive->frameOfLabel(LABEL_ANIM_START) && arrive->frameOfLabel(LABEL_ANIM_END)) {
            arrive->visible = true;
            arrive->gotoAndPlay(std::string(LABEL_ANIM_START));
        } else if (const auto hero = CharAt(1)) {
            // No arrival to play: the protagonist must not stay away.
            hero->visible = true;
            standHero(screenNum);
        }
        moveFlag = false;
    }
    const auto arrive = appAnimAt(screenNum);
    if (arrive && arrive->currentFrameLabel() == LABEL_ANIM_END) {
        arrive->visible = false;
        if (const auto hero = CharAt(1)) hero->visible = true;
        standHero(screenNum);
    }
}

StagePartNeeds SlidingPart::needs(const StagePartData& row) {
    StagePartNeeds n = StagePart::needs(row);
    if (const Layout* l = layoutOf(titleOf(row.className))) {
        for (int s = 1; s <= l->screens; ++s) {
            const std::string name = NAME_APP_ANIM + std::to_string(s);
            n.instances.push_back(name);
            n.labels.emplace_back(name, LABEL_ANIM_START);
            n.labels.emplace_back(name, LABEL_ANIM_END);
        }
    }
    return n;
}

} // namespace tovemarsh

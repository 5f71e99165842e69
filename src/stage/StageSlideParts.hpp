// The question parts drawn wider than the screen: GARDEN's three questions
// (two screens) and DIARY's one (three screens). The whole part slides one
// screen (640 units) at a time over SLIDE_FRAME frame steps, by a swipe or
// by the game scene's move buttons; screen 1 lies rightmost, so screen n
// shows with the part at x (n - 1) x 640. After each slide the protagonist
// (slot 1) is hidden while the arrival clip `_appAnim`n of the new screen
// plays, and stands at that screen's place when the clip shows "animEnd".
#pragma once

#include <string_view>
#include <vector>

#include "runtime/geom.hpp"
#include "stage/StagePart.hpp"

namespace tovemarsh {

class SlidingPart : public StagePart {
public:
    static constexpr double SCREEN_WIDTH = 640;
    static constexpr const char* NAME_APP_ANIM = "_appAnim";

    // The screens of a sliding stage: how many, the one a part starts on,
    // and where the protagonist stands on each (in the part's coordinates).
    struct Layout {
        std::string_view title;
        int screens;
        int startScreen;
        std::vector<rt::Point> appPos; // screens 1..n
    };
    // The layout of a stage by title; null for a stage that does not slide.
    static const Layout* layoutOf(std::string_view title);

    using StagePart::StagePart;

    void ScrollStage(int dir) override;
    void SetScroll(int num) override;
    void play_loop() override;

    bool isSliding() const { return isScroll; }

    static StagePartNeeds needs(const StagePartData& row);

protected:
    void SetPartData() override;

private:
    std::shared_ptr<rt::MovieClip> appAnimAt(int screen) const;
    void standHero(int screen);

    const Layout* layout_ = nullptr;
    std::vector<std::shared_ptr<rt::MovieClip>> appAnim_; // index 0 unused
};

} // namespace tovemarsh

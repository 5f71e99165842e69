// A stage's name plate on the stage map: "STAGE 05" on a strip of paper. The
// plate of the lowest stage not yet cleared bobs; a newly opened stage's
// plate pops up from its timeline's "animStart".
#pragma once

#include <memory>

#include "runtime/library.hpp"
#include "runtime/movieclip.hpp"
#include "runtime/text.hpp"

namespace tovemarsh {

class StageName : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "StageName";
    static constexpr const char* LABEL_POP = "animStart";
    static constexpr const char* SE_POP = "SE_STAGE1";
    // The bob: up for TIME_UP frames, down for TIME_DOWN, still for the rest
    // of TIME_TOTAL; MOVE_VALUE scales the step.
    static constexpr int TIME_UP = 24;
    static constexpr int TIME_DOWN = 24;
    static constexpr int TIME_TOTAL = 72;
    static constexpr double MOVE_VALUE = 2;

    StageName(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

    void SetStageName(int n);
    void SetVisible(bool flag) { alpha = flag ? 1 : 0; }
    void play_loop();
    void PopOpen();

    int num = 0;
    double posY = 0;
    double currentTime = 0;

private:
    std::shared_ptr<rt::TextField> text_;
    bool placed_ = false;
};

} // namespace tovemarsh

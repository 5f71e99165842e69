// Question parts whose decision is never right at the press: every press of
// the decision arrow plays a wrong-answer block, and when the part's rule is
// met it sets the progress model's clear flag instead, so that the question
// clears at the end of that block and the player sees the reaction first.
//   CountedAnswerPart   the third press clears, wherever the taps were
//   TapThenReactionPart a press after a tap inside a target area clears
//   TalkToAllPart       the press that completes a choice of each of talk
//                       areas 1 to 3 clears; characters are picked by their
//                       bounding boxes
#pragma once

#include <array>

#include "stage/StagePart.hpp"

namespace tovemarsh {

class CountedAnswerPart : public StagePart {
public:
    static constexpr int PRESSES_TO_CLEAR = 3;
    using StagePart::StagePart;

    bool GetClearFlag() override;
    int touchCount() const { return touchCount_; }

    static StagePartNeeds needs(const StagePartData& row) { return StagePart::needs(row); }

private:
    int touchCount_ = 0;
};

class TapThenReactionPart : public StagePart {
public:
    using StagePart::StagePart;

    bool GetClearFlag() override;

    static StagePartNeeds needs(const StagePartData& row) { return StagePart::needs(row); }
};

class TalkToAllPart : public StagePart {
public:
    // Talk areas 1 to this must each be chosen.
    static constexpr int TALKS_TO_CLEAR = 3;
    using StagePart::StagePart;

    bool GetClearFlag() override;
    bool isDone(int talk) const { return talk >= 1 && talk <= TALKS_TO_CLEAR && onClearFlag_[talk]; }

    static StagePartNeeds needs(const StagePartData& row);

protected:
    void OffOtherArea(rt::MouseEvent& event) override;

private:
    std::array<bool, TALKS_TO_CLEAR + 1> onClearFlag_{};
};

} // namespace tovemarsh

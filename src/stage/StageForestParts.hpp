// The three questions of FOREST, each won by a small game. As with the
// counted answers, the decision is never right at the press: each press
// plays the wrong-answer block of its speaker key, and the part sets the
// progress model's clear flag when the game is won, so the question clears
// at the end of that block.
//   ForestFindPart  find the three robots hiding in talk areas 1 to 3; a
//                   find makes animation 12, 13 or 14 the next one, for the
//                   block of that robot's key to start
//   ForestHitsPart  three presses after taps inside `_targetArea1`
//   ForestCatchPart the robots of slots 2 to 4 move one at a time after a
//                   random wait; a press while a robot moves, after a tap in
//                   its talk area, catches it; three catches win. A move
//                   lasts at least MIN_MOVE_SECONDS, however quick its clip
// Their speakers and label watches are their rows'.
#pragma once

#include <array>
#include <optional>

#include "stage/StagePart.hpp"

namespace tovemarsh {

class ForestFindPart : public StagePart {
public:
    static constexpr int ROBOTS = 3;
    // A found robot's key k makes animation k + this the next one.
    static constexpr int FOUND_ANIM_OFFSET = 10;
    using StagePart::StagePart;

    bool GetClearFlag() override;
    bool isFound(int talk) const {
        return talk >= 1 && talk <= ROBOTS && found_[static_cast<std::size_t>(talk)];
    }

    static StagePartNeeds needs(const StagePartData& row) { return StagePart::needs(row); }

protected:
    void OffOtherArea(rt::MouseEvent& event) override;

private:
    std::array<bool, ROBOTS + 1> found_{};
};

class ForestHitsPart : public StagePart {
public:
    static constexpr int HITS_TO_CLEAR = 3;
    using StagePart::StagePart;

    bool GetClearFlag() override;
    int hitCount() const { return hitCount_; }

    static StagePartNeeds needs(const StagePartData& row) { return StagePart::needs(row); }

private:
    int hitCount_ = 0;
};

class ForestCatchPart : public StagePart {
public:
    static constexpr int FIRST_ROBOT = 2;
    static constexpr int LAST_ROBOT = 4;
    static constexpr const char* NAME_MOVE_ANIM = "moveAnim";
    // The wait before a move: MIN_WAIT_SECONDS + 0..WAIT_CHOICES-1 seconds.
    static constexpr int MIN_WAIT_SECONDS = 3;
    static constexpr int WAIT_CHOICES = 5;
    // A move lasts at least this long, from its start until its clip has
    // shown "animEnd", so that a player can see the robot go, tap its place
    // and press the arrow; a clip drawn quicker holds the move open.
    static constexpr double MIN_MOVE_SECONDS = 2;
    static constexpr int GAME_FPS = 24;
    using StagePart::StagePart;

    void play_loop() override;
    bool GetClearFlag() override;

    int moving() const { return isAnim_ ? nextMove_ : 0; }
    int picked() const { return nextMove_; }
    int waitFrames() const { return moveTiming_; }
    bool isCaught(int slot) const;
    bool isRunning() const { return isAction; }

    static StagePartNeeds needs(const StagePartData& row);

protected:
    void SetPartData() override;
    void OffOtherArea(rt::MouseEvent& event) override;

private:
    std::shared_ptr<rt::MovieClip> moveAt(int slot) const;
    bool canMove(int slot) const;
    void endMoveAtItsEnd();

    std::array<std::shared_ptr<rt::MovieClip>, LAST_ROBOT + 1> moveAnim_{};
    std::array<bool, LAST_ROBOT + 1> isClear_{};
    int nextMove_ = 0;
    int moveTiming_ = 0;
    int frameTime_ = 0;
    bool isAnim_ = false;
    int moveFrames_ = 0;   // frame steps since the move started
    bool endSeen_ = false; // its clip has shown "animEnd"
    std::optional<rt::Point> touchPos_;
};

} // namespace tovemarsh

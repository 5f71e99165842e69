/*
 * Keeps the progress of three small games across decision presses. A released tap goes through
 * OffOtherArea, which notes what or where it hit; the press then calls GetClearFlag, which updates
 * the game's own state, reports a win through links.pro and returns false. The catch game adds a
 * cycle driven by play_loop: draw a robot, wait, run its move clip, then show the standing
 * character again. SetPartData must have stored the move clips first, because canMove looks only
 * at the stored ones.
 */
#include "stage/StageForestParts.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "lib/Pro.hpp"
#include "quillkit/core/Log.hpp"

namespace tovemarsh {

namespace {

constexpr const char* kCatchName = "ForestCatchPart";

// ⌊random × choices⌋, kept in 0..choices-1 whatever the source gives.
int pick(double random, int choices) {
    // With 5 choices, 0.5 gives floor(2.5) = 2; a source that returns exactly 1.0 gives 5, which
    // the clamp brings back to 4.
    const int n = static_cast<int>(std::floor(random * choices));
    return std::clamp(n, 0, choices - 1);
}

} // namespace

// --- find all three ----------------------------------------------------------

void ForestFindPart::OffOtherArea(rt::MouseEvent& event) {
    if (!TakeRelease(event)) return;
    const rt::Point at = *offTouchPos;
    // A found robot's place counts as empty ground.
    for (int n = 1; n <= ROBOTS; ++n) {
        const auto& area = talkArea[static_cast<std::size_t>(n)];
        if (isFound(n) || !area || !area->hitTestPoint(at.x, at.y, true)) continue;
        // The key is one above the talk area: area 2 gives key 3, which GetClearFlag turns back
        // into found_[2] and animation 13.
        missCharNum = n + 1;
        break;
    }
    onButtonFlag |= BUTTON_TAP;
}

bool ForestFindPart::GetClearFlag() {
    const int key = missCharNum;
    if (key >= 2 && key <= ROBOTS + 1) {
        found_[static_cast<std::size_t>(key - 1)] = true;
        onAnimNum = key + FOUND_ANIM_OFFSET;
    }
    // Index 0 stands for no talk area and is never set, so the test has to start at index 1 or the
    // game could not be won.
    if (std::all_of(found_.begin() + 1, found_.end(), [](bool f) { return f; }) && links.pro)
        links.pro->SetClearFlag(true);
    return false;
}

// --- three hits ----------------------------------------------------------------

bool ForestHitsPart::GetClearFlag() {
    // Hits need not be consecutive: a press with clearFlag false leaves the count as it is.
    if (clearFlag) ++hitCount_;
    if (hitCount_ >= HITS_TO_CLEAR && links.pro) links.pro->SetClearFlag(true);
    return false;
}

// --- the catch game ----------------------------------------------------------

void ForestCatchPart::SetPartData() {
    StagePart::SetPartData();
    for (int slot = FIRST_ROBOT; slot <= LAST_ROBOT; ++slot) {
        auto clip = FindClip(NAME_MOVE_ANIM + std::to_string(slot));
        moveAnim_[static_cast<std::size_t>(slot)] = clip;
        // canMove reads moveAnim_, so the clip is stored before this test. The continue also keeps
        // the label lookups below from dereferencing a missing clip or label.
        if (!canMove(slot)) {
            quillkit::Log::logWarning(kCatchName, std::string(NAME_MOVE_ANIM) + std::to_string(slot) +
                                                      " @ no move clip from \"animStart\" to \"animEnd\"; "
                                                      "that robot never moves");
            continue;
        }
        const int frames = *clip->frameOfLabel(LABEL_ANIM_END) - *clip->frameOfLabel(LABEL_ANIM_START);
        // At 24 frames per second the limit is 48 frames, so a 30-frame move is logged but still
        // used; endMoveAtItsEnd holds it open.
        if (frames < MIN_MOVE_SECONDS * links.fps)
            quillkit::Log::logWarning(kCatchName, std::string(NAME_MOVE_ANIM) + std::to_string(slot) +
                                                      " @ a move of " + std::to_string(frames) +
                                                      " frames is too quick to catch");
    }
}

std::shared_ptr<rt::MovieClip> ForestCatchPart::moveAt(int slot) const {
    if (slot < FIRST_ROBOT || slot > LAST_ROBOT) return nullptr;
    return moveAnim_[static_cast<std::size_t>(slot)];
}

bool ForestCatchPart::canMove(int slot) const {
    const auto clip = moveAt(slot);
    if (!clip) return false;
    const auto start = clip->frameOfLabel(LABEL_ANIM_START);
    const auto end = clip->frameOfLabel(LABEL_ANIM_END);
    return start && end && *end > *start;
}

bool ForestCatchPart::isCaught(int slot) const {
    return slot >= FIRST_ROBOT && slot <= LAST_ROBOT && isClear_[static_cast<std::size_t>(slot)];
}

void ForestCatchPart::OffOtherArea(rt::MouseEvent& event) {
    if (!TakeRelease(event)) return;
    // Judged at the decision press, against the move under way then.
    touchPos_ = offTouchPos;
    onButtonFlag |= BUTTON_TAP;
}

// Ends the move once its clip has shown the end label and the minimum time has passed. The label
// is remembered in endSeen_ because the clip may have left that frame by then: seen at step 30, it
// still counts at step 48.
void ForestCatchPart::endMoveAtItsEnd() {
    const auto clip = moveAt(nextMove_);
    ++moveFrames_;
    if (clip && clip->currentFrameLabel() == LABEL_ANIM_END) endSeen_ = true;
    // A move drawn too quick still leaves the player time to catch it.
    if (!endSeen_ || moveFrames_ < MIN_MOVE_SECONDS * links.fps) return;
    if (const auto robot = CharAt(nextMove_)) robot->visible = true;
    isAnim_ = false;
    frameTime_ = 0;
    // Zero lets play_loop draw the next robot, whose wait counts from the end of this move.
    nextMove_ = 0;
}

void ForestCatchPart::play_loop() {
    StagePart::play_loop();
    if (isAnim_) {
        // Also once the game is won: the last move plays out.
        endMoveAtItsEnd();
        return;
    }
    if (!isAction) return;
    if (nextMove_ == 0) {
        const int slot = FIRST_ROBOT + pick(Random(), LAST_ROBOT - FIRST_ROBOT + 1);
        // A caught robot (or one that cannot move) is drawn again next frame.
        if (!isCaught(slot) && canMove(slot)) {
            nextMove_ = slot;
            // The wait is 3 to 7 seconds: a random 0.5 picks 2, and (3 + 2) × 24 gives 120 frames.
            moveTiming_ = (MIN_WAIT_SECONDS + pick(Random(), WAIT_CHOICES)) * links.fps;
        }
    }
    if (nextMove_ != 0 && frameTime_ > moveTiming_) {
        isAnim_ = true;
        moveFrames_ = 0;
        endSeen_ = false;
        // nextMove_ is set only for a slot that passed canMove, so the clip and its start label
        // exist.
        moveAt(nextMove_)->gotoAndPlay(std::string(LABEL_ANIM_START));
        if (const auto robot = CharAt(nextMove_)) robot->visible = false;
    }
    ++frameTime_;
}

bool ForestCatchPart::GetClearFlag() {
    if (!isAnim_) return false;
    // Talk areas are numbered one below the slots: the robot of slot 3 is caught in area 2.
    const int talk = nextMove_ - 1;
    const auto& area = talkArea[static_cast<std::size_t>(talk)];
    if (touchPos_ && area && area->hitTestPoint(touchPos_->x, touchPos_->y, true)) {
        isClear_[static_cast<std::size_t>(nextMove_)] = true;
        if (links.pro) links.pro->SetResultImageNum(1);
        missCharNum = nextMove_;
    }
    clearFlag = isClear_[2] && isClear_[3] && isClear_[4];
    if (links.pro) links.pro->SetClearFlag(clearFlag);
    // play_loop then draws no further robot once the current move has ended.
    if (clearFlag) isAction = false;
    return false;
}

StagePartNeeds ForestCatchPart::needs(const StagePartData& row) {
    StagePartNeeds n = StagePart::needs(row);
    for (int slot = FIRST_ROBOT; slot <= LAST_ROBOT; ++slot) {
        const std::string name = NAME_MOVE_ANIM + std::to_string(slot);
        n.instances.push_back(name);
        n.labels.emplace_back(name, LABEL_ANIM_START);
        n.labels.emplace_back(name, LABEL_ANIM_END);
        n.minFrames.emplace_back(name, static_cast<int>(MIN_MOVE_SECONDS * GAME_FPS));
        // Slots 2 to 4 need talk areas 1 to 3; the row may already list some, hence the search
        // before adding.
        const std::string talk = std::string(NAME_TALK_AREA) + std::to_string(slot - 1);
        if (std::find(n.instances.begin(), n.instances.end(), talk) == n.instances.end())
            n.instances.push_back(talk);
    }
    return n;
}

} // namespace tovemarsh

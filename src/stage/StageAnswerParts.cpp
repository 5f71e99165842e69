#include "stage/StageAnswerParts.hpp"

#include <string>

#include "lib/Pro.hpp"

namespace tovemarsh {

bool CountedAnswerPart::GetClearFlag() {
    ++touchCount_;
    // Written at every press: false until the third.
    if (links.pro) links.pro->SetClearFlag(touchCount_ >= PRESSES_TO_CLEAR);
    return false;
}

bool TapThenReactionPart::GetClearFlag() {
    if (links.pro) links.pro->SetClearFlag(clearFlag);
    return false;
}

void TalkToAllPart::OffOtherArea(rt::MouseEvent& event) {
    if (!TakeRelease(event)) return;
    // No target test counts here; the characters are chosen by their boxes,
    // so that a tap just beside a drawn figure still picks it.
    const rt::Point at = *offTouchPos;
    for (int n = 1; n <= AREA_MAX; ++n) {
        const auto& area = talkArea[static_cast<std::size_t>(n)];
        if (!area || !area->hitTestPoint(at.x, at.y, false)) continue;
        missCharNum = n + 1;
        break;
    }
    onButtonFlag |= BUTTON_TAP;
}

bool TalkToAllPart::GetClearFlag() {
    const int talk = missCharNum - 1;
    if (talk >= 1 && talk <= TALKS_TO_CLEAR) onClearFlag_[static_cast<std::size_t>(talk)] = true;
    bool all = true;
    for (int n = 1; n <= TALKS_TO_CLEAR; ++n)
        all = all && onClearFlag_[static_cast<std::size_t>(n)];
    if (all && links.pro) links.pro->SetClearFlag(true);
    return false;
}

StagePartNeeds TalkToAllPart::needs(const StagePartData& row) {
    StagePartNeeds n = StagePart::needs(row);
    for (int t = 1; t <= TALKS_TO_CLEAR; ++t) {
        const std::string name = std::string(NAME_TALK_AREA) + std::to_string(t);
        if (std::find(n.instances.begin(), n.instances.end(), name) == n.instances.end())
            n.instances.push_back(name);
    }
    return n;
}

} // namespace tovemarsh

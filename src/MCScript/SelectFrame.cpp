/*
 * Fills the panel for the current stage and passes its clicks on to its owner. The constructor
 * looks up the entries and records where the art placed them; SetFrameData then reads the progress
 * model and the stage table, sets labels, check marks, visibility and locks, and packs the visible
 * entries last, since the packing depends on visibility. Between fills, play_loop turns entry
 * clicks into bits in onButtonFlag. Parts the art lacks stay null and are skipped throughout.
 */
#include "MCScript/SelectFrame.hpp"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "Main.hpp"
#include "MasterData/ScenarioData.hpp"
#include "button/ButtonBase.hpp"
#include "lib/Pro.hpp"

namespace tovemarsh {

namespace {

std::string twoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

} // namespace

SelectFrame::SelectFrame(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : rt::MovieClip(library, std::move(symbol)) {
    auto frame = child<rt::MovieClip>("_frame");
    if (!frame) return;
    for (int i = 0; i < ENTRIES; ++i)
        entries_[static_cast<std::size_t>(i)] = frame->child<ButtonBase>("quest" + std::to_string(i + 1));
    afterText_ = frame->getChildByName("afterText");
    stageName_ = frame->child<rt::TextField>("stageName");
    // Taken once, before packEntries first moves anything: later fills must start from the art's
    // places, not from already packed ones.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i]) slotY_[i] = entries_[i]->y;
    if (afterText_ && entries_[4]) afterTextDy_ = afterText_->y - entries_[4]->y;
}

void SelectFrame::play_loop() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        ButtonBase* entry = entries_[i].get();
        if (!entry) continue;
        entry->play_loop();
        // The bits are OR-ed in and not cleared here, so the owner has to zero onButtonFlag after
        // acting on it. The entry's own flag is zeroed each pass, so one click is reported once.
        if (entry->onButtonFlag & ButtonBase::BIT_CLICK) onButtonFlag |= ENTRY_BITS[i];
        entry->onButtonFlag = 0;
    }
}

void SelectFrame::SetFrameData() {
    Main* main = Main::getInstance();
    Pro* pro = main ? main->pro.get() : nullptr;
    if (!pro) return;
    const int s = pro->GetStageNum();
    stageNum = s;
    std::string title;
    // Stays 0 if a lookup throws, which hides questions 2 and 3 and keeps the EPILOGUE locked.
    questNum = 0;
    if (main->scenarioData) {
        // A stage the table lacks shows its number alone and only its first question.
        try {
            title = main->scenarioData->GetTitle(s);
            questNum = main->scenarioData->GetQuestCount(s);
        } catch (const std::out_of_range&) {
        }
    }
    if (stageName_) stageName_->setText("STAGE." + twoDigits(s) + "\n" + title);

    // Questions 2 and 3: shown when the stage has them, open once the
    // question before is cleared.
    for (int q = 1; q <= 2; ++q) {
        ButtonBase* entry = entries_[static_cast<std::size_t>(q)].get();
        if (!entry) continue;
        // q is both the entry's index and the number of the question before it. With questNum 2, q
        // = 1 shows QUESTION.02, open if question 1 is cleared, and q = 2 is hidden.
        if (q < questNum) {
            setEntry(entry, "QUESTION." + twoDigits(q + 1), pro->GetQuestData(s, q + 1) == 1);
            entry->visible = true;
            const bool open = pro->GetQuestData(s, q) == 1;
            MeidoChange(entry, open);
            entry->SetHitEnable(open);
        } else {
            entry->visible = false;
        }
    }
    if (ButtonBase* first = entries_[0].get()) {
        setEntry(first, "QUESTION.01", pro->GetQuestData(s, 1) == 1);
        MeidoChange(first, true);
        first->SetHitEnable(true);
    }
    if (ButtonBase* epilogue = entries_[3].get()) {
        setEntry(epilogue, "EPILOGUE", pro->GetEndWatch(s) == 1);
        epilogue->visible = true;
        // The last question decides. The test for 0 comes first so that no question 0 is looked
        // up.
        const bool open = questNum > 0 && pro->GetQuestData(s, questNum) == 1;
        MeidoChange(epilogue, open);
        epilogue->SetHitEnable(open);
    }
    // Stage 1 never shows AFTER. This entry is only shown or hidden; it is neither darkened nor
    // locked here.
    const bool after = pro->GetStageClear(s) != 0 && s != 1;
    if (ButtonBase* entry = entries_[4].get()) {
        setEntry(entry, "AFTER", pro->GetAfterWatch(s) == 1);
        entry->visible = after;
    }
    if (afterText_) afterText_->visible = after;
    packEntries();
}

// The entries shown stand one under the other from the top slot, so that a
// stage of one question has no gap where the art keeps room for three; the
// AFTER entry keeps its own distance below the EPILOGUE, and its note
// stays beside it.
void SelectFrame::packEntries() {
    constexpr std::size_t kEpilogue = 3;
    constexpr std::size_t kAfter = 4;
    std::size_t slot = 0;
    // slot advances only for visible entries. With one question, QUESTION.01 takes slotY_[0] and
    // EPILOGUE slotY_[1]; the hidden two keep their old y.
    for (std::size_t i = 0; i <= kEpilogue; ++i) {
        const auto& entry = entries_[i];
        if (!entry || !entry->visible) continue;
        entry->y = slotY_[slot++];
    }
    if (entries_[kAfter] && entries_[kEpilogue])
        entries_[kAfter]->y = entries_[kEpilogue]->y + (slotY_[kAfter] - slotY_[kEpilogue]);
    if (afterText_ && entries_[kAfter]) afterText_->y = entries_[kAfter]->y + afterTextDy_;
}

void SelectFrame::MeidoChange(rt::DisplayObject* obj, bool flag) {
    // A fully transparent object keeps its colours as they are.
    if (!obj || obj->alpha == 0) return;
    const double m = flag ? 1 : DARK_MULTIPLIER;
    rt::ColorTransform c = obj->colorTransform;
    // Only the colour channels are set, on a copy of the transform, so its alpha part survives.
    c.redMultiplier = c.greenMultiplier = c.blueMultiplier = m;
    c.redOffset = c.greenOffset = c.blueOffset = 0;
    obj->colorTransform = c;
}

void SelectFrame::setEntry(ButtonBase* entry, const std::string& label, bool checked) {
    auto frame = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(entry->frame);
    if (!frame) return;
    if (auto text = frame->child<rt::TextField>("_questText")) text->setText(label);
    if (auto mark = frame->getChildByName("_checkMark")) mark->visible = checked;
}

} // namespace tovemarsh

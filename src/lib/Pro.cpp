/*
 * Holds the player's progress in memory over a save bag that it reaches through Links.
 * Construction writes first-start values if the save has none and loads the plain values;
 * InitStageData() must run before the stage tables hold saved progress. The setters change the
 * tables and raise dirty_, and _loop() later copies tables and volumes into the bag and flushes
 * once. The one-time flags go into the bag at once and wait for _loop() only for the flush, while
 * passing flags such as afterFlag_ and nextFlag_ are not saved.
 */
#include "lib/Pro.hpp"

#include <cmath>
#include <memory>

#include "Main.hpp"
#include "MasterData/ScenarioData.hpp"
#include "lib/SoundMaster.hpp"
#include "system/BaseSharedObject.hpp"
#include "system/Utils/SysUtil.hpp"

namespace tovemarsh {

namespace {

// The scenario table of the application object, once it holds one.
// An application object without a table reader of its own is served by one
// that reads the same loaded text.
template <class App> int questCountOf(App& main, ScenarioData& ownReader, int stNum) {
    // The requires test needs a template parameter to work on: if the application's table has no
    // GetQuestCount, this branch is dropped instead of failing to compile.
    if constexpr (requires { main.scenarioData->GetQuestCount(stNum); }) {
        if (main.scenarioData) return main.scenarioData->GetQuestCount(stNum);
    }
    return ownReader.GetQuestCount(stNum);
}

// A store that keeps nothing, for a model built before the save store.
BaseSharedObject& noStore() {
    static BaseSharedObject none;
    return none;
}

// A missing key reads as 0, the same as a stored 0.
int readInt(const SaveBag& bag, const char* key) {
    const auto found = bag.find(key);
    return found == bag.end() ? 0 : toInt(found->second);
}

bool isList(const SaveValue* value) {
    return value && value->isContainer();
}

// Element i of an array or vector; none when the slot is absent.
const SaveValue* element(const SaveValue& list, std::size_t i) {
    // Indexes past the end give null, so a short saved list reads as missing slots and not as an
    // error.
    if (list.isArray()) return i < list.array().size() ? &list.array()[i] : nullptr;
    if (list.isVector()) return i < list.vector().items.size() ? &list.vector().items[i] : nullptr;
    return nullptr;
}

int elementInt(const SaveValue& list, std::size_t i) {
    const SaveValue* value = element(list, i);
    return value ? toInt(*value) : 0;
}

const SaveValue* find(const SaveBag& bag, const char* key) {
    const auto found = bag.find(key);
    return found == bag.end() ? nullptr : &found->second;
}

// Slot 0 of every saved table is never used and is stored empty.
SaveArray emptySlotZero() {
    return SaveArray{SaveValue(std::string())};
}

} // namespace

// The lambdas hold a reference to main, so it must outlive this object. They look up its members
// on each call, which lets the store and the sound manager appear later. The reader sits in a
// shared_ptr because std::function needs a copyable callable.
Pro::Pro(Main& main)
    : Pro(Links{
          [&main] { return main.so; },
          [&main, reader = std::make_shared<ScenarioData>()](int stNum) {
              return questCountOf(main, *reader, stNum);
          },
          [] { return false; },
          [&main](double bgm, double se) {
              if (!main.soundMaster || !main.soundMaster->sm) return;
              main.soundMaster->sm->bgmVol(bgm);
              main.soundMaster->sm->seVol(se);
          },
      }) {}

Pro::Pro(Links links)
    : links_(std::move(links)) {
    CreatePlayData();
}

// The store is asked for on every call, so a store that turns up later is used from then on.
// Values put into the fallback before that are not carried over.
BaseSharedObject& Pro::bag() const {
    BaseSharedObject* so = links_.store ? links_.store() : nullptr;
    return so ? *so : noStore();
}

int Pro::questCount(int stNum) const {
    return links_.questCount ? links_.questCount(stNum) : 0;
}

void Pro::CreatePlayData() {
    SaveBag& data = bag().data;
    // A missing "ini" key reads as 0 and marks a first start. errorFlag_ forces the same reset on
    // a save that has the key, and is cleared first so that the reset happens once.
    if (readInt(data, KEY_INI) == 0 || errorFlag_ != 0) {
        errorFlag_ = 0;
        data[KEY_INI] = 1;
        // Zero here makes the next fillStageArrays() build the stage tables in place of the empty
        // lists stored below.
        data[KEY_STAGE_INI] = 0;
        data[KEY_BGM_VOL] = 100;
        data[KEY_SE_VOL] = 100;
        data[KEY_LAST_STAGE] = -1;
        data[KEY_OP_FLAG] = 0;
        data[KEY_ENDING_FLAG] = 0;
        data[KEY_IS_REVIEW] = 0;
        for (const char* key :
             {KEY_STAGE_CLEAR, KEY_STAGE_OPEN, KEY_AFTER_WATCH, KEY_END_WATCH, KEY_QUEST_CLEAR, KEY_HINT_GET})
            data[key] = SaveArray{};
        bag().flush();
    }
    LoadPlayData();
}

// Missing keys load as 0, not as the defaults given to the fields, so a save without a volume key
// gives volume 0.
void Pro::LoadPlayData() {
    const SaveBag& data = bag().data;
    opFlag = readInt(data, KEY_OP_FLAG);
    endingFlag = readInt(data, KEY_ENDING_FLAG);
    soundBgmVol = readInt(data, KEY_BGM_VOL);
    soundSeVol = readInt(data, KEY_SE_VOL);
    lastStageNum = readInt(data, KEY_LAST_STAGE);
    isReview = readInt(data, KEY_IS_REVIEW);
}

void Pro::InitStageData() {
    fillStageArrays();
    if (loadStageArrays()) return;
    // A broken save: start again from the first-start values, so that the
    // tables and the save agree.
    errorFlag_ = 1;
    // This resets the whole save, volumes and one-time flags included, and puts "stageIni" back to
    // 0, without which the second fill would return early.
    CreatePlayData();
    fillStageArrays();
    loadStageArrays();
}

void Pro::fillStageArrays() {
    SaveBag& data = bag().data;
    const SaveValue* stageIni = find(data, KEY_STAGE_INI);
    // Only a present "stageIni" equal to 0 asks for new tables; 1 means they were built before and
    // hold progress that must not be overwritten.
    if (!stageIni || stageIni->isNullish() || toInt(*stageIni) != 0) return;

    data[KEY_STAGE_INI] = 1;
    SaveArray clear = emptySlotZero(), open = emptySlotZero(), after = emptySlotZero();
    SaveArray quest = emptySlotZero(), hint = emptySlotZero();
    for (int st = 1; st <= STAGE_MAX; ++st) {
        clear.emplace_back(0);
        // Stage 1 starts open; each later stage is opened by clearing the one before it in
        // SetStageClear().
        open.emplace_back(st == 1 ? 1 : 0);
        after.emplace_back(0);
        // One row per stage, indexed by question number: with 3 questions it holds the empty slot
        // 0 and then 0, 0, 0.
        SaveArray questions = emptySlotZero();
        for (int q = 1, count = questCount(st); q <= count; ++q)
            questions.emplace_back(0);
        // The copy for the quest table has to come before the hint table moves the row away.
        quest.emplace_back(questions);
        hint.emplace_back(std::move(questions));
    }
    // The end-watch list is not built here: it stays as stored, and its missing slots read as 0 in
    // loadStageArrays().
    data[KEY_STAGE_CLEAR] = std::move(clear);
    data[KEY_STAGE_OPEN] = std::move(open);
    data[KEY_AFTER_WATCH] = std::move(after);
    data[KEY_QUEST_CLEAR] = std::move(quest);
    data[KEY_HINT_GET] = std::move(hint);
    bag().flush();
}

bool Pro::loadStageArrays() {
    const SaveBag& data = bag().data;
    const SaveValue* clear = find(data, KEY_STAGE_CLEAR);
    const SaveValue* open = find(data, KEY_STAGE_OPEN);
    const SaveValue* after = find(data, KEY_AFTER_WATCH);
    const SaveValue* end = find(data, KEY_END_WATCH);
    const SaveValue* quest = find(data, KEY_QUEST_CLEAR);
    const SaveValue* hint = find(data, KEY_HINT_GET);
    if (!isList(clear) || !isList(open) || !isList(after) || !isList(end) || !isList(quest) || !isList(hint))
        return false;

    // Everything is read into locals first, so a broken row found halfway leaves the current
    // tables untouched.
    StageInts newClear{}, newOpen{}, newAfter{}, newEnd{};
    StageLists newQuest, newHint;
    for (int st = 1; st <= STAGE_MAX; ++st) {
        const auto slot = static_cast<std::size_t>(st);
        newClear[slot] = elementInt(*clear, slot);
        newOpen[slot] = elementInt(*open, slot);
        newAfter[slot] = elementInt(*after, slot);
        newEnd[slot] = elementInt(*end, slot);
        const SaveValue* questRow = element(*quest, slot);
        const SaveValue* hintRow = element(*hint, slot);
        if (!isList(questRow) || !isList(hintRow)) return false;
        const int count = questCount(st);
        // The length comes from the scenario table, not from the save. If a stage now has 4
        // questions and its saved row has 3, the list gets 5 slots and question 4 reads 0; surplus
        // saved entries are dropped.
        newQuest[slot].assign(static_cast<std::size_t>(count) + 1, 0);
        newHint[slot].assign(static_cast<std::size_t>(count) + 1, 0);
        for (std::size_t q = 1; q <= static_cast<std::size_t>(count); ++q) {
            newQuest[slot][q] = elementInt(*questRow, q);
            newHint[slot][q] = elementInt(*hintRow, q);
        }
    }
    stageClear_ = newClear;
    stageOpen_ = newOpen;
    afterWatch_ = newAfter;
    endWatch_ = newEnd;
    questClear_ = std::move(newQuest);
    hintGet_ = std::move(newHint);
    // From here on _loop() may write the tables back.
    stagesLoaded_ = true;
    return true;
}

// Several changes within a frame cost a single flush, because the setters only raise dirty_.
void Pro::_loop() {
    if (dirty_ == 0) return;
    SaveBag& data = bag().data;
    data[KEY_LAST_STAGE] = lastStageNum;
    // Until the tables have been read from the save they hold nothing of the
    // player's, and writing them would wipe the saved progress.
    if (stagesLoaded_) writeStageTables();
    data[KEY_BGM_VOL] = soundBgmVol;
    data[KEY_SE_VOL] = soundSeVol;
    bag().flush();
    dirty_ = 0;
}

void Pro::writeStageTables() {
    SaveBag& data = bag().data;
    const auto flat = [](const StageInts& table) {
        SaveArray out = emptySlotZero();
        for (int st = 1; st <= STAGE_MAX; ++st)
            out.emplace_back(table[static_cast<std::size_t>(st)]);
        return out;
    };
    const auto nested = [](const StageLists& table) {
        SaveArray out = emptySlotZero();
        for (int st = 1; st <= STAGE_MAX; ++st) {
            const std::vector<int>& list = table[static_cast<std::size_t>(st)];
            SaveArray row = emptySlotZero();
            // list.size() counts the unused slot 0, so the last question is size - 1 and the row
            // is saved in the layout that loadStageArrays() reads.
            for (std::size_t q = 1; q < list.size(); ++q)
                row.emplace_back(list[q]);
            out.emplace_back(std::move(row));
        }
        return out;
    };
    data[KEY_STAGE_CLEAR] = flat(stageClear_);
    data[KEY_STAGE_OPEN] = flat(stageOpen_);
    data[KEY_AFTER_WATCH] = flat(afterWatch_);
    data[KEY_END_WATCH] = flat(endWatch_);
    data[KEY_QUEST_CLEAR] = nested(questClear_);
    data[KEY_HINT_GET] = nested(hintGet_);
}

void Pro::SetSoundData() {
    // The fields hold percent and the link takes 0..1: 80 becomes 0.8. Dividing by the integer 100
    // would give 0 for everything below 100.
    if (links_.setVolumes) links_.setVolumes(soundBgmVol / 100.0, soundSeVol / 100.0);
}

// An unknown question gives 0, while the getters below give -1 for an unknown stage. Before the
// tables are loaded the lists are empty, so every question reads 0.
int Pro::listValue(const std::vector<int>& list, int qNum) {
    return qNum >= 1 && static_cast<std::size_t>(qNum) < list.size() ? list[static_cast<std::size_t>(qNum)]
                                                                     : 0;
}

int Pro::GetStageOpen(int stNum) const {
    return validStage(stNum) ? stageOpen_[static_cast<std::size_t>(stNum)] : -1;
}
int Pro::GetStageClear(int stNum) const {
    return validStage(stNum) ? stageClear_[static_cast<std::size_t>(stNum)] : -1;
}
int Pro::GetAfterWatch(int stNum) const {
    return validStage(stNum) ? afterWatch_[static_cast<std::size_t>(stNum)] : -1;
}
int Pro::GetEndWatch(int stNum) const {
    return validStage(stNum) ? endWatch_[static_cast<std::size_t>(stNum)] : -1;
}
int Pro::GetQuestData(int stNum, int qNum) const {
    return validStage(stNum) ? listValue(questClear_[static_cast<std::size_t>(stNum)], qNum) : -1;
}
int Pro::GetHintData(int stNum, int qNum) const {
    return validStage(stNum) ? listValue(hintGet_[static_cast<std::size_t>(stNum)], qNum) : -1;
}

// True only when the slot changes to 1, which lets callers tie one-time effects to the first call;
// repeats do not raise dirty_ either.
bool Pro::mark(StageInts& table, int stNum) {
    if (!validStage(stNum)) return false;
    int& slot = table[static_cast<std::size_t>(stNum)];
    if (slot == 1) return false;
    slot = 1;
    dirty_ = 1;
    return true;
}

bool Pro::markQuestion(StageLists& table, int stNum, int qNum) {
    if (!validStage(stNum)) return false;
    std::vector<int>& list = table[static_cast<std::size_t>(stNum)];
    if (qNum < 1 || static_cast<std::size_t>(qNum) >= list.size()) return false;
    int& slot = list[static_cast<std::size_t>(qNum)];
    if (slot == 1) return false;
    slot = 1;
    dirty_ = 1;
    return true;
}

void Pro::SetStageClear(int stNum) {
    if (!validStage(stNum)) return;
    const bool hasNext = stNum + 1 <= STAGE_MAX;
    // Set on repeat clears too, unlike the steps after mark(). First clear of stage 3: the review
    // request is raised if isReview is 0, stage 4 opens and openStageFlag_ is set. Stage 30 has no
    // next stage, so neither flag is touched.
    if (hasNext) nextFlag_ = true;
    if (!mark(stageClear_, stNum)) return;
    if ((stNum == STAGE_LAST || stNum == STAGE_REVIEW1 || stNum == STAGE_REVIEW2) && isReview == 0)
        reviewFlag_ = 1;
    if (hasNext && mark(stageOpen_, stNum + 1)) openStageFlag_ = true;
}

void Pro::SetAfterWatch(int stNum) {
    mark(afterWatch_, stNum);
}

void Pro::SetEndWatch(int stNum) {
    mark(endWatch_, stNum);
}

void Pro::SetQuestClear(int stNum, int qNum) {
    // Sent on the first clear only. Stage 12, question 3 is reported as 123.
    if (markQuestion(questClear_, stNum, qNum)) SysUtil::sendStageClearEvent(stNum * 10 + qNum, true);
}

void Pro::SetHintGet(int stNum, int qNum) {
    if (markQuestion(hintGet_, stNum, qNum)) SysUtil::sendStageHintEvent(stNum, qNum);
}

void Pro::setFlagKey(int& field, const char* key) {
    field = 1;
    // Written to the bag here because _loop() does not copy these flags; dirty_ only brings about
    // the flush.
    bag().data[key] = 1;
    dirty_ = 1;
}

void Pro::SetOpeningFlag() {
    setFlagKey(opFlag, KEY_OP_FLAG);
}

void Pro::SetEndingFlag() {
    setFlagKey(endingFlag, KEY_ENDING_FLAG);
}

void Pro::SetIsReview() {
    setFlagKey(isReview, KEY_IS_REVIEW);
}

bool Pro::GetReviewFlag() {
    // Review mode answers before the request is used up, so a pending one survives until the mode
    // ends.
    if (links_.reviewMode && links_.reviewMode()) return false;
    if (reviewFlag_ != 1) return false;
    reviewFlag_ = 0;
    return true;
}

void Pro::SetBGMData(double bgm) {
    // The fraction is cut off, not rounded: 79.9 is stored as 79.
    soundBgmVol = static_cast<int>(std::trunc(bgm));
    dirty_ = 1;
}

void Pro::SetSEData(double se) {
    soundSeVol = static_cast<int>(std::trunc(se));
    dirty_ = 1;
}

// Reads the bag, not the field, so a value from SetBGMData() shows up here only after the next
// _loop().
int Pro::GetBGMData() const {
    return readInt(bag().data, KEY_BGM_VOL);
}

int Pro::GetSEData() const {
    return readInt(bag().data, KEY_SE_VOL);
}

void Pro::SetQuestNum(int num) {
    if (num == QUEST_AFTER) {
        SetAfterFlag(true);
    } else if (num == QUEST_END) {
        endFlag_ = true;
    } else {
        // Uses stageNum_, so SetStageNum() has to be called first: stage 12 and question 3 send
        // 123. The end part sends no event.
        SysUtil::sendStageStartEvent(stageNum_ * 10 + num, true);
    }
    questNum_ = num;
}

// Reading clears the flag, so one request is answered with true once.
bool Pro::GetAfterFlag() {
    const bool flag = afterFlag_;
    afterFlag_ = false;
    return flag;
}

bool Pro::GetEndFlag() {
    const bool flag = endFlag_;
    endFlag_ = false;
    return flag;
}

void Pro::SetAfterFlag(bool flag) {
    SysUtil::sendAfterEvent(stageNum_);
    afterFlag_ = flag;
}

void Pro::SetLastStageNum(int num) {
    // Assigning the public field directly would not raise dirty_ and so would not schedule a save.
    lastStageNum = num;
    dirty_ = 1;
}

double Pro::GetPosDistance(const rt::Point& start, const rt::Point& end) {
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace tovemarsh

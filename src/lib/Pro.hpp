// The player's progress: which stages are open and cleared, which questions
// are cleared and which hints unlocked, which end and after parts were
// watched, the one-time flags, the two volumes as the menu shows them, the
// stage and part being played, and the counters of the interstitial rule.
// It answers the scenes from its own tables and writes them into the save bag
// at most once a frame, from `_loop`, when something changed.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "runtime/geom.hpp"

namespace tovemarsh {

class BaseSharedObject;
class Main;

class Pro {
public:
    static constexpr int STAGE_MAX = 30;
    static constexpr int QUEST_1 = 1;
    static constexpr int QUEST_2 = 2;
    static constexpr int QUEST_3 = 3;
    static constexpr int QUEST_END = 4;
    static constexpr int QUEST_AFTER = 5;
    static constexpr int STAGE_REVIEW1 = 3;
    static constexpr int STAGE_REVIEW2 = 15;
    static constexpr int STAGE_LAST = 30;
    static constexpr int STAGE_SLIDE_1 = 8;
    static constexpr int STAGE_SLIDE_2 = 25;
    static constexpr double SCROLL_TIME = 250;
    static constexpr double SCROLL_RANGE = 200;
    static constexpr int DEBUG_MODE = 0;

    // Save keys.
    static constexpr const char* KEY_INI = "ini";
    static constexpr const char* KEY_STAGE_INI = "stageIni";
    static constexpr const char* KEY_BGM_VOL = "soundBgmVol";
    static constexpr const char* KEY_SE_VOL = "soundSeVol";
    static constexpr const char* KEY_LAST_STAGE = "lastStageNum";
    static constexpr const char* KEY_OP_FLAG = "opFlag";
    static constexpr const char* KEY_ENDING_FLAG = "endingFlag";
    static constexpr const char* KEY_IS_REVIEW = "isReview";
    static constexpr const char* KEY_STAGE_CLEAR = "stageClearArr";
    static constexpr const char* KEY_STAGE_OPEN = "stageOpenArr";
    static constexpr const char* KEY_AFTER_WATCH = "afterWatchArr";
    static constexpr const char* KEY_END_WATCH = "endWatchArr";
    static constexpr const char* KEY_QUEST_CLEAR = "questClearArr";
    static constexpr const char* KEY_HINT_GET = "hintGetArr";

    // What the model works with: the save store, the question count of a
    // stage (from the scenario table), whether the ad facade is in review
    // mode, and the sound manager's two volumes (0..1).
    struct Links {
        std::function<BaseSharedObject*()> store;
        std::function<int(int stNum)> questCount;
        std::function<bool()> reviewMode;
        std::function<void(double bgm, double se)> setVolumes;
    };

    // Takes the save store, the sound manager and the scenario table from
    // the application object when it needs them. Review mode reads false
    // until `links().reviewMode` is set.
    explicit Pro(Main& main);
    explicit Pro(Links links);

    Links& links() { return links_; }

    void CreatePlayData();
    void LoadPlayData();
    void InitStageData();
    void _loop();
    void SetSoundData();

    int GetStageOpen(int stNum) const;
    int GetStageClear(int stNum) const;
    int GetAfterWatch(int stNum) const;
    int GetEndWatch(int stNum) const;
    int GetQuestData(int stNum, int qNum) const;
    int GetHintData(int stNum, int qNum) const;

    void SetStageClear(int stNum);
    void SetAfterWatch(int stNum);
    void SetEndWatch(int stNum);
    void SetQuestClear(int stNum, int qNum);
    void SetHintGet(int stNum, int qNum);

    void SetOpeningFlag();
    bool GetOpeningFlag() const { return opFlag == 0; }
    void SetEndingFlag();
    bool GetEndingFlag() const { return endingFlag == 0; }
    void SetIsReview();
    bool GetReviewFlag();

    void SetBGMData(double bgm);
    void SetSEData(double se);
    int GetBGMData() const;
    int GetSEData() const;

    int GetStageNum() const { return stageNum_; }
    void SetStageNum(int num) { stageNum_ = num; }
    int GetQuestNum() const { return questNum_; }
    void SetQuestNum(int num);
    bool GetAfterFlag();
    bool GetEndFlag();
    void SetEndFlag(bool flag) { endFlag_ = flag; }
    void SetAfterFlag(bool flag);
    bool GetClearFlag() const { return clearFlag_; }
    void SetClearFlag(bool flag) { clearFlag_ = flag; }
    bool GetNextFlag() const { return nextFlag_; }
    void SetNextFlag(bool flag) { nextFlag_ = flag; }
    bool GetOpenStageFlag() const { return openStageFlag_; }
    void SetopenStageFlag(bool flag) { openStageFlag_ = flag; }
    int GetResultImageNum() const { return resultNum_; }
    void SetResultImageNum(int num) { resultNum_ = num; }
    void SetLastStageNum(int num);
    static double GetPosDistance(const rt::Point& start, const rt::Point& end);

    // Whether a saved value changed since the last per-frame save.
    bool isDirty() const { return dirty_ != 0; }

    int opFlag = 0;
    int endingFlag = 0;
    int isReview = 0;
    int lastStageNum = -1;
    int soundBgmVol = 100;
    int soundSeVol = 100;
    int intervalStage = 0;
    int lastQuestNum = 0;

private:
    using StageInts = std::array<int, STAGE_MAX + 1>;
    using StageLists = std::array<std::vector<int>, STAGE_MAX + 1>;

    BaseSharedObject& bag() const;
    int questCount(int stNum) const;
    void fillStageArrays();
    bool loadStageArrays();
    void writeStageTables();
    static bool validStage(int stNum) { return stNum >= 1 && stNum <= STAGE_MAX; }
    static int listValue(const std::vector<int>& list, int qNum);
    bool mark(StageInts& table, int stNum);
    bool markQuestion(StageLists& table, int stNum, int qNum);
    void setFlagKey(int& field, const char* key);

    Links links_;
    int stageNum_ = 0;
    int questNum_ = 0;
    bool clearFlag_ = false;
    bool nextFlag_ = false;
    bool openStageFlag_ = false;
    int resultNum_ = 1;
    bool afterFlag_ = false;
    bool endFlag_ = false;
    int reviewFlag_ = 0;
    int dirty_ = 0;
    int errorFlag_ = 0;
    bool stagesLoaded_ = false;

    StageInts stageOpen_{};
    StageInts stageClear_{};
    StageInts afterWatch_{};
    StageInts endWatch_{};
    StageLists questClear_;
    StageLists hintGet_;
};

} // namespace tovemarsh

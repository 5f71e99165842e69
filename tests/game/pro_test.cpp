// The progress model against a store that counts its flushes, and against the
// real save store across a restart.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "lib/Pro.hpp"
#include "system/BaseSharedObject.hpp"
#include "system/Utils/SysUtil.hpp"
#include "system/save_fixture.hpp"

namespace {

using tovemarsh::BaseSharedObject;
using tovemarsh::Pro;
using tovemarsh::SaveArray;
using tovemarsh::SaveValue;
using tovemarsh::SysUtil;

// A bag that only counts how often it was asked to write.
class CountingStore : public BaseSharedObject {
public:
    // Reports success each time, so the model never meets a failed write here. The values stay in
    // the inherited data, where the tests look them up.
    bool flush() override {
        ++flushes;
        return true;
    }
    int flushes = 0;
};

// Three questions a stage but one for OPENING, DIARY and PSYCHE.
int shippedCount(int stNum) {
    // The whole chain of comparisons is the condition, so stages 1, 25 and 30 give 1 and any other
    // number gives 3.
    return stNum == 1 || stNum == 25 || stNum == 30 ? 1 : 3;
}

// The analytics events that the model sends, as names.
std::vector<std::string>& events() {
    // One list shared by all tests of the program, which is why recordEvents() empties it before
    // each of them.
    static std::vector<std::string> sent;
    return sent;
}

void recordEvents() {
    events().clear();
    SysUtil::Services services;
    // The number joins stage and question: question 1 of stage 1 arrives as 11 and gives
    // "clear-11". The last argument is dropped, so no test here can check it.
    services.sendStageEvent = [](int stageNo, bool isClear, bool) {
        events().push_back((isClear ? "clear-" : "start-") + std::to_string(stageNo));
    };
    services.sendEventUnique = [](const std::string& name) { events().push_back(name); };
    services.sendEvent = [](const std::string& name) { events().push_back(name); };
    SysUtil::connect(std::move(services));
}

// The store is captured by reference and must outlive each Pro built on it. By default the review
// mode is off, and the last link stays empty.
Pro::Links linksTo(
    BaseSharedObject& store, std::function<int(int)> counts = shippedCount,
    std::function<bool()> review = [] { return false; }) {
    return Pro::Links{[&store] { return &store; }, std::move(counts), std::move(review), {}};
}

// The store is a member, so each test begins with an empty one. Building a second Pro on it within
// a test plays the part of a restart.
class ProTest : public ::testing::Test {
protected:
    void SetUp() override { recordEvents(); }
    // Takes the recording callbacks out again, so that later tests do not go on filling the list.
    void TearDown() override { SysUtil::connect({}); }
    CountingStore store;
};

TEST_F(ProTest, FirstStartWritesItsKeysAndFlushesOnce) {
    Pro pro(linksTo(store));
    EXPECT_EQ(store.flushes, 1);
    EXPECT_EQ(toInt(store.data["ini"]), 1);
    EXPECT_EQ(toInt(store.data["stageIni"]), 0);
    EXPECT_EQ(toInt(store.data["lastStageNum"]), -1);
    for (const char* key : {"opFlag", "endingFlag", "isReview"})
        EXPECT_EQ(toInt(store.data[key]), 0) << key;
    for (const char* key :
         {"stageClearArr", "stageOpenArr", "afterWatchArr", "endWatchArr", "questClearArr", "hintGetArr"}) {
        ASSERT_TRUE(store.data[key].isArray()) << key;
        EXPECT_TRUE(store.data[key].array().empty()) << key;
    }

    pro.InitStageData();
    // The stage arrays need the question counts, so the constructor leaves them empty and
    // InitStageData() fills them, with one more flush.
    EXPECT_EQ(store.flushes, 2);
    EXPECT_EQ(toInt(store.data["stageIni"]), 1);
    EXPECT_EQ(pro.GetStageOpen(1), 1);
    for (int st = 2; st <= Pro::STAGE_MAX; ++st)
        EXPECT_EQ(pro.GetStageOpen(st), 0) << st;
    for (int st = 1; st <= Pro::STAGE_MAX; ++st) {
        EXPECT_EQ(pro.GetStageClear(st), 0);
        for (int q = 1; q <= shippedCount(st); ++q)
            EXPECT_EQ(pro.GetQuestData(st, q), 0);
    }
    // Slot 0 is a filler that lets stage and question numbers, which start at 1, serve directly as
    // indexes.
    EXPECT_EQ(store.data["questClearArr"].array()[3].array().size(), 4u) << "slot 0 and three questions";
    EXPECT_TRUE(store.data["endWatchArr"].array().empty());
    EXPECT_EQ(pro.GetBGMData(), 100);
    EXPECT_EQ(pro.GetSEData(), 100);
    EXPECT_TRUE(pro.GetOpeningFlag());

    // A second start finds "ini" and writes nothing.
    Pro again(linksTo(store));
    EXPECT_EQ(store.flushes, 2);
}

TEST_F(ProTest, LoopFlushesOncePerChangedFrameAndNeverWhenClean) {
    Pro pro(linksTo(store));
    pro.InitStageData();
    // The start itself flushes, so the checks below count from here.
    const int before = store.flushes;

    pro._loop();
    EXPECT_EQ(store.flushes, before) << "nothing changed";

    pro.SetStageClear(1);
    pro.SetQuestClear(1, 1);
    pro.SetHintGet(2, 3);
    // The first call writes all three changes in one flush; the second finds nothing left to
    // write.
    pro._loop();
    pro._loop();
    EXPECT_EQ(store.flushes, before + 1);
    EXPECT_EQ(toInt(store.data["stageClearArr"].array()[1]), 1);
    // Nobody opened stage 2 directly: clearing stage 1 did it.
    EXPECT_EQ(toInt(store.data["stageOpenArr"].array()[2]), 1);
    EXPECT_EQ(toInt(store.data["questClearArr"].array()[1].array()[1]), 1);
    EXPECT_EQ(toInt(store.data["hintGetArr"].array()[2].array()[3]), 1);
    // 31 is slot 0 and the thirty stages.
    EXPECT_EQ(store.data["endWatchArr"].array().size(), 31u) << "its slots appear with the first save";

    // Setting what is already set changes nothing.
    pro.SetStageClear(1);
    pro.SetQuestClear(1, 1);
    pro.SetHintGet(2, 3);
    EXPECT_FALSE(pro.isDirty());
    pro._loop();
    EXPECT_EQ(store.flushes, before + 1);
    // SetStageClear sends no event of its own; "clear-11" comes from SetQuestClear(1, 1). The
    // repeated calls add nothing, so an event goes out only on a real change.
    EXPECT_EQ(events(), (std::vector<std::string>{"clear-11", "hint-002-003"}));
}

TEST_F(ProTest, StageClearOpensTheNextStageAndRaisesTheReviewOnce) {
    Pro pro(linksTo(store));
    pro.InitStageData();

    pro.SetStageClear(29);
    EXPECT_TRUE(pro.GetNextFlag());
    EXPECT_TRUE(pro.GetOpenStageFlag());
    EXPECT_EQ(pro.GetStageOpen(30), 1);
    // Not every first clear makes the review due: stage 29 does not, while stage 30 below does.
    EXPECT_FALSE(pro.GetReviewFlag());

    // Both flags are lowered by hand, so that what is read next can only come from stage 30.
    pro.SetNextFlag(false);
    pro.SetopenStageFlag(false);
    pro.SetStageClear(30);
    EXPECT_FALSE(pro.GetNextFlag()) << "no stage after the last";
    EXPECT_FALSE(pro.GetOpenStageFlag());
    EXPECT_TRUE(pro.GetReviewFlag());
    EXPECT_FALSE(pro.GetReviewFlag()) << "reported once";

    // A stage cleared before only raises the next-stage flag.
    pro._loop();
    pro.SetStageClear(29);
    EXPECT_TRUE(pro.GetNextFlag());
    EXPECT_FALSE(pro.GetOpenStageFlag());
    EXPECT_FALSE(pro.isDirty());

    // After the review was asked for, first clears raise nothing.
    pro.SetIsReview();
    pro.SetStageClear(15);
    EXPECT_FALSE(pro.GetReviewFlag());
    // The value is in the store's data without a _loop() call in between.
    EXPECT_EQ(toInt(store.data["isReview"]), 1);
}

TEST_F(ProTest, ReviewModeKeepsTheRequestDue) {
    bool reviewMode = true;
    // The mode is captured by reference, so the change further down reaches the model, which asks
    // anew at each query.
    Pro pro(linksTo(store, shippedCount, [&] { return reviewMode; }));
    pro.InitStageData();
    pro.SetStageClear(3);
    // A query in review mode answers false without using up the request; the first query after the
    // mode ends still gets it, and only the one after that finds it gone.
    EXPECT_FALSE(pro.GetReviewFlag());
    reviewMode = false;
    EXPECT_TRUE(pro.GetReviewFlag());
    EXPECT_FALSE(pro.GetReviewFlag());
}

TEST_F(ProTest, QueriesOutsideTheStagesGiveMinusOne) {
    Pro pro(linksTo(store));
    pro.InitStageData();
    // Slot 0 exists in the arrays but is no stage, 31 lies just past the last one, and -1 would be
    // a bad index. The getters answer -1, which stays distinct from 0 for "not done".
    for (int st : {0, 31, -1}) {
        EXPECT_EQ(pro.GetStageOpen(st), -1);
        EXPECT_EQ(pro.GetStageClear(st), -1);
        EXPECT_EQ(pro.GetAfterWatch(st), -1);
        EXPECT_EQ(pro.GetEndWatch(st), -1);
        EXPECT_EQ(pro.GetQuestData(st, 1), -1);
        EXPECT_EQ(pro.GetHintData(st, 1), -1);
        // The setters ignore such a stage, and the model must not count as changed afterwards.
        pro.SetStageClear(st);
        pro.SetQuestClear(st, 1);
    }
    EXPECT_FALSE(pro.isDirty());
}

TEST_F(ProTest, PartNumbersRaiseTheirOneShotFlagsAndEvents) {
    Pro pro(linksTo(store));
    // The stage comes first because the events carry it: stage 4 with question 2 gives 4 * 10 + 2,
    // hence "start-42".
    pro.SetStageNum(4);
    pro.SetQuestNum(Pro::QUEST_2);
    pro.SetQuestNum(Pro::QUEST_AFTER);
    EXPECT_EQ(pro.GetQuestNum(), Pro::QUEST_AFTER);
    EXPECT_TRUE(pro.GetAfterFlag());
    EXPECT_FALSE(pro.GetAfterFlag());
    // The end part raises its flag but sends no event, so the list below ends with
    // "AfterPart-004".
    pro.SetQuestNum(Pro::QUEST_END);
    EXPECT_TRUE(pro.GetEndFlag());
    EXPECT_FALSE(pro.GetEndFlag());
    EXPECT_EQ(events(), (std::vector<std::string>{"start-42", "AfterPart-004"}));
}

TEST_F(ProTest, VolumesAreCutToWholeNumbersAndReadBackAfterTheSave) {
    Pro pro(linksTo(store));
    // The fraction is dropped, not rounded: 99.9 becomes 99 and 0.5 becomes 0.
    pro.SetBGMData(99.9);
    pro.SetSEData(0.5);
    EXPECT_EQ(pro.GetBGMData(), 100) << "the saved value until the next frame";
    pro._loop();
    EXPECT_EQ(pro.GetBGMData(), 99);
    EXPECT_EQ(pro.GetSEData(), 0);

    double bgm = -1, se = -1;
    // links() gives access to the model's own links, so the callback can be set after
    // construction. It receives shares of one, so the saved 99 arrives as 0.99.
    pro.links().setVolumes = [&](double b, double s) {
        bgm = b;
        se = s;
    };
    pro.SetSoundData();
    EXPECT_DOUBLE_EQ(bgm, 0.99);
    EXPECT_DOUBLE_EQ(se, 0);
}

TEST_F(ProTest, ABrokenStageArrayResetsTheSaveToAFreshStart) {
    {
        Pro pro(linksTo(store));
        pro.InitStageData();
        pro.SetStageClear(1);
        pro.SetOpeningFlag();
        pro._loop();
    }
    for (const char* broken : {"stageOpenArr", "hintGetArr"}) {
        SCOPED_TRACE(broken);
        CountingStore copy;
        // Each round damages a copy, so both start from the same save with progress in it.
        copy.data = store.data;
        if (std::string(broken) == "hintGetArr")
            copy.data[broken].array().resize(10); // stages 10 to 30 lost their entries
        else
            copy.data.erase(broken);
        Pro pro(linksTo(copy));
        // The constructor alone does not notice the damage and still reports the saved opening as
        // seen. It is InitStageData() that checks the arrays and resets the save, the opening flag
        // included, not just the broken array.
        EXPECT_FALSE(pro.GetOpeningFlag());
        pro.InitStageData();
        EXPECT_EQ(pro.GetStageClear(1), 0) << "progress is reset";
        EXPECT_EQ(pro.GetStageOpen(1), 1);
        EXPECT_TRUE(pro.GetOpeningFlag());
        EXPECT_EQ(copy.data["hintGetArr"].array().size(), 31u);
        EXPECT_EQ(toInt(copy.data["stageIni"]), 1);
    }
}

TEST_F(ProTest, ASaveBeforeTheTablesAreReadKeepsTheSavedProgress) {
    {
        Pro pro(linksTo(store));
        pro.InitStageData();
        pro.SetStageClear(5);
        pro._loop();
    }
    Pro pro(linksTo(store));
    pro.SetBGMData(40);
    // At this point the stage arrays have not been loaded. If this save wrote the model's empty
    // ones over the stored ones, the clear of stage 5 would be lost.
    pro._loop();
    pro.InitStageData();
    EXPECT_EQ(pro.GetStageClear(5), 1);
    EXPECT_EQ(pro.GetBGMData(), 40);
}

// The real save store, closed and opened again between two runs.
class ProRestartTest : public savetest::SaveTest {
protected:
    void SetUp() override {
        savetest::SaveTest::SetUp();
        recordEvents();
    }
    void TearDown() override {
        SysUtil::connect({});
        savetest::SaveTest::TearDown();
    }
    Pro::Links links(std::function<int(int)> counts = shippedCount) {
        // The store is looked up at each call instead of being held, so the model uses whichever
        // instance is current after open().
        return Pro::Links{[] { return tovemarsh::MySqlLite::getInstance(); }, std::move(counts), {}, {}};
    }
};

TEST_F(ProRestartTest, ProgressSurvivesARestart) {
    open();
    {
        Pro pro(links());
        pro.InitStageData();
        pro.SetStageClear(2);
        pro.SetQuestClear(2, 2);
        pro.SetHintGet(3, 1);
        pro.SetAfterWatch(2);
        pro.SetEndWatch(2);
        pro.SetOpeningFlag();
        pro.SetLastStageNum(2);
        pro.SetBGMData(55);
        // The setters alone do not reach the file; without this step the reopened store would lack
        // the progress.
        pro._loop();
    }
    open();
    // Stage 4 gained a question since that save.
    Pro pro(links([](int st) { return st == 4 ? 4 : shippedCount(st); }));
    // Checked before InitStageData(), which has to turn these texts back into arrays for the
    // queries below to work.
    EXPECT_TRUE(tovemarsh::MySqlLite::getInstance()->data["stageClearArr"].array()[2].isText())
        << "arrays read back as texts";
    pro.InitStageData();
    EXPECT_EQ(pro.GetStageClear(2), 1);
    EXPECT_EQ(pro.GetStageClear(1), 0);
    EXPECT_EQ(pro.GetStageOpen(3), 1);
    EXPECT_EQ(pro.GetQuestData(2, 2), 1);
    EXPECT_EQ(pro.GetQuestData(2, 1), 0);
    EXPECT_EQ(pro.GetHintData(3, 1), 1);
    EXPECT_EQ(pro.GetAfterWatch(2), 1);
    EXPECT_EQ(pro.GetEndWatch(2), 1);
    // The added question starts as not cleared while the other progress stays. A stage that has
    // grown is extended, unlike a shortened hint array, which resets the save.
    EXPECT_EQ(pro.GetQuestData(4, 4), 0);
    EXPECT_FALSE(pro.GetOpeningFlag());
    EXPECT_EQ(pro.lastStageNum, 2);
    EXPECT_EQ(pro.GetBGMData(), 55);
    EXPECT_EQ(pro.soundBgmVol, 55);
}

} // namespace

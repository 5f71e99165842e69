// The analytics queue: names, saved forms, one request a frame, the exact
// query, pauses and restarts, once-per-install events, a dead server, and
// query values that would break the query.
#include <regex>

#include "analytics_fixture.hpp"
#include "lib/Pro.hpp"
#include "runtime/http.hpp"
#include "system/Utils/SysUtil.hpp"

namespace {

using servicetest::Os;
using tovemarsh::MyAnalytics;
using tovemarsh::MyAnalyticsEvent;

class AnalyticsQueueTest : public servicetest::ServiceTest {
protected:
    // Answers the event request in flight, as the maker's server does.
    void answerLast() {
        const auto sent = eventRequests();
        ASSERT_FALSE(sent.empty());
        ASSERT_TRUE(http.answer(sent.back(), 200, "ok"));
    }
    // Milliseconds until the next event request goes out, in steps.
    static constexpr double kStepMs = 40;
    double untilNextRequest(double limitMs) {
        const std::size_t before = eventRequests().size();
        double t = 0;
        while (eventRequests().size() == before && t < limitMs) {
            passMs(kStepMs);
            t += kStepMs;
        }
        return t;
    }
    // Lets every waiting event go, answering each request at once.
    void sendAll() {
        for (int i = 0; i < 50 && (!analytics().waitingQueue().empty() || analytics().currentSendingEvent());
             ++i) {
            frames(1);
            const auto sent = eventRequests();
            if (!sent.empty() && http.isOpen(sent.back())) answerLast();
        }
    }
};

TEST_F(AnalyticsQueueTest, NamesAreNormalisedAndCheckedBeforeTheyAreQueued) {
    start();
    struct Case {
        const char* given;
        const char* queued; // null: dropped with the warning
    };
    const Case cases[] = {
        {"Stage_Clear_001", "Stage-Clear-001"},
        {"RV-AfterReward_3", "RV-AfterReward-3"},
        {"SYS_StartupFromNotification", "SYS-StartupFromNotification"},
        {"event 01", nullptr},
        {"event&01", nullptr},
        {"", nullptr},
        {"ヒント", nullptr},
        {"a=b", nullptr},
    };
    for (const Case& c : cases) {
        logLines.clear();
        const std::size_t before = analytics().waitingQueue().size();
        analytics().sendEvent(c.given);
        if (c.queued) {
            ASSERT_EQ(analytics().waitingQueue().size(), before + 1) << c.given;
            EXPECT_EQ(analytics().waitingQueue().back().eventName, c.queued);
        } else {
            EXPECT_EQ(analytics().waitingQueue().size(), before) << c.given;
            EXPECT_TRUE(logged("sendEvent() @ 使用不可の文字が含まれているためイベントのため送信しません。"))
                << c.given;
        }
    }
}

TEST(AnalyticsEventTest, ShortFormsAndSavedForms) {
    struct Case {
        const char* full;
        const char* shortForm;
    };
    for (const Case& c : {Case{"Stage-First-011-Begin", "F011B"}, Case{"Stage-First-032-Clear", "F032C"},
                          Case{"Stage-Total-305-Begin", "T305B"}, Case{"Stage-First-1234-Clear", "F1234C"}}) {
        EXPECT_EQ(MyAnalyticsEvent::covertToShortName(c.full), c.shortForm);
        EXPECT_EQ(MyAnalyticsEvent::restoreOriginalName(c.shortForm), c.full);
    }
    // A full name is left as it is.
    EXPECT_EQ(MyAnalyticsEvent::restoreOriginalName("Stage-First-011-Begin"), "Stage-First-011-Begin");

    const MyAnalyticsEvent unique("A", true), plain("B"), stage("Stage-First-011-Clear", false, true);
    EXPECT_EQ(unique.toString(), "*A");
    EXPECT_EQ(plain.toString(), "B");
    EXPECT_EQ(stage.toString(), "#F011C");
    EXPECT_EQ(stage.toLogString(), "Stage-First-011-Clear(Stage)");
    for (const MyAnalyticsEvent& e : {unique, plain, stage})
        EXPECT_EQ(MyAnalyticsEvent::createFrom(e.toString()), e) << e.toString();
}

// The first start of question 1 of stage 1 on an iPhone, after the install
// report of 2021-11-11: the query exactly as the server expects it.
TEST_F(AnalyticsQueueTest, OneRequestAtATimeWithTheExactQuery) {
    poseAs(Os::Ios);
    setAppVersion("1.0.3");
    start();
    save().data["install"] = 1;
    save().data["install_date_label"] = "2021-11-11";
    analytics().sendStageEvent(11, false, false);
    analytics().sendEvent("B");
    analytics().sendEvent("C");
    frames(5);

    auto sent = eventRequests();
    ASSERT_EQ(sent.size(), 1u) << "the queue waits for the request in flight";
    const std::regex expected(
        R"(https://api\.tovemarsh\.example/api_v1/send_event_ver2\.php\?app_id=198&os=1&v_no=1\.0\.3&event_user_kubun=1&install_date=2021-11-11&prefix=Stage-First-011-Begin&rnd=\d{1,3})");
    EXPECT_TRUE(std::regex_match(http.sent[sent[0]].request.url, expected)) << http.sent[sent[0]].request.url;
    EXPECT_EQ(http.sent[sent[0]].request.method, rt::HttpMethod::Get);

    // Each answer lets the next event go on a later frame, one a frame.
    answerLast();
    EXPECT_EQ(saved("System.SentUniqueStageEvents"), "F011B");
    frames(1);
    EXPECT_EQ(eventRequests().size(), 2u);
    answerLast();
    frames(1);
    EXPECT_EQ(sentPrefixes(), (std::vector<std::string>{"Stage-First-011-Begin", "B", "C"}));
}

TEST_F(AnalyticsQueueTest, NoInstallDateBeforeTheInstallReportSucceeded) {
    start();
    save().data["install_date_label"] = "2021-11-11";
    analytics().sendEvent("A");
    frames(1);
    const auto sent = eventRequests();
    ASSERT_EQ(sent.size(), 1u);
    const auto request = platform::standin::toRequest(http.sent[sent[0]].request);
    EXPECT_EQ(request.field("install_date"), "");
    EXPECT_EQ(request.field("os"), "2");
    EXPECT_EQ(request.field("event_user_kubun"), "1");
}

// A pause saves the waiting events with the one in flight at the head; a
// restart finds them again, with their kinds.
TEST_F(AnalyticsQueueTest, WaitingEventsOutlastAPauseAndARestart) {
    start();
    analytics().sendEventUnique("A");
    analytics().sendEvent("B");
    analytics().sendStageEvent(11, true, false);
    frames(1);
    const auto first = eventRequests();
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(prefixOf(first[0]), "A");

    shori().deactivate(false);
    EXPECT_FALSE(http.isOpen(first[0])) << "the request in flight is aborted";
    EXPECT_EQ(saved(MyAnalytics::KEY_WAITING), "*A,B,#F011C");
    frames(3);
    EXPECT_EQ(eventRequests().size(), 1u) << "nothing is sent while paused";

    // The process ends without a further pause: the next start restores the queue.
    stop();
    start();
    const auto& q = analytics().waitingQueue();
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[0], MyAnalyticsEvent("A", true));
    EXPECT_EQ(q[1], MyAnalyticsEvent("B"));
    EXPECT_EQ(q[2], MyAnalyticsEvent("Stage-First-011-Clear", false, true));
    sendAll();
    EXPECT_EQ(sentPrefixes(), (std::vector<std::string>{"A", "A", "B", "Stage-First-011-Clear"}));

    // An empty queue is saved as the empty text and restores to nothing.
    shori().deactivate(false);
    EXPECT_EQ(saved(MyAnalytics::KEY_WAITING), "");
    stop();
    start();
    EXPECT_TRUE(analytics().waitingQueue().empty());
}

TEST_F(AnalyticsQueueTest, AnEventAbortedByAPauseIsRequestedAgainAfterTheResume) {
    start();
    analytics().sendEvent("B");
    frames(1);
    ASSERT_EQ(eventRequests().size(), 1u);
    shori().deactivate(false);
    shori().activate(false);
    frames(1);
    const auto sent = eventRequests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(prefixOf(sent[1]), "B");
    EXPECT_TRUE(http.isOpen(sent[1]));
    answerLast();
    EXPECT_FALSE(analytics().currentSendingEvent());
}

TEST_F(AnalyticsQueueTest, OncePerInstallEventsGoOnce) {
    start();
    // Unique and first-stage events twice each; the total event every time.
    for (int i = 0; i < 2; ++i) {
        tovemarsh::SysUtil::sendStageHintEvent(1, 2);
        analytics().sendStageEvent(32, false, true);
    }
    sendAll();
    EXPECT_EQ(sentPrefixes(), (std::vector<std::string>{"hint-001-002", "Stage-First-032-Begin",
                                                        "Stage-Total-032-Begin", "Stage-Total-032-Begin"}));
    EXPECT_EQ(saved(MyAnalytics::KEY_SENT_UNIQUE), "hint-001-002");
    EXPECT_EQ(saved(MyAnalytics::KEY_SENT_UNIQUE_STAGE), "F032B");

    // A later run knows them too.
    stop();
    start();
    const std::size_t before = eventRequests().size();
    tovemarsh::SysUtil::sendStageHintEvent(1, 2);
    analytics().sendStageEvent(32, false, false);
    analytics().sendEventUnique("other");
    sendAll();
    ASSERT_EQ(eventRequests().size(), before + 1);
    EXPECT_EQ(prefixOf(eventRequests().back()), "other");
    EXPECT_EQ(saved(MyAnalytics::KEY_SENT_UNIQUE), "hint-001-002,other");
}

// A server that fails keeps the event in flight, retried every 30 s, and the
// queue waits behind it; nothing is dropped.
TEST_F(AnalyticsQueueTest, ADeadServerLosesNothing) {
    start();
    analytics().sendEventUnique("A");
    analytics().sendEvent("B");
    frames(1);
    constexpr double kRetryMs = MyAnalytics::RETRY_DELAY_SEC * 1000;
    constexpr double kTimeoutMs = MyAnalytics::TIMEOUT_SEC * 1000;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto sent = eventRequests();
        ASSERT_EQ(sent.size(), static_cast<std::size_t>(attempt + 1));
        EXPECT_EQ(prefixOf(sent.back()), "A");
        if (attempt < 2) {
            ASSERT_TRUE(http.fail(sent.back(), rt::HttpOutcome::IoError, "no route"));
            EXPECT_NEAR(untilNextRequest(2 * kRetryMs), kRetryMs, kStepMs);
        } else {
            // The third stays unanswered: its time-out counts as a failure too.
            EXPECT_NEAR(untilNextRequest(2 * (kTimeoutMs + kRetryMs)), kTimeoutMs + kRetryMs, kStepMs);
            EXPECT_FALSE(http.isOpen(sent.back()));
        }
    }
    EXPECT_EQ(analytics().waitingQueue().size(), 1u);
    EXPECT_EQ(saved(MyAnalytics::KEY_SENT_UNIQUE), "(none)");

    // Paused and started again while the server is still away.
    shori().deactivate(false);
    EXPECT_EQ(saved(MyAnalytics::KEY_WAITING), "*A,B");
    stop();
    start();
    sendAll();
    EXPECT_EQ(saved(MyAnalytics::KEY_SENT_UNIQUE), "A");
    EXPECT_EQ(sentPrefixes().back(), "B");
}

// The game's own road: the progress model names the events of a question
// begun and cleared, a hint unlocked and an after part begun.
TEST_F(AnalyticsQueueTest, TheGameQueuesItsStageHintAndAfterEvents) {
    // The progress model's per-stage entries need every stage in the table,
    // here with two questions each.
    std::string table;
    for (const char* row : {"タイトル\t+\t+\t+", "+\tquestion_1\t+\tQ1", "+\tquestion_2\t+\tQ2"}) {
        for (int st = 1; st <= tovemarsh::Pro::STAGE_MAX; ++st)
            table += std::string(row) + (st < tovemarsh::Pro::STAGE_MAX ? "\t" : "\n");
    }
    savetest::SaveTest::writeFile(install / "textfile" / "scenarioData.txt", table);
    start();
    tovemarsh::Pro& pro = *main->pro;
    pro.InitStageData();
    pro.SetStageNum(1);
    pro.SetQuestNum(tovemarsh::Pro::QUEST_2);
    pro.SetQuestClear(1, 2);
    pro.SetQuestClear(1, 2);
    pro.SetHintGet(1, 2);
    pro.SetQuestNum(tovemarsh::Pro::QUEST_END);
    pro.SetQuestNum(tovemarsh::Pro::QUEST_AFTER);
    sendAll();
    EXPECT_EQ(sentPrefixes(), (std::vector<std::string>{"Stage-First-012-Begin", "Stage-First-012-Clear",
                                                        "hint-001-002", "AfterPart-001"}));
}

// Off the phones nothing is requested, and every event counts as sent.
TEST_F(AnalyticsQueueTest, ADesktopCountsEveryEventAsSentAtOnce) {
    poseAs(Os::Desktop);
    start();
    analytics().sendEventUnique("A");
    analytics().sendStageEvent(11, false, false);
    frames(3);
    EXPECT_TRUE(eventRequests().empty());
    EXPECT_TRUE(analytics().waitingQueue().empty());
    EXPECT_EQ(saved(MyAnalytics::KEY_SENT_UNIQUE), "A");
    EXPECT_EQ(saved(MyAnalytics::KEY_SENT_UNIQUE_STAGE), "F011B");
    EXPECT_TRUE(logged("iOS または Android 環境ではないので実際には送信しません。"));
}

// Values that hold a separator, a blank or another byte that would change the
// query are percent-encoded, and arrive whole; ordinary values go out as
// they are.
TEST_F(AnalyticsQueueTest, QueryValuesArriveWhole) {
    struct Case {
        const char* value;
        const char* sent;
    };
    for (const Case& c : {Case{"1.0.3", "1.0.3"}, Case{"2021-11-11", "2021-11-11"},
                          Case{"Stage-First-011-Begin", "Stage-First-011-Begin"}, Case{"a b", "a%20b"},
                          Case{"a&b=c", "a%26b%3Dc"}, Case{"1+1", "1%2B1"}, Case{"100%", "100%25"},
                          Case{"x#y", "x%23y"}, Case{"版", "%E7%89%88"}})
        EXPECT_EQ(MyAnalytics::queryValue(c.value), c.sent) << c.value;

    setAppVersion("1.0 &os=9");
    start();
    save().data["install"] = 1;
    save().data["install_date_label"] = "2021-11-11&prefix=x";
    analytics().sendEvent("A");
    frames(1);
    const auto sent = eventRequests();
    ASSERT_EQ(sent.size(), 1u);
    const auto request = platform::standin::toRequest(http.sent[sent[0]].request);
    std::vector<std::string> names;
    for (const auto& f : request.query)
        names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"app_id", "os", "v_no", "event_user_kubun", "install_date",
                                               "prefix", "rnd"}));
    EXPECT_EQ(request.field("v_no"), "1.0 &os=9");
    EXPECT_EQ(request.field("os"), "2");
    EXPECT_EQ(request.field("install_date"), "2021-11-11&prefix=x");
    EXPECT_EQ(request.field("prefix"), "A");
}

} // namespace

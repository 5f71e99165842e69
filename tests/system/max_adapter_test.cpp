// The mediation adapter's start and loading: the ad-unit reply (good,
// malformed, empty, dead server), the gates of the SDK start, what it sends
// to the phone half once started, and the loads with their retry delays and
// their suspension while the app is paused.
#include "max_fixture.hpp"

namespace {

using namespace tovemarsh;
using maxtest::kAllUnits;
using maxtest::MaxTest;
using maxtest::Profile;
using Strings = std::vector<std::string>;

// Tests follow the adapter's own course: start() creates it, answerUnits() gives the ad units,
// setup() passes the identifier and the permission, and poll() brings in the events of the phone
// half. The counts of calls show how far it went.
class MaxAdapterTest : public MaxTest {};

TEST_F(MaxAdapterTest, AskForTheUnitsOfThisApp) {
    start(Profile::Android);
    const auto i = unitRequest();
    ASSERT_TRUE(i.has_value());
    const std::string url = http.sent[*i].request.url;
    // Tests for a prefix, since rfind from position 0 can only match there; what follows "rnd=" is
    // left open.
    EXPECT_EQ(url.rfind("https://api.tovemarsh.example/api_v1/get_max.php?app_id=198&rnd=", 0), 0u) << url;
}

TEST_F(MaxAdapterTest, UnitReplies) {
    struct Case {
        const char* what;
        Profile profile;
        std::string reply;
        std::optional<std::string> is, rv, bn, mr;
        bool completed;
        const char* logLine;
    };
    using O = std::optional<std::string>;
    const O none;
    // An empty value is as good as a missing one. The HTML page isn't malformed, because its "="
    // makes it a name and a value; it merely holds no known name. An empty logLine means that no
    // log line is checked.
    const Case cases[] = {
        {"iOS reads the ios names", Profile::Ios, kAllUnits, O("in_i"), O("re_i"), O("ban_i"), O("rec_i"),
         true, ""},
        {"Android reads the and names", Profile::Android, kAllUnits, O("in_a"), O("re_a"), O("ban_a"),
         O("rec_a"), true, ""},
        {"the desktop reads the and names", Profile::Desktop, kAllUnits, O("in_a"), O("re_a"), O("ban_a"),
         O("rec_a"), true, ""},
        {"iOS with two units", Profile::Ios, "max_in_ios=I&max_re_ios=R", O("I"), O("R"), none, none, true,
         ""},
        {"Android without its names", Profile::Android, "max_in_ios=I&max_re_ios=R", none, none, none, none,
         false, "AdUnitId が一つも含まれていないため終了。"},
        {"empty values", Profile::Android, "max_in_and=&max_re_and=", none, none, none, none, false,
         "AdUnitId が一つも含まれていないため終了。"},
        {"an empty reply", Profile::Android, "", none, none, none, none, false, "取得データが空のため終了。"},
        {"no ads", Profile::Android, "&chd=0", none, none, none, none, false, "取得データが空のため終了。"},
        {"escaped values", Profile::Android, "&max_in_and=a%2Fb+c&max_re_and=x", O("a/b c"), O("x"), none,
         none, true, ""},
        {"an HTML page with no units", Profile::Android, "<a href=\"x\">", none, none, none, none, false,
         "AdUnitId が一つも含まれていないため終了。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.profile);
        // Cleared so that a line logged in an earlier case can't satisfy this one.
        logs.clear();
        const int sentBefore = unitRequests();
        answerUnits(c.reply);
        EXPECT_EQ(adapter->adUnitIdIS(), c.is);
        EXPECT_EQ(adapter->adUnitIdRV(), c.rv);
        EXPECT_EQ(adapter->adUnitIdBN(), c.bn);
        EXPECT_EQ(adapter->adUnitIdMR(), c.mr);
        EXPECT_EQ(adapter->isCompletedApi(), c.completed);
        if (*c.logLine) {
            EXPECT_TRUE(logged(std::string("<WARNING> apiSuccessHandler() @ ") + c.logLine));
        }
        // Whatever the answer, the request is not sent again.
        waitMs(30000);
        // 30 s would hold several of the 5 s retries, so one sent by mistake would show.
        EXPECT_EQ(unitRequests(), sentBefore);
        stop();
    }
}

TEST_F(MaxAdapterTest, MalformedRepliesAndADeadServerAreAskedAgainEveryFiveSeconds) {
    start(Profile::Android);
    const auto countRequests = [&] { return unitRequests(); };
    const int first = countRequests();
    // Not name=value pairs: an error and a new request 5 s later.
    for (const char* bad : {"garbage", "max_in_and=I&oops", "\xff\xfe\x00"}) {
        SCOPED_TRACE(bad);
        const int before = countRequests();
        // A single part without "=" spoils the whole reply: in "max_in_and=I&oops" the good first
        // pair isn't used either.
        answerUnits(bad);
        EXPECT_TRUE(logged("<ERROR> apiSuccessHandler() @ 受信データが不正。リトライします。"));
        EXPECT_FALSE(adapter->isCompletedApi());
        // The waits enclose the delay: nothing new after 4.9 s, one request by 5.1 s.
        waitMs(4900);
        EXPECT_EQ(countRequests(), before);
        waitMs(200);
        EXPECT_EQ(countRequests(), before + 1);
    }
    // A dead server: the request fails, and goes again 5 s later.
    const int before = countRequests();
    ASSERT_TRUE(http.fail(*unitRequest(), rt::HttpOutcome::IoError, "connection refused"));
    waitMs(5100);
    EXPECT_EQ(countRequests(), before + 1);
    // A time-out: 10 s without an answer, then 5 s.
    waitMs(15100);
    // The request sent 5.0 s after the failure times out at 15.0 s and is replaced at 20.0 s. The
    // waits end at 20.2 s, so exactly two are new.
    EXPECT_EQ(countRequests(), before + 2);
    answerUnits(kAllUnits);
    EXPECT_TRUE(adapter->isCompletedApi());
    EXPECT_GT(countRequests(), first);
}

TEST_F(MaxAdapterTest, TheStartWaitsForEveryGate) {
    struct Step {
        enum Kind { Setup, Reply } kind;
        // nullopt stands for an identifier not yet obtained, which holds the start back.
        std::optional<std::string> idfa;
        bool allowed;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int startsAfter; // the step after which the SDK starts, -1 never
        const char* lastSkip;
    };
    // The last two values are placeholders; a Reply step doesn't read them.
    const Step reply{Step::Reply, std::nullopt, false};
    const auto setup = [](std::optional<std::string> idfa, bool allowed) {
        return Step{Step::Setup, idfa, allowed};
    };
    // startsAfter counts from zero. In "allowed later" the units come at step 0, a refusal at 1
    // and the permission at 2, so the expected counts are 0, 0 and 1.
    const Case cases[] = {
        {"no identifier, then the units, then an identifier",
         {setup(std::nullopt, true), reply, setup("id", true)},
         2,
         ""},
        {"the units come last", {setup(std::nullopt, true), setup("id", true), reply}, 2, ""},
        {"an empty identifier passes", {reply, setup("", true)}, 1, ""},
        {"an all-zero identifier passes",
         {reply, setup("00000000-0000-0000-0000-000000000000", true)},
         1,
         ""},
        {"ads not allowed", {reply, setup("id", false)}, -1, "広告リクエストが許可されていない。"},
        {"allowed later", {reply, setup("id", false), setup("id", true)}, 2, ""},
        {"no units yet", {setup("id", true)}, -1, "サーバーから AdUnitId を取得できていない。"},
        {"no identifier yet", {reply, setup(std::nullopt, true)}, -1, "IDFA を取得できていない。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(Profile::Android);
        // Replaces the normal answer before any step runs, so the adapter stays between start and
        // finish and a second start would be seen.
        ext().answer(call("InitializeSdk"), [](platform::ScriptedExtension&, const rt::ExtArgs&) {
            return rt::ExtValue{}; // the SDK never answers in this test
        });
        // Calls are counted from here, so those of earlier cases don't matter.
        const int initsBefore = count("InitializeSdk");
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            // Cleared at each step, so the skip reason checked after the loop must come from the
            // last step.
            logs.clear();
            const Step& s = c.steps[i];
            if (s.kind == Step::Reply)
                answerUnits(kAllUnits);
            else
                adapter->setup(s.idfa, s.allowed);
            // Once reached, the expected count stays at 1, so steps after the start are also
            // checked for not starting again.
            const bool shouldHaveStarted = c.startsAfter >= 0 && static_cast<int>(i) >= c.startsAfter;
            EXPECT_EQ(count("InitializeSdk") - initsBefore, shouldHaveStarted ? 1 : 0) << "step " << i;
        }
        if (*c.lastSkip) {
            EXPECT_TRUE(logged(std::string("initSDK() @ スキップ: ") + c.lastSkip));
        }
        // While the SDK has not answered, a further setup starts nothing.
        if (c.startsAfter >= 0) {
            EXPECT_TRUE(adapter->isInitializingSDK());
            adapter->setup(std::string("id"), true);
            EXPECT_EQ(count("InitializeSdk") - initsBefore, 1);
            EXPECT_TRUE(logged(
                "スキップ: 初期化中または初期化済み (isInitializedSDK: false, isInitializingSDK: true)"));
        }
        stop();
    }
}

TEST_F(MaxAdapterTest, TheStartSendsItsSettingsThenCreatesAndLoads) {
    start(Profile::Android);
    answerUnits(kAllUnits);
    adapter->setup(std::string("idfa-1"), true);
    // The list is compared in order: the consent settings have to reach the SDK before its start,
    // and no ad is created yet.
    EXPECT_EQ(callNames(), (Strings{"SetConsentFlowSettings", "InitializeSdk"}));
    EXPECT_EQ(ext().lastArgs(call("SetConsentFlowSettings")),
              (rt::ExtArgs{false, std::string("https://www.tovemarsh.example/app_p/privacy.html"),
                           std::string("")}));
    EXPECT_EQ(ext().lastArgs(call("InitializeSdk")), (rt::ExtArgs{false}));
    // The call has been made, but the adapter doesn't count as started until the event arrives
    // with the next poll.
    EXPECT_FALSE(adapter->isInitializedSDK());
    poll(); // "didInitializeSdk"
    EXPECT_TRUE(adapter->isInitializedSDK());
    EXPECT_FALSE(adapter->isInitializingSDK());
    // For the interstitial and the rewarded ad, readiness is asked before each load. The banner
    // and the MRec are hidden as soon as they are created, so neither shows before it is wanted.
    EXPECT_EQ(callNames(),
              (Strings{"SetConsentFlowSettings", "InitializeSdk", "InitInterstitialAd",
                       "IsReadyInterstitialAd", "LoadInterstitialAd", "InitRewardedAd", "IsReadyRewardedAd",
                       "LoadRewardedAd", "CreateBanner", "HideBanner", "CreateMRec", "HideMRec"}));
    EXPECT_EQ(ext().lastArgs(call("InitInterstitialAd")), (rt::ExtArgs{std::string("in_a")}));
    EXPECT_EQ(ext().lastArgs(call("InitRewardedAd")), (rt::ExtArgs{std::string("re_a")}));
    EXPECT_EQ(ext().lastArgs(call("CreateBanner")),
              (rt::ExtArgs{std::string("ban_a"), std::string("bottom_center")}));
    EXPECT_EQ(ext().lastArgs(call("CreateMRec")), (rt::ExtArgs{std::string("rec_a")}));
    poll(); // the four "didLoad"
    EXPECT_TRUE(adapter->isReadyInterstitial());
    EXPECT_TRUE(adapter->isReadyRewardedAd());
    EXPECT_TRUE(adapter->isReadyBanner());
    EXPECT_TRUE(adapter->isReadyMRec());
    // The banner was not wanted, so it stays hidden.
    EXPECT_EQ(count("ShowBanner"), 0);
    // A second setup starts nothing.
    adapter->setup(std::string("idfa-2"), true);
    EXPECT_EQ(count("InitializeSdk"), 1);
}

TEST_F(MaxAdapterTest, WhatTheStartMakesDependsOnTheModesAndUnits) {
    struct Case {
        const char* what;
        Profile profile;
        std::string units;
        bool adsWanted; // neither review nor no-ads mode
        int interstitialLoads, rewardedLoads, banners, mrecs;
    };
    // A kind needs its unit, and all but the rewarded ad also need the owner's consent. In the
    // first row every unit is known, yet only the rewarded ad is loaded.
    const Case cases[] = {
        {"review or no-ads mode", Profile::Ios, kAllUnits, false, 0, 1, 0, 0},
        {"iOS with the two videos only", Profile::Ios, "max_in_ios=I&max_re_ios=R", true, 1, 1, 0, 0},
        {"a banner only", Profile::Android, "max_ban_and=B", true, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.profile);
        // Set between start() and started(), so the values are in place when the SDK comes up and
        // the adapter decides what to make.
        owner.loadInterstitial = owner.loadFooter = owner.loadRectan = c.adsWanted;
        const int loadsIS = count("LoadInterstitialAd"), loadsRV = count("LoadRewardedAd");
        const int banners = count("CreateBanner"), mrecs = count("CreateMRec");
        started(c.units);
        EXPECT_EQ(count("LoadInterstitialAd") - loadsIS, c.interstitialLoads);
        EXPECT_EQ(count("LoadRewardedAd") - loadsRV, c.rewardedLoads);
        EXPECT_EQ(count("CreateBanner") - banners, c.banners);
        EXPECT_EQ(count("CreateMRec") - mrecs, c.mrecs);
        stop();
    }
}

TEST_F(MaxAdapterTest, AFailedStartIsTriedAgainAtTheNextSetup) {
    start(Profile::Android, std::nullopt, false); // a phone without the extension
    answerUnits(kAllUnits);
    adapter->setup(std::string("id"), true);
    EXPECT_TRUE(logged("<ERROR> initSDK() @ SDK 初期化失敗: "));
    // The failed start must not leave this mark set, since a setup during a running start is
    // skipped.
    EXPECT_FALSE(adapter->isInitializingSDK());
    EXPECT_EQ(adapter->extension(), nullptr);
    // Without this the line of the first failure would satisfy the check after the second setup.
    logs.clear();
    adapter->setup(std::string("id"), true);
    EXPECT_TRUE(logged("<ERROR> initSDK() @ SDK 初期化失敗: "));
    // Nothing else of the adapter fails meanwhile.
    EXPECT_FALSE(adapter->isReadyInterstitial());
    // Even with no extension the owner hears of the failure, so it isn't left waiting for a
    // result.
    adapter->playRewardedAd();
    EXPECT_EQ(owner.results(), (Strings{"rewarded:failed"}));
}

// The phone half fails every load of a kind until told otherwise.
void failLoads(MaxTest& t, platform::ScriptedExtension& ext, const char* load, const char* unit, bool& fail) {
    (void)t;
    // The script keeps a reference to `fail`, so a test changes later answers by setting its own
    // variable, which must live as long as loads can happen.
    ext.answer(std::string("jp.quillbrook.Max.") + load,
               [unit, &fail](platform::ScriptedExtension& e, const rt::ExtArgs&) {
                   // The text carries the unit's identifier because the adapter ignores events of
                   // other units.
                   e.emit(fail ? "didFailToLoad" : "didLoad",
                          std::string("AdUnitID:") + unit + ",ErrorCode:204,ErrorMessage:No Fill");
                   return rt::ExtValue{};
               });
}

TEST_F(MaxAdapterTest, FailedLoadsWaitTwoFourEightAndSixteenSeconds) {
    struct Kind {
        const char* what;
        const char* load;
        const char* unit;
        bool rewarded;
    };
    // Both kinds go through the same steps, since each keeps its own delay, count of attempts and
    // callback.
    for (const Kind& k : {Kind{"interstitial", "LoadInterstitialAd", "in_a", false},
                          Kind{"rewarded", "LoadRewardedAd", "re_a", true}}) {
        SCOPED_TRACE(k.what);
        start(Profile::Android);
        bool fail = true;
        failLoads(*this, ext(), k.load, k.unit, fail);
        // The phone half answers ready only after a success.
        std::vector<bool> results;
        if (k.rewarded)
            adapter->setRewardedAdLoadedCallback([&](bool ok) { results.push_back(ok); });
        else
            adapter->setInterstitialLoadedCallback([&](bool ok) { results.push_back(ok); });
        // Stays false even after a successful load, so that the readiness question near the end
        // starts a load again.
        ext().answerValue(call(k.rewarded ? "IsReadyRewardedAd" : "IsReadyInterstitialAd"), false);
        started();
        const auto delay = [&] {
            return k.rewarded ? adapter->rewardRetryDelayMs() : adapter->interstitialRetryDelayMs();
        };
        poll(); // the first answer: a failure
        // Each wait is timed from the failure that started it.
        for (double expected : {2000.0, 4000.0, 8000.0, 16000.0, 16000.0}) {
            SCOPED_TRACE(expected);
            ASSERT_EQ(delay(), expected);
            // A readiness question during the wait starts no load.
            const int loads = count(k.load);
            if (k.rewarded)
                EXPECT_FALSE(adapter->isReadyRewardedAd());
            else
                EXPECT_FALSE(adapter->isReadyInterstitial());
            EXPECT_EQ(count(k.load), loads);
            const double from = clock.nowMs();
            // Moves the clock in steps of 10 ms until a load appears, hence the tolerance of 10
            // below. The 20 s bound ends the loop if no load ever comes.
            while (count(k.load) == loads && clock.nowMs() - from < 20000)
                waitMs(10);
            EXPECT_NEAR(clock.nowMs() - from, expected, 10);
        }
        // A success sets the count back, so the next failure waits 2 s.
        fail = false;
        // The sixth failure is waiting its 16 s here; the extra 100 ms lets the retry run and its
        // success arrive.
        waitMs(16100);
        // No value means that no retry is pending.
        EXPECT_EQ(delay(), std::nullopt);
        EXPECT_EQ(k.rewarded ? adapter->rewardLoadRetryAttempt() : adapter->interstitialLoadRetryAttempt(),
                  0);
        fail = true;
        // Asking while nothing is loaded or pending starts a load, and this one fails.
        if (k.rewarded)
            adapter->isReadyRewardedAd();
        else
            adapter->isReadyInterstitial();
        poll();
        EXPECT_EQ(delay(), 2000.0);
        // One entry per answer: the first failure and the five retries make six, then come the
        // success and the last failure.
        EXPECT_EQ(results, (std::vector<bool>{false, false, false, false, false, false, true, false}));
        stop();
    }
}

TEST_F(MaxAdapterTest, ALoadThatFailsWhilePausedWaitsForTheResume) {
    start(Profile::Android);
    bool fail = true;
    failLoads(*this, ext(), "LoadInterstitialAd", "in_a", fail);
    ext().answerValue(call("IsReadyInterstitialAd"), false);
    started();
    // Set before the poll, so the load was begun while the app was active and fails only during
    // the pause.
    main->chudanFlg = 1;
    poll(); // the failure comes while paused
    // No timer is started and the failure isn't counted as an attempt; only the suspended mark
    // remembers that a load is owed.
    EXPECT_EQ(adapter->interstitialRetryDelayMs(), std::nullopt);
    EXPECT_TRUE(adapter->isSuspendedInterstitialLoad());
    EXPECT_EQ(adapter->interstitialLoadRetryAttempt(), 0);
    const int loads = count("LoadInterstitialAd");
    // Far longer than the longest delay of 16 s, so a timer started by mistake would have fired.
    waitMs(60000);
    EXPECT_EQ(count("LoadInterstitialAd"), loads);
    main->chudanFlg = 0;
    fail = false;
    adapter->onActivate();
    // The load starts within onActivate() itself, without a further wait.
    EXPECT_EQ(count("LoadInterstitialAd"), loads + 1);
    EXPECT_FALSE(adapter->isSuspendedInterstitialLoad());
}

TEST_F(MaxAdapterTest, ARetryDueWhilePausedWaitsForTheResume) {
    start(Profile::Android);
    bool fail = true;
    failLoads(*this, ext(), "LoadRewardedAd", "re_a", fail);
    ext().answerValue(call("IsReadyRewardedAd"), false);
    started();
    poll();
    // Here the failure comes before the pause, so the timer is already running when the app
    // pauses.
    ASSERT_EQ(adapter->rewardRetryDelayMs(), 2000.0);
    main->chudanFlg = 1;
    const int loads = count("LoadRewardedAd");
    // Carries the clock past the 2000 ms. The retry falls due, starts no load because of the
    // pause, and leaves the suspended mark instead.
    waitMs(2100);
    EXPECT_EQ(count("LoadRewardedAd"), loads);
    EXPECT_TRUE(adapter->isSuspendedRewardLoad());
    main->chudanFlg = 0;
    adapter->onActivate();
    EXPECT_EQ(count("LoadRewardedAd"), loads + 1);
}

TEST_F(MaxAdapterTest, ALoadCallbackThatThrowsIsLogged) {
    start(Profile::Android);
    adapter->setInterstitialLoadedCallback([](bool) { throw std::runtime_error("callback broke"); });
    started();
    poll();
    // Both the place and the exception's own text have to be in the log.
    EXPECT_TRUE(logged("<ERROR> onInterstitialLoaded() @ コールバック実行時に例外発生"));
    EXPECT_TRUE(logged("callback broke"));
    // The exception stays inside the callback's call: the adapter still treats the ad as loaded.
    EXPECT_TRUE(adapter->isReadyInterstitial());
}

TEST_F(MaxAdapterTest, EventsOfOtherUnitsAreIgnored) {
    start(Profile::Android);
    started();
    // With the answer false, the next question starts a new load, which stays open because no poll
    // follows.
    ext().answerValue(call("IsReadyInterstitialAd"), false);
    adapter->isReadyInterstitial(); // a load waits for its answer
    ASSERT_TRUE(adapter->isLoadingInterstitial());
    // Near misses as well as strangers: a trailing space, other letter case, no text and bare
    // commas. The identifier has to match exactly.
    for (const char* text : {"AdUnitID:someone_else", "AdUnitID:in_a ", "", "AdUnitID:IN_A", ",,,"}) {
        emit("didLoad", text);
        emit("didFailToLoad", text);
    }
    // Still loading and no retry pending, so neither the successes nor the failures were taken as
    // its own.
    EXPECT_TRUE(adapter->isLoadingInterstitial());
    EXPECT_EQ(adapter->interstitialRetryDelayMs(), std::nullopt);
}

TEST_F(MaxAdapterTest, AnotherPlatformAsksForNothing) {
    start(Profile::Desktop);
    // Set before the new adapter is created, because the request for units would go out at that
    // point.
    quillkit::Device::setPlatformTexts("Linux 6.1", "Linux");
    const int before = unitRequests();
    adapter = std::make_unique<AppLovinMax>(owner);
    EXPECT_FALSE(adapter->isSupportedPlatform);
    EXPECT_EQ(unitRequests(), before);
    // With units, identifier and permission all given, the platform is the only reason left to
    // skip the start.
    adapter->apiSuccessHandler(kAllUnits);
    adapter->setup(std::string("id"), true);
    EXPECT_TRUE(logged("initSDK() @ スキップ: この端末はサポートされていません。"));
    EXPECT_EQ(adapter->extension(), nullptr);
    adapter->playRewardedAd();
    EXPECT_EQ(owner.results(), (Strings{"rewarded:failed"}));
}

} // namespace

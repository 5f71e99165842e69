/*
 * Runs SysUtil against a real Main object on fake ports. SetUp builds the player, the library and
 * Main, puts a counting store in as the save bag and connects services that record what they are
 * sent. The tests then call the static SysUtil functions and look at the opened addresses, the
 * recorded events or the store. SysUtil keeps its connected services between calls, so TearDown
 * has to disconnect them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Main.hpp"
#include "runtime/fakes.hpp"
#include "system/BaseSharedObject.hpp"
#include "system/Utils/SysUtil.hpp"

using tovemarsh::SysUtil;

namespace {

class RecordingSystem : public rt::System {
public:
    void openUrl(const std::string& url) override { urls.push_back(url); }
    void keepAwake(bool) override {}
    void exit(int) override {}
    std::vector<std::string> urls;
};

// Counts flushes in place of writing, so a test can tell when SysUtil saves and when it only
// reads.
class CountingStore : public tovemarsh::BaseSharedObject {
public:
    bool flush() override {
        ++flushes;
        return true;
    }
    int flushes = 0;
};

// The application object without a save of its own (no file port), so that
// its settings are at hand; the save bag is one the test looks into.
struct Facade : ::testing::Test {
    rt::fakes::FakeClock clock;
    rt::fakes::FakeDecoders decoders;
    RecordingSystem system;
    // Main is built on the player and the library, so both are declared before it and are
    // destroyed after it.
    std::unique_ptr<rt::Player> player;
    std::unique_ptr<rt::Library> library;
    std::unique_ptr<tovemarsh::Main> main;
    CountingStore store;
    std::vector<std::string> events, uniqueEvents;
    std::vector<std::tuple<int, bool, bool>> stageEvents;

    void SetUp() override {
        rt::Ports ports;
        ports.clock = &clock;
        ports.decoders = &decoders;
        ports.system = &system;
        player = std::make_unique<rt::Player>(ports);
        library = std::make_unique<rt::Library>(decoders, "/nonexistent", 1);
        main = std::make_unique<tovemarsh::Main>(*player, *library);
        main->so = &store;
        SysUtil::Services services;
        // The lambdas capture the fixture, so they must not stay connected after the test.
        services.sendEvent = [this](const std::string& n) { events.push_back(n); };
        services.sendEventUnique = [this](const std::string& n) { uniqueEvents.push_back(n); };
        services.sendStageEvent = [this](int s, bool clear, bool total) {
            stageEvents.emplace_back(s, clear, total);
        };
        SysUtil::connect(services);
    }
    void TearDown() override {
        SysUtil::connect({});
        // The store is a member of the fixture and is not Main's to keep, so it is detached before
        // Main goes.
        main->so = nullptr;
        main.reset();
    }
};

} // namespace

TEST_F(Facade, PagesOpenAtTheirAddresses) {
    const std::string api = "https://" + main->domain;
    SysUtil::openReview();
    SysUtil::openLineFriend();
    SysUtil::openPrivacyPolicy();
    // Stops the test here if a page is missing, since the entries are read by index below.
    ASSERT_EQ(system.urls.size(), 3u);
    EXPECT_EQ(system.urls[0], api + "/api_v1/review.php?app_id=198");
    EXPECT_EQ(system.urls[1], api + "/qb-friend?198-banner");
    // The privacy page is on the web host, not the API host.
    EXPECT_TRUE(system.urls[2].starts_with("https://")) << system.urls[2];
    EXPECT_TRUE(system.urls[2].ends_with("/app_p/privacy.html")) << system.urls[2];
    // The slash ends the host name, so a longer host that merely begins with the API host would
    // not count as a match.
    EXPECT_FALSE(system.urls[2].starts_with(api + "/")) << system.urls[2];
    EXPECT_EQ(SysUtil::storeRedirectUrl(), api + "/qb-tov");
    EXPECT_EQ(SysUtil::storeRedirectUrl("abc"), api + "/qb-abc");
}

TEST_F(Facade, ContactFailsWithoutServerAccessAndOpensNothing) {
    // The failure is reported by the returned text, which says that contact needs
    // ServerAccessManager; no page is opened.
    EXPECT_EQ(SysUtil::openContact(), "問い合わせを使うには ServerAccessManager が必要。");
    EXPECT_TRUE(system.urls.empty());
    EXPECT_TRUE(SysUtil::sendDebugData("A", "b", "c").has_value());
}

TEST_F(Facade, QueryValuesAreEncodedWhereTheyWouldChangeTheQuery) {
    EXPECT_EQ(SysUtil::encode("Tovemarsh"), "Tovemarsh");
    EXPECT_EQ(SysUtil::encode("a-b_c.d*e/f@g"), "a-b_c.d*e/f@g");
    // A space becomes %20, and a real plus sign has to be encoded because query readers commonly
    // take + for a space. The percent sign is encoded so that it does not look like the start of
    // an escape.
    EXPECT_EQ(SysUtil::encode("a&b=c d#e?f+g%"), "a%26b%3Dc%20d%23e%3Ff%2Bg%25");
    // One character, but three UTF-8 bytes, and each is escaped by itself.
    EXPECT_EQ(SysUtil::encode("謎"), "%E8%AC%8E");
    // Left as it is, the & in this id would end the value and add a second qb_user_id to the
    // query.
    EXPECT_EQ(SysUtil::contactUrl("1.0.2", "ab&qb_user_id=x"),
              "https://" + main->domain +
                  "/api_v1/toiawase.php?app_name=Tovemarsh&app_ver=1.0.2&qb_user_id=ab%26qb_user_id%3Dx");
}

TEST_F(Facade, EventNames) {
    SysUtil::sendEvent("SYS_StartupFromNotification");
    // The third argument is the width, giving 07. Without it the width is 3, as in Once-005, and a
    // longer number such as 1234 is kept whole.
    SysUtil::sendEvent("Shop", 7, 2);
    SysUtil::sendEvent("Shop", 1234);
    SysUtil::sendAfterEvent(2);
    SysUtil::sendEventUnique("Once", 5);
    SysUtil::sendStageHintEvent(30, 3);
    SysUtil::sendStageHintEvent(1, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"SYS_StartupFromNotification", "Shop-07", "Shop-1234",
                                                "AfterPart-002"}));
    EXPECT_EQ(uniqueEvents, (std::vector<std::string>{"Once-005", "hint-030-003", "hint-001-001"}));

    // Stage events go to the queue as numbers: stage 1 question 1 is 11.
    SysUtil::sendStageStartEvent(11, true);
    // The last recorded flag is the opposite of the one passed in: true is recorded as false here,
    // and false as true for 12.
    SysUtil::sendStageClearEvent(303, true);
    SysUtil::sendStageClearEvent(12, false);
    EXPECT_EQ(stageEvents, (std::vector<std::tuple<int, bool, bool>>{
                               {11, false, false}, {303, true, false}, {12, true, true}}));
    EXPECT_EQ(SysUtil::zeroPadding(11), "011");
    EXPECT_EQ(SysUtil::zeroPadding(303), "303");
}

TEST_F(Facade, UnconnectedServicesDropAndAnswerNo) {
    // Replaces the recorders from SetUp with empty services: sends are dropped, questions answer
    // false and counts are 0.
    SysUtil::connect({});
    SysUtil::sendEvent("x");
    SysUtil::openShare("text");
    EXPECT_FALSE(SysUtil::isSupportedPushNotification());
    EXPECT_FALSE(SysUtil::hasLocalNotificationAuth());
    EXPECT_EQ(SysUtil::getISViewsCount(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(Facade, PlayDataAndUserId) {
    EXPECT_EQ(SysUtil::getPlayTimeSec(), 0);
    // The value is stored as text, so getPlayTimeSec has to turn it into a number.
    store.data[SysUtil::KEY_PLAY_TIME] = "3600"; // as read back after a restart
    EXPECT_EQ(SysUtil::getPlayTimeSec(), 3600);
    SysUtil::resetPlayData();
    EXPECT_EQ(SysUtil::getPlayTimeSec(), 0);
    EXPECT_EQ(store.flushes, 1);

    // The first call makes an id of 16 ASCII letters and saves it, which raises the flush count
    // from 1 to 2; the second call returns the same id without saving again.
    const std::string id = SysUtil::getUserId();
    ASSERT_EQ(id.size(), 16u);
    for (char c : id)
        EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) << id;
    EXPECT_EQ(store.flushes, 2);
    EXPECT_EQ(SysUtil::getUserId(), id);
    EXPECT_EQ(store.flushes, 2);
}

// Local notifications: off in this game, so that reservations and the
// cancellation at each resume stop at that test; once switched on, the
// parameter checks, a reservation, the cancellation at a resume and a start
// of the app from a notification.
#include "analytics_fixture.hpp"
#include "system/MyNotifications.hpp"
#include "system/Utils/SysUtil.hpp"

namespace {

using servicetest::Os;
using tovemarsh::MyNotifications;
using tovemarsh::SysUtil;

class LocalNotificationsTest : public servicetest::ServiceTest {
protected:
    MyNotifications& notification() { return *shori().notification; }
    platform::ScriptedExtension& ext() { return phones.extension(MyNotifications::EXTENSION_ID); }
    // The tests count calls and script answers under the extension's id, a dot and the operation,
    // so both go through this one spelling.
    static std::string call(const char* op) { return std::string(MyNotifications::EXTENSION_ID) + "." + op; }
    // Order matters: the cancellation belongs to the activation, so the app has to be paused first
    // for it to count as a resume.
    void pauseAndResume() {
        shori().deactivate(false);
        shori().activate(false);
    }
};

// No initLocalNotification() call is made here, which is the whole condition of the test: a valid
// reservation and a resume must both leave the extension untouched.
TEST_F(LocalNotificationsTest, OffAsInTheGameNothingIsReservedOrCancelled) {
    start();
    EXPECT_TRUE(SysUtil::isSupportedLocalNotification());
    // Support and authorisation are separate answers: the device can show notifications, yet this
    // stays false until the feature is switched on.
    EXPECT_FALSE(SysUtil::hasLocalNotificationAuth()) << "not switched on";
    SysUtil::reserveLocalNotification("題", "本文", 60);
    EXPECT_TRUE(logged("reserveNotification() @ 通知機能が有効化されていません。"));
    pauseAndResume();
    EXPECT_EQ(ext().count(call(MyNotifications::CALL_SCHEDULE)), 0);
    EXPECT_EQ(ext().count(call(MyNotifications::CALL_CANCEL_ALL)), 0);
    EXPECT_EQ(ext().count(call(MyNotifications::CALL_INIT)), 0);
}

TEST_F(LocalNotificationsTest, AReservationIsCheckedAndScheduled) {
    start();
    SysUtil::initLocalNotification(true);
    const rt::ExtArgs setup = ext().lastArgs(call(MyNotifications::CALL_SETUP));
    // Asserted rather than expected, because the lines below index the arguments and would read
    // past the end of a shorter list.
    ASSERT_EQ(setup.size(), 3u);
    EXPECT_TRUE(rt::extBool(setup[0]));
    EXPECT_EQ(rt::extText(setup[1]), "app_channel");
    EXPECT_EQ(rt::extText(setup[2]), "アプリからのお知らせ");

    struct Bad {
        const char* title;
        const char* message;
        int delay;
    };
    // Each row spoils one parameter and keeps the others valid, so a refusal can only come from
    // that one. Zero and negative delays are both refused.
    for (const Bad& b :
         {Bad{"題", "本文", 0}, Bad{"題", "本文", -5}, Bad{"", "本文", 60}, Bad{"題", "", 60}}) {
        // Without this, the line logged for the first row would satisfy the check for all later
        // rows.
        logLines.clear();
        notification().reserveNotification(b.title, b.message, b.delay);
        EXPECT_TRUE(logged("reserveNotification() @ パラメータに不備があります。")) << b.title << b.delay;
    }
    EXPECT_EQ(ext().count(call(MyNotifications::CALL_SCHEDULE)), 0);

    // Not authorised by the user: refused.
    ext().answerValue(call(MyNotifications::CALL_HAS_AUTHORISATION), false);
    // The phone's answer changes between two reservations with no new initialisation, so
    // authorisation has to be asked for at the reservation and not remembered from the setup.
    notification().reserveNotification("題", "本文", 60);
    EXPECT_TRUE(logged("reserveNotification() @ 通知が許可されていません。"));
    EXPECT_EQ(ext().count(call(MyNotifications::CALL_SCHEDULE)), 0);

    ext().answerValue(call(MyNotifications::CALL_HAS_AUTHORISATION), true);
    SysUtil::reserveLocalNotification("題", "本文", 60);
    const rt::ExtArgs n = ext().lastArgs(call(MyNotifications::CALL_SCHEDULE));
    ASSERT_EQ(n.size(), 7u);
    // The id is drawn, so the test fixes only that it is not zero. The title then travels twice,
    // as arguments 3 and 4, before the message and the delay.
    EXPECT_NE(rt::extNumber(n[0]), 0);
    EXPECT_EQ(rt::extText(n[1]), "app_channel");
    EXPECT_EQ(rt::extText(n[2]), "ic_stat_qb_default");
    EXPECT_EQ(rt::extText(n[3]), "題");
    EXPECT_EQ(rt::extText(n[4]), "題");
    EXPECT_EQ(rt::extText(n[5]), "本文");
    EXPECT_EQ(rt::extNumber(n[6]), 60);
}

// An unsigned 32-bit draw keeps its bits as a signed id. 0x7FFFFFFF is the last to stay positive,
// 0x80000000 becomes INT32_MIN and 0xFFFFFFFF becomes -1, so negative ids are normal.
TEST(NotificationIdTest, DrawsAboveTheSignedRangeWrapAndNoneIsZero) {
    EXPECT_EQ(MyNotifications::idFrom(1), 1);
    EXPECT_EQ(MyNotifications::idFrom(0x7FFFFFFFu), 0x7FFFFFFF);
    EXPECT_EQ(MyNotifications::idFrom(0x80000000u), INT32_MIN);
    EXPECT_EQ(MyNotifications::idFrom(0xFFFFFFFFu), -1);
}

// Each resume clears what is pending; Android also clears the badge.
TEST_F(LocalNotificationsTest, AResumeCancelsWhatIsPending) {
    for (Os os : {Os::Android, Os::Ios}) {
        stop();
        poseAs(os);
        start();
        SysUtil::initLocalNotification();
        // Counts are taken before the pause and compared as differences, so calls made during
        // initialisation or in the earlier pass of the loop do not matter.
        const int cancels = ext().count(call(MyNotifications::CALL_CANCEL_ALL));
        const int badges = ext().count(call(MyNotifications::CALL_SET_BADGE));
        pauseAndResume();
        EXPECT_EQ(ext().count(call(MyNotifications::CALL_CANCEL_ALL)), cancels + 1);
        EXPECT_EQ(ext().count(call(MyNotifications::CALL_SET_BADGE)), badges + (os == Os::Android ? 1 : 0));
    }
    EXPECT_EQ(rt::extNumber(ext().lastArgs(call(MyNotifications::CALL_SET_BADGE)).at(0), -1), 0);
}

TEST_F(LocalNotificationsTest, AStartFromANotificationIsReportedOnce) {
    start();
    SysUtil::initLocalNotification();
    ext().emit(MyNotifications::EVENT_RECEIVED, "state:active;launched:false;id:17");
    // Emitted events are queued and reach the app only at a poll, so each emit needs one before
    // its effect can be checked.
    phones.poll();
    EXPECT_TRUE(analytics().waitingQueue().empty()) << "a notification while the app runs";
    ext().emit(MyNotifications::EVENT_SELECTED, "state:inactive;launched:true;id:17");
    phones.poll();
    ASSERT_EQ(analytics().waitingQueue().size(), 1u);
    EXPECT_EQ(analytics().waitingQueue().front().eventName, "SYS-StartupFromNotification");
}

TEST_F(LocalNotificationsTest, ADesktopHasNone) {
    poseAs(Os::Desktop);
    start();
    EXPECT_FALSE(SysUtil::isSupportedLocalNotification());
    EXPECT_FALSE(SysUtil::canOpenLocalNotificationDeviceSettings());
    SysUtil::initLocalNotification();
    EXPECT_TRUE(logged("init() @ この端末はサポートされていません。"));
    // The refused initialisation must leave the feature off, not merely log the refusal.
    EXPECT_FALSE(notification().useNotification());
    SysUtil::openLocalNotificationDeviceSettings();
    EXPECT_TRUE(logged("openDeviceSettings() @ この端末はサポートされていません。"));
}

TEST_F(LocalNotificationsTest, TheAppsExitDisposesTheExtensionOnce) {
    start();
    SysUtil::initLocalNotification();
    shori().exit();
    EXPECT_EQ(ext().count(call(MyNotifications::CALL_DISPOSE)), 1);
    EXPECT_EQ(system.exitCode, 0);
    // A second disposal by hand after the exit must not reach the extension again, so the count
    // stays at 1.
    notification().dispose();
    EXPECT_EQ(ext().count(call(MyNotifications::CALL_DISPOSE)), 1);
}

} // namespace

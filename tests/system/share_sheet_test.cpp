// The share sheet: the app's own pause while it is open, ended by its closing
// or by a failure to open it; the system's resume meanwhile changes nothing,
// and a long stay in the sheet neither reboots the game nor counts as play.
#include "analytics_fixture.hpp"
#include "runtime/display.hpp"
#include "runtime/render.hpp"
#include "system/MyShare.hpp"
#include "system/Utils/SysUtil.hpp"

namespace {

using servicetest::Os;
using tovemarsh::MainShori;
using tovemarsh::MyShare;
using tovemarsh::SysUtil;

class ShareSheetTest : public servicetest::ServiceTest {
protected:
    platform::ScriptedExtension& ext() { return phones.extension(MyShare::EXTENSION_ID); }
    static std::string shareCall() { return std::string(MyShare::EXTENSION_ID) + "." + MyShare::CALL_SHARE; }
    bool paused() { return main->chudanFlg == 1; }
    // A sheet that stays open until the test closes it.
    void holdSheetOpen() { ext().answerValue(shareCall(), true); }
    void closeSheet(const std::string& outcome) {
        ext().emit(outcome, "activity:message;error:");
        ext().emit(MyShare::EVENT_CLOSED, "activity:message;error:");
        phones.poll();
    }
    std::shared_ptr<rt::BitmapData> picture() {
        return std::make_shared<rt::BitmapData>(20, 10, 1.0, 0xFFA8463Fu);
    }
};

TEST_F(ShareSheetTest, TheSheetHoldsTheAppInItsOwnPause) {
    start();
    holdSheetOpen();
    SysUtil::openShare("きょうの なぞ", picture());
    EXPECT_TRUE(paused());
    EXPECT_TRUE(MainShori::chudanSystemFlg);
    EXPECT_EQ(player->stage().frameRate(), 0);

    const rt::ExtArgs args = ext().lastArgs(shareCall());
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(rt::extText(args[0]), "きょうの なぞ");
    const auto png = rt::readPng(rt::extText(args[1]));
    ASSERT_TRUE(png) << "the picture is handed over as a PNG file";
    EXPECT_EQ(png->width, 20);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(args[2])) << "no link";

    // The system's own pause and resume while the sheet is up change nothing.
    shori().deactivate(false);
    shori().activate(false);
    EXPECT_TRUE(paused());

    closeSheet(MyShare::EVENT_COMPLETED);
    EXPECT_FALSE(paused());
    EXPECT_FALSE(MainShori::chudanSystemFlg);
    EXPECT_GT(player->stage().frameRate(), 0);
}

// Twenty minutes in the sheet: no reboot to the title, and the time is not
// play time.
TEST_F(ShareSheetTest, CancellingALongShareResumesWithoutAReboot) {
    start();
    passMs(1000);
    holdSheetOpen();
    SysUtil::openShare("なぞ", nullptr, std::string("https://example.org/x"));
    EXPECT_EQ(rt::extText(ext().lastArgs(shareCall()).at(2)), "https://example.org/x");
    const std::string playTime = saved("System.PlayTimeSec");
    clock.advance(20 * 60 * 1000.0);
    closeSheet(MyShare::EVENT_CANCELLED);
    EXPECT_FALSE(paused());
    EXPECT_FALSE(logged("rebootCallback() @ ゲーム再起動。"));
    EXPECT_EQ(playTime, "1");
    shori().deactivate(false);
    EXPECT_EQ(saved("System.PlayTimeSec"), playTime) << "the sheet's time is not play";
}

TEST_F(ShareSheetTest, TheDefaultSheetClosesItselfOnTheNextTick) {
    start();
    SysUtil::openShare("なぞ");
    EXPECT_TRUE(paused());
    phones.poll();
    EXPECT_FALSE(paused());
}

TEST_F(ShareSheetTest, ASheetThatCannotOpenLeavesTheAppRunning) {
    start();
    ext().answerValue(shareCall(), std::string("no activity"));
    SysUtil::openShare("なぞ");
    EXPECT_FALSE(paused());
    EXPECT_FALSE(MainShori::chudanSystemFlg);
    EXPECT_TRUE(logged("toShare でERROR発生: no activity"));
}

TEST_F(ShareSheetTest, ADesktopHasNoSheet) {
    poseAs(Os::Desktop);
    start();
    SysUtil::openShare("なぞ", picture());
    EXPECT_FALSE(paused());
    EXPECT_TRUE(logged("この端末はサポートされていません。"));
}

} // namespace

// The maker's own ads in the running game, over the stand-in's pages: the
// full-screen ad on the title and the app wall land on their places at each
// screen size and cover neither words nor buttons (the pictures are kept
// beside the tests), close and park their views, send the page's links to
// the browser by the click host's rule, and a dropped ad leaves the other
// working. Beside them, the title rule and the pages' addresses.
#include <gtest/gtest.h>

#include <string>

#include "Appjisha.hpp"
#include "Zengamen.hpp"
#include "ad_fixture.hpp"
#include "common/AdAppJisha.hpp"
#include "common/AdZengamen.hpp"
#include "platform/webview/lite_webview.hpp"
#include "runtime/webview.hpp"

namespace {

using namespace tovemarsh;
using adtest::AdTest;
namespace fs = std::filesystem;

rt::Rect onStage(const rt::DisplayObject& o) {
    const rt::DisplayObject* top = &o;
    while (top->parent())
        top = top->parent();
    return o.getBounds(top);
}

bool overlaps(const rt::Rect& a, const rt::Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

class OwnAdTest : public AdTest {
protected:
    // A rectangle of the stage in the screen's pixels.
    rt::Rect pixels(const rt::Rect& r) {
        const rt::Point a = platform->player().stageToPixels({r.x, r.y});
        const rt::Point b = platform->player().stageToPixels({r.right(), r.bottom()});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    rt::WebView& viewOf(OwnAdLoader& loader) { return *loader.webView()->view(); }
    template <class Clip> bool untilLoaded(Clip& clip) {
        for (int i = 0; i < 48 && clip.stat == Clip::STAT_NOT_COMMUNICATING; ++i)
            frames(1);
        return clip.stat == Clip::STAT_SUCCESS;
    }
    // The full-screen ad, as the title shows it at its start.
    bool untilTitleAd() {
        if (ads().zengamenCnt == 0) ads().showJishaZengamen();
        return ads().jishaZengamen() != nullptr;
    }
    void relaunch(platform::Profile profile, std::optional<platform::ScreenSize> screen) {
        platform.reset();
        fs::remove_all(storage);
        fs::create_directories(storage);
        launchAs(profile, screen);
    }
};

TEST_F(OwnAdTest, BothAdsLandOnTheirPlacesAtEachScreenSize) {
    for (const auto screen : {platform::ScreenSize{640, 1120}, platform::ScreenSize{750, 1334},
                              platform::ScreenSize{1170, 2532}, platform::ScreenSize{1536, 2048}}) {
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        SCOPED_TRACE(size);
        relaunch(platform::Profile::Ios, screen);

        // The full-screen ad, as the title shows it.
        ASSERT_TRUE(untilTitleAd());
        Zengamen& ad = *ads().jishaZengamen();
        ASSERT_TRUE(untilLoaded(ad));
        EXPECT_TRUE(ads().isShownJishaZengamen());
        EXPECT_EQ(ads().zengamenCnt, 1);
        frames(2);
        const rt::Rect window = pixels(onStage(*ad.getChildByName("mc_adDummy")));
        const rt::Rect view = viewOf(*ad.adZengamen()).viewPort();
        EXPECT_NEAR(view.x, window.x, 2);
        EXPECT_NEAR(view.y, window.y, 3);
        EXPECT_NEAR(view.width, window.width, 2);
        EXPECT_NEAR(view.height, window.height, 2);
        auto frame = std::dynamic_pointer_cast<rt::MovieClip>(ad.getChildByName("mc_adFrame"));
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->visible);
        EXPECT_EQ(frame->currentFrame(), 1) << "the Japanese face";
        const auto close = frame->getChildByName("button_close");
        EXPECT_FALSE(overlaps(view, pixels(onStage(*close)))) << "the page leaves the close button free";
        ASSERT_TRUE(platform->shot("ownad-zengamen-" + size + ".png"));

        // The close button, pressed: the ad goes and its view is parked.
        tapOn(*close);
        EXPECT_FALSE(ads().isShownJishaZengamen());
        EXPECT_EQ(viewOf(*ad.adZengamen()).viewPort().y, -2000);

        // The wall, as the stage map's button opens it.
        ads().showJishaWall();
        ASSERT_NE(ads().jishaWall(), nullptr);
        Appjisha& wall = *ads().jishaWall();
        ASSERT_TRUE(untilLoaded(wall));
        frames(2);
        const rt::Rect page = pixels(onStage(*wall.getChildByName("mc_in")));
        const rt::Rect wallView = viewOf(*wall.adAppJisha()).viewPort();
        EXPECT_NEAR(wallView.x, page.x, 3);
        EXPECT_NEAR(wallView.y, page.y, 3);
        EXPECT_NEAR(wallView.width, page.width, 3);
        EXPECT_NEAR(wallView.height, page.height, 3);
        EXPECT_GE(wallView.y, 0);
        EXPECT_LE(wallView.bottom(), screen.height);
        EXPECT_FALSE(overlaps(wallView, pixels(onStage(*wall.getChildByName("button_close")))));
        EXPECT_FALSE(overlaps(wallView, pixels(onStage(*wall.getChildByName("mc_moji")))));
        ASSERT_TRUE(platform->shot("ownad-wall-" + size + ".png"));
        ads().closeJishaWall();
        EXPECT_EQ(ads().jishaWall(), nullptr);
    }
}

TEST_F(OwnAdTest, TheWallKeepsItsPageAndSendsItsLinksToTheBrowser) {
    launchAs(platform::Profile::Desktop);
    untilTitleAd();
    ads().closeJishaZengamen();
    ads().showJishaWall();
    Appjisha& wall = *ads().jishaWall();
    ASSERT_TRUE(untilLoaded(wall));
    AdAppJisha& loader = *wall.adAppJisha();
    rt::WebView& view = viewOf(loader);
    const std::string page = view.location();
    EXPECT_EQ(page, loader.adUrlRam());

    struct Case {
        std::string url;
        bool opened; // cancelled and handed to the browser
        bool cancelled;
    };
    const Case cases[] = {
        {"https://www.tovemarsh.example/news/", true, true},
        // The click host by the link's host, not anywhere in the address.
        {"https://click.adnet.example/c?id=1", false, false},
        {"https://ads.click.adnet.example/c", false, false},
        {"https://other.example/?to=click.adnet.example", true, true},
        {"https://click.adnet.example.other.example/", true, true},
        // A reload of the wall page itself stays.
        {loader.adUrl(), false, false},
        {page, false, false},
        // Never a local file.
        {"file:///etc/passwd", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const auto before = platform->openedUrls().size();
        rt::LocationChangeEvent e(rt::EventType::LocationChanging, c.url);
        view.dispatchHere(e);
        EXPECT_EQ(e.isDefaultPrevented(), c.cancelled);
        EXPECT_EQ(platform->openedUrls().size(), before + (c.opened ? 1 : 0));
    }

    // Closed and opened again while the wall lives: the page at once,
    // without a load and without the loading animation.
    wall.call_stop(0);
    EXPECT_LT(view.viewPort().y, 0);
    const std::string loaded = loader.adUrlRam();
    ads().showJishaWall();
    EXPECT_EQ(ads().jishaWall().get(), &wall);
    EXPECT_EQ(loader.adUrlRam(), loaded);
    EXPECT_FALSE(wall.getChildByName("anim_loading")->visible);
    EXPECT_GE(view.viewPort().y, 0);
}

TEST_F(OwnAdTest, ADroppedAdLeavesTheOtherWorking) {
    launchAs(platform::Profile::Desktop);
    auto* views = platform->webViews();
    ASSERT_NE(views, nullptr);
    ASSERT_TRUE(untilTitleAd());
    ASSERT_TRUE(untilLoaded(*ads().jishaZengamen()));
    ads().closeJishaZengamen(); // dropped: its view is released
    EXPECT_EQ(ads().jishaZengamen(), nullptr);
    EXPECT_EQ(views->liveViews(), 0);
    ads().showJishaWall();
    ASSERT_TRUE(untilLoaded(*ads().jishaWall()));
    EXPECT_TRUE(ads().isShownJishaWall());
    ads().closeJishaWall();
    EXPECT_EQ(views->liveViews(), 0);
    // The full-screen ad again, with a new view on the same service.
    ads().showJishaZengamen();
    ASSERT_TRUE(untilLoaded(*ads().jishaZengamen()));
    EXPECT_EQ(views->liveViews(), 1);
}

TEST_F(OwnAdTest, TheFullScreenAdClosesItselfWhenItsPageDoesNotCome) {
    launchAs(platform::Profile::Desktop);
    struct Case {
        const char* what;
        bool facadeCloses; // the facade closes the ad while it loads
        int stops;
    };
    for (const Case c : {Case{"time-out", false, 1}, Case{"facade close", true, 1}}) {
        SCOPED_TRACE(c.what);
        ads().closeJishaZengamen();
        ads().zengamenCnt = 0;
        ASSERT_TRUE(untilTitleAd());
        auto ad = ads().jishaZengamen();
        int stops = 0;
        ad->setStopCallback([&](int) { ++stops; });
        ad->adZengamen()->webView()->stop(); // the page never arrives
        if (c.facadeCloses) ads().closeJishaZengamen();
        platform->advanceMs(2900);
        EXPECT_EQ(ad->stat, Zengamen::STAT_NOT_COMMUNICATING);
        platform->advanceMs(200);
        EXPECT_EQ(stops, c.stops);
        EXPECT_FALSE(ad->isStart());
        EXPECT_EQ(ad->parent(), nullptr);
        EXPECT_EQ(viewOf(*ad->adZengamen()).viewPort().y, -2000);
    }
}

TEST_F(OwnAdTest, AFailedLoadTakesEachAdOffTheScreen) {
    launchAs(platform::Profile::Desktop);
    const std::string missing = "https://" + main().domain + "/no-such-page";
    // The full-screen ad goes at once and is not shown again in this run.
    ASSERT_TRUE(untilTitleAd());
    Zengamen& ad = *ads().jishaZengamen();
    viewOf(*ad.adZengamen()).loadURL(missing);
    frames(4);
    EXPECT_EQ(ad.stat, Zengamen::STAT_FAILURE);
    EXPECT_FALSE(ads().isShownJishaZengamen());
    EXPECT_EQ(ad.x, Zengamen::PARK);
    EXPECT_EQ(ads().zengamenCnt, 1);
    // The wall stays up with its loading marks until it is closed.
    ads().showJishaWall();
    Appjisha& wall = *ads().jishaWall();
    viewOf(*wall.adAppJisha()).loadURL(missing);
    frames(4);
    EXPECT_EQ(wall.stat, Appjisha::STAT_FAILURE);
    EXPECT_TRUE(ads().isShownJishaWall());
    EXPECT_TRUE(wall.getChildByName("anim_loading")->visible);
    EXPECT_LT(viewOf(*wall.adAppJisha()).viewPort().y, 0);
    int stops = -1;
    wall.setStopCallback([&](int flag) { stops = flag; });
    tapOn(*wall.getChildByName("button_close"));
    EXPECT_EQ(stops, 0);
    EXPECT_FALSE(ads().isShownJishaWall());
}

TEST_F(OwnAdTest, AWallClosedWhileLoadingShowsItsPageAtTheNextOpening) {
    launchAs(platform::Profile::Desktop);
    ads().showJishaWall();
    Appjisha& wall = *ads().jishaWall();
    wall.call_stop(0); // before the page arrives
    frames(4);
    EXPECT_EQ(wall.stat, Appjisha::STAT_NOT_COMMUNICATING);
    EXPECT_LT(viewOf(*wall.adAppJisha()).viewPort().y, 0) << "recorded, not shown";
    const std::string loaded = wall.adAppJisha()->adUrlRam();
    ads().showJishaWall();
    EXPECT_EQ(wall.stat, Appjisha::STAT_SUCCESS);
    EXPECT_EQ(wall.adAppJisha()->adUrlRam(), loaded) << "no second load";
    EXPECT_GE(viewOf(*wall.adAppJisha()).viewPort().y, 0);
    EXPECT_FALSE(wall.getChildByName("anim_loading")->visible);
}

// The loaders' own pause and resume, which the game does not call: a pause
// parks the page; a resume after a failed load loads it afresh and, once it
// has come, shows it on its place again.
TEST_F(OwnAdTest, AResumeAfterAFailedLoadLoadsTheWallAgain) {
    launchAs(platform::Profile::Desktop);
    ads().showJishaWall();
    Appjisha& wall = *ads().jishaWall();
    ASSERT_TRUE(untilLoaded(wall));
    AdAppJisha& loader = *wall.adAppJisha();
    const double shownY = viewOf(loader).viewPort().y;
    ASSERT_GE(shownY, 0);

    wall._chudan();
    EXPECT_LT(viewOf(loader).viewPort().y, 0);
    wall._onActive(); // the page had loaded: it only comes back
    EXPECT_EQ(viewOf(loader).viewPort().y, shownY);

    viewOf(loader).loadURL("https://" + main().domain + "/no-such-page");
    frames(4);
    ASSERT_EQ(loader.ngFlg, OwnAdLoader::NG_FAILED);
    const std::string failed = loader.adUrlRam();
    wall._chudan();
    wall._onActive();
    EXPECT_NE(loader.adUrlRam(), failed) << "loaded again under a new random value";
    for (int i = 0; i < 48 && loader.compFlg == 0; ++i)
        frames(1);
    EXPECT_EQ(loader.ngFlg, OwnAdLoader::NG_OK);
    EXPECT_EQ(viewOf(loader).viewPort().y, shownY);
}

// The title rule: "404", "Not" or "ページが" after the first character, or
// no title at all, marks an error page.
TEST(OwnAdPageTest, TheTitleRule) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"Not Found", false},
        {"404 Not Found", true},
        {"ページが見つかりません", false},
        {"このページが", true},
        {"Error 404", true},
        {"おしらせ", false},
        {"Nothing", false},
    };
    for (const auto& [title, error] : cases)
        EXPECT_EQ(OwnAdLoader::isErrorTitle(title), error) << title;
}

// The addresses of the two pages: the screen's display sizes, and values
// that cannot change the query.
TEST(OwnAdPageTest, ThePageAddresses) {
    struct Owner : IFOwnAdClip {
        void _complete() override {}
        void _error() override {}
    } owner;
    const auto wallSize = Appjisha::displaySize(1080, 2400, false);
    EXPECT_DOUBLE_EQ(wallSize.height, 1280);
    AdAppJisha wall(owner, "api.tovemarsh.example", 198, "1.2&x=1", wallSize.width, wallSize.height, "33.1");
    EXPECT_EQ(wall.adUrl(), "https://api.tovemarsh.example/prof/index_ver3.php?app_id=198&v_no=1.2%26x%3D1"
                            "&width=620&height=1160&airVer=33&platform=native");
    EXPECT_EQ(static_cast<int>(Appjisha::displaySize(1080, 1920, false).height) - 120, 1017);

    const auto adSize = Zengamen::displaySize(1080, 2400, false);
    AdZengamen ad(owner, "api.tovemarsh.example", 198, "1.2", static_cast<int>(adSize.height),
                  static_cast<int>(adSize.width), "");
    EXPECT_EQ(ad.adUrl(),
              "https://api.tovemarsh.example/app_cm/300x250_disp_ver2.php?app_id=198&d_h=1422&d_w=640"
              "&v_no=1.2&airVer=0&platform=native");
    const auto ipad = Zengamen::displaySize(1536, 2048, false);
    EXPECT_EQ(static_cast<int>(ipad.width), 840);
    EXPECT_EQ(static_cast<int>(ipad.height), 1120);
    const auto windows = Zengamen::displaySize(1536, 2048, true);
    EXPECT_EQ(windows.width, 640);
}

} // namespace

// The transition cover: its frame protocol, and its drawn clip covering the
// whole visible area of wide and tall screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app.hpp"
#include "lib/Loading.hpp"
#include "platform/headless/headless.hpp"
#include "runtime/fakes.hpp"
#include "runtime/render.hpp"

namespace {

using tovemarsh::BaseLoading;
using tovemarsh::Loading;

struct CoverRig {
    rt::fakes::TestRig rig;
    rt::Library library{rig.decoders, "no-assets", 1};
    std::shared_ptr<Loading> cover = Loading::create(library);
    std::shared_ptr<rt::Sprite> host = std::make_shared<rt::Sprite>();
    CoverRig() { rig.stage().addChild(host); }
    void up() {
        host->addChild(cover);
        cover->startFadeOut();
        rig.player->advance();
    }
};

TEST(CoverTest, FramePlanOfOneUse) {
    CoverRig c;
    Loading& cover = *c.cover;
    // Idle: parked, invisible, and counted as still coming up.
    EXPECT_EQ(cover.currentFrame(), 1);
    EXPECT_FALSE(cover.visible);
    EXPECT_EQ(cover.x, BaseLoading::PARK_X);
    EXPECT_TRUE(cover.isFadingOut());
    EXPECT_FALSE(cover.isShown());

    c.up();
    EXPECT_TRUE(cover.visible);
    EXPECT_EQ(cover.x, 320);
    EXPECT_EQ(cover.y, 560);
    int finishedFrames = 0;
    for (int i = 0; i < 20; ++i) {
        finishedFrames += cover.isFinishedFadeOut();
        if (cover.isFinishedFadeOut()) cover.keepFadeOut();
        c.rig.frames(1);
    }
    EXPECT_EQ(finishedFrames, 1);
    EXPECT_EQ(cover.currentFrame(), BaseLoading::FRAME_HOLD);

    int calls = 0;
    cover.startFadeIn([&] { ++calls; });
    std::vector<bool> fadingIn;
    for (int i = 0; i < 7; ++i) {
        c.rig.frames(1);
        fadingIn.push_back(cover.isFadingIn());
    }
    EXPECT_EQ(fadingIn, (std::vector<bool>{false, true, true, true, true, false, false}));
    EXPECT_TRUE(cover.isFinishedFadeIn());
    EXPECT_FALSE(cover.isShown());
    c.rig.frames(5);
    EXPECT_EQ(calls, 1);
}

TEST(CoverTest, FadeInWithoutCallbackAndRestartWhileGoingAway) {
    CoverRig c;
    c.up();
    c.rig.frames(9);
    c.cover->startFadeIn();
    c.rig.frames(3);
    EXPECT_TRUE(c.cover->isFadingIn());
    c.cover->startFadeOut(); // a new change while it goes away
    EXPECT_EQ(c.cover->currentFrame(), BaseLoading::FRAME_FADE_OUT_START);
    c.rig.frames(8);
    EXPECT_TRUE(c.cover->isFinishedFadeOut());
    c.cover->keepFadeOut();
    c.rig.frames(20);
    EXPECT_TRUE(c.cover->isShown());
    c.cover->startFadeIn();
    c.rig.frames(10);
    EXPECT_FALSE(c.cover->isShown());
}

TEST(CoverTest, FacesWithoutAnInnerClipDoNothing) {
    CoverRig c;
    EXPECT_EQ(c.cover->innerFace(), nullptr);
    c.cover->changeToPreInter();
    c.cover->changeToShowInterNow();
    c.cover->changeToLoading();
    EXPECT_EQ(c.cover->currentFrame(), 1);
}

// The drawn cover, held covering, leaves no pixel of the screen uncovered on
// the widest and the tallest screens; each face is written as a picture
// beside the test program for a look.
class HeldCover : public tovemarsh::Application {
public:
    HeldCover(rt::Player& player, rt::Library& library, int face)
        : cover(Loading::create(library)) {
        auto root = std::make_shared<rt::Sprite>();
        player.stage().addChild(root);
        root->addChild(cover);
        cover->startFadeOut();
        if (face == 2) cover->changeToPreInter();
        root_ = root;
    }
    std::shared_ptr<Loading> cover;
    std::shared_ptr<rt::Sprite> root_;
};

TEST(CoverTest, DrawnCoverReachesOverTheWholeScreen) {
    const std::filesystem::path install = std::filesystem::current_path();
    if (!std::filesystem::exists(install / "assets" / "index.json")) GTEST_SKIP() << "no asset folder here";
    for (const auto screen : {platform::ScreenSize{640, 1120}, platform::ScreenSize{1170, 2532},
                              platform::ScreenSize{1536, 2048}}) {
        for (int face : {1, 2}) {
            SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
            platform::HeadlessOptions o;
            o.profile = platform::Profile::Ios;
            o.screen = screen;
            o.installDir = install;
            o.storageDir = std::filesystem::temp_directory_path();
            platform::HeadlessPlatform p(o);
            ASSERT_TRUE(p.loadAssets());
            HeldCover* held = nullptr;
            p.startApplication([&](rt::Player& pl, rt::Library& l) {
                auto app = std::make_unique<HeldCover>(pl, l, face);
                held = app.get();
                return app;
            });
            ASSERT_GT(held->cover->totalFrames(), 17);
            ASSERT_NE(held->cover->innerFace(), nullptr);
            p.runFrames(8);
            ASSERT_TRUE(held->cover->isFinishedFadeOut());
            held->cover->keepFadeOut();
            p.runFrames(6);
            rt::Canvas canvas(screen.width, screen.height);
            constexpr std::uint32_t kMarker = 0xFF00FF00u;
            canvas.clear(kMarker);
            p.player().render(canvas);
            int uncovered = 0;
            for (int y = 0; y < screen.height; ++y)
                for (int x = 0; x < screen.width; ++x)
                    uncovered += canvas.pixel(x, y) == kMarker;
            EXPECT_EQ(uncovered, 0);
            canvas.writePng("cover-" + std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                            "-face" + std::to_string(face) + ".png");
        }
    }
}

} // namespace

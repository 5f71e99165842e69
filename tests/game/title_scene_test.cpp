// The title scene in the real application on the virtual clock: what it
// prepares when built, where its start button leads on the first and on
// later starts, the privacy link, its place on tall screens, and the drawn
// title at the four screen sizes of the game.
#include "main_app.hpp"
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "TitleScene.hpp"
#include "button/StartButton.hpp"
#include "frame_fixture.hpp"
#include "lib/Pro.hpp"
#include "lib/SoundMaster.hpp"
#include "runtime/render.hpp"
#include "system/AdManager.hpp"

namespace {

namespace fs = std::filesystem;
using frametest::MapScene;
using frametest::PlayScene;
using tovemarsh::Pro;
using tovemarsh::sceneClass;
using tovemarsh::TitleScene;

// The real title, with recording scenes for the stage map and the game.
class TitleApp : public apptest::MainApp {
public:
    TitleApp(rt::Player& player, rt::Library& library)
        : MainApp(player, library,
                  tovemarsh::GameScenes{sceneClass<TitleScene>(), sceneClass<MapScene>(),
                                        sceneClass<PlayScene>()}) {}
};

// The start button's plate and the privacy link, in design units.
constexpr rt::Point kStart{320, 878};
constexpr rt::Point kPrivacy{320, 1060};

class TitleTest : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        const fs::path built = fs::current_path() / "assets";
        if (!fs::exists(built / "index.json")) GTEST_SKIP() << "the assets are not built";
        fs::create_directory_symlink(built, install / "assets");
        // The game's own text tables, as the build assembles them.
        for (const char* table : {"scenarioData.txt", "hintData.txt"})
            fs::copy_file(fs::current_path() / "textfile" / table, install / "textfile" / table,
                          fs::copy_options::overwrite_existing);
    }
    void launch(platform::Profile profile = platform::Profile::Desktop,
                std::optional<platform::ScreenSize> screen = std::nullopt) {
        platform::HeadlessOptions o;
        o.profile = profile;
        o.screen = screen;
        o.installDir = install;
        o.storageDir = storage;
        platform = std::make_unique<platform::HeadlessPlatform>(o);
        const rt::DeviceInfo& device = platform->player().ports().device;
        quillkit::Device::setPlatformTexts(device.os, device.manufacturer);
        ASSERT_TRUE(platform->loadAssets());
        relaunch();
    }
    void relaunch() {
        platform->startApplication(
            [](rt::Player& p, rt::Library& l) { return std::make_unique<TitleApp>(p, l); });
        frames(30);
        ASSERT_EQ(ctl().getStartClass(), sceneClass<TitleScene>());
        ASSERT_FALSE(cover().isShown());
        // The maker's full-screen ad that the title shows at its start, closed
        // as a player would.
        if (auto* ads = tovemarsh::Main::getInstance()->adManager.get(); ads && ads->isShownJishaZengamen())
            ads->closeJishaZengamen();
    }
    TitleScene& title() { return *dynamic_cast<TitleScene*>(ctl().getStartScene()); }
    Pro& pro() { return *main().pro; }
    // Taps the start button and runs the change to its end.
    void start() {
        platform->tap(kStart);
        frames(30);
    }
};

TEST_F(TitleTest, BuiltItPlaysTheTitleMusicAndHidesTheDebugButtons) {
    launch();
    EXPECT_EQ(main().soundMaster->sm->currentBGM(), TitleScene::BGM);
    ASSERT_NE(title().startButton(), nullptr);
    ASSERT_NE(title().privacyButton(), nullptr);
    for (const auto& debug : {title().seUIButton(), title().seSelButton()}) {
        ASSERT_NE(debug, nullptr);
        EXPECT_FALSE(debug->visible);
    }
}

TEST_F(TitleTest, TheFirstStartLeadsToStageOneAndEveryLaterOneToTheMap) {
    launch();
    ASSERT_TRUE(pro().GetOpeningFlag());
    start();
    EXPECT_EQ(ctl().getStartClass(), sceneClass<PlayScene>());
    EXPECT_EQ(pro().GetStageNum(), 1);
    EXPECT_EQ(pro().GetQuestNum(), Pro::QUEST_1);
    EXPECT_EQ(pro().lastStageNum, 1);
    EXPECT_EQ(FrameTest::count("Map.built"), 0);

    // Closed during that first game: the next run's start goes to the map.
    platform.reset();
    launch();
    EXPECT_FALSE(pro().GetOpeningFlag());
    start();
    EXPECT_EQ(ctl().getStartClass(), sceneClass<MapScene>());
}

TEST_F(TitleTest, ASecondTapOnStartChangesTheSceneOnce) {
    launch();
    platform->tap(kStart);
    platform->tap(kStart);
    platform->tap(kStart);
    frames(30);
    EXPECT_EQ(FrameTest::count("Play.built"), 1);
    EXPECT_EQ(FrameTest::count("Map.built"), 0);
}

TEST_F(TitleTest, ThePressedStartButtonShrinksUntilReleased) {
    launch();
    auto button = title().startButton();
    platform->player().pointerDown(kStart);
    frames(1);
    EXPECT_DOUBLE_EQ(button->frame->scaleX, tovemarsh::ButtonBase::PRESS_SCALE);
    platform->player().pointerMove({320, 500});
    frames(1);
    EXPECT_DOUBLE_EQ(button->frame->scaleX, 1);
    platform->player().pointerUp({320, 500});
    frames(30);
    EXPECT_EQ(ctl().getStartClass(), sceneClass<TitleScene>());
}

TEST_F(TitleTest, ThePrivacyLinkOpensThePrivacyPage) {
    launch();
    platform->tap(kPrivacy);
    frames(1);
    ASSERT_EQ(platform->openedUrls().size(), 1u);
    EXPECT_NE(platform->openedUrls()[0].find("/app_p/privacy.html"), std::string::npos);
    EXPECT_EQ(ctl().getStartClass(), sceneClass<TitleScene>());
}

TEST_F(TitleTest, OnATallScreenThePrivacyLinkSitsHigherByTheOffset) {
    launch(platform::Profile::Ios, platform::ScreenSize{1170, 2532});
    ASSERT_GT(main().adjY, 0);
    EXPECT_DOUBLE_EQ(title().privacyButton()->y, -main().adjY);
}

// Draws the title at each screen size of the game, a moment apart so that
// its living parts have moved, and keeps the pictures beside the tests.
TEST_F(TitleTest, DrawnAtEachScreenSize) {
    for (const auto screen : {platform::ScreenSize{640, 1120}, platform::ScreenSize{750, 1334},
                              platform::ScreenSize{1170, 2532}, platform::ScreenSize{1536, 2048}}) {
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        SCOPED_TRACE(size);
        platform.reset();
        fs::remove_all(storage);
        fs::create_directories(storage);
        launch(platform::Profile::Ios, screen);
        frames(30);
        ASSERT_TRUE(platform->shot("title-" + size + ".png"));
        // Nothing of the screen is left undrawn.
        rt::Canvas canvas(screen.width, screen.height);
        constexpr std::uint32_t kMarker = 0xFF00FF00u;
        canvas.clear(kMarker);
        platform->player().render(canvas);
        int undrawn = 0;
        for (int y = 0; y < screen.height; y += 4)
            for (int x = 0; x < screen.width; x += 4)
                undrawn += canvas.pixel(x, y) == kMarker;
        EXPECT_EQ(undrawn, 0);
    }
}

} // namespace

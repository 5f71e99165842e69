// The game screen's interface art in the running game: stage 1's first
// question with its real table, on phones of four shapes. It is drawn during
// the conversation, in puzzle mode with the decision arrow and with the log
// open (pictures go to GAME_SHOTS when it names a folder), and its buttons,
// arrow and log are worked by real taps.
#include "main_app.hpp"
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "GameScene.hpp"
#include "MCScript/TalkWindow.hpp"
#include "MCScript/TextScroll.hpp"
#include "Main.hpp"
#include "Pop/LogPop.hpp"
#include "app.hpp"
#include "button/ButtonBase.hpp"
#include "button/GameDecButton.hpp"
#include "lib/Pro.hpp"
#include "platform/headless/headless.hpp"
#include "quillkit/utility/Device.hpp"
#include "runtime/text.hpp"
#include "stage/StagePart.hpp"
#include "system/SceneController.hpp"

namespace {

namespace fs = std::filesystem;
using tovemarsh::GameDecButton;
using tovemarsh::GameScene;
using tovemarsh::Main;
using tovemarsh::StagePart;

using GameApp = apptest::MainApp;

class GameArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tovemarsh-gameart-XXXXXX").string();
        root = mkdtemp(pattern.data());
        fs::create_directories(root / "install");
        fs::create_directories(root / "storage");
        // The asset folder and the text tables that the build wrote beside the tests.
        fs::create_directory_symlink(fs::absolute("assets"), root / "install" / "assets");
        fs::create_directory_symlink(fs::absolute("textfile"), root / "install" / "textfile");
        std::ofstream(root / "install" / "tovDB_Master.db");
    }
    void TearDown() override {
        platform.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Starts the game and goes to stage 1, question 1, up to its first line.
    void enterStage(std::optional<platform::ScreenSize> screen) {
        ASSERT_TRUE(fs::exists("textfile/scenarioData.txt")) << "the text tables are not built";
        platform::HeadlessOptions o;
        o.screen = screen;
        o.profile = screen ? platform::Profile::Ios : platform::Profile::Desktop;
        o.installDir = root / "install";
        o.storageDir = root / "storage";
        platform = std::make_unique<platform::HeadlessPlatform>(o);
        const rt::DeviceInfo& device = platform->player().ports().device;
        quillkit::Device::setPlatformTexts(device.os, device.manufacturer);
        ASSERT_TRUE(platform->loadAssets());
        platform->startApplication(
            [](rt::Player& p, rt::Library& l) { return std::make_unique<GameApp>(p, l); });
        frames(12);
        main().pro->SetStageNum(1);
        main().pro->SetQuestNum(1);
        main().sceneController->toScene(main().scenes().game);
        for (int n = 0; n < 240 && !(gameOrNull() && game().talkWindow()->visible); ++n)
            frames(1);
        ASSERT_NE(gameOrNull(), nullptr);
        ASSERT_TRUE(game().talkWindow()->visible);
        // The room is stage 1's own part, bound from the stage part table.
        ASSERT_NE(std::dynamic_pointer_cast<StagePart>(game().stageBase), nullptr);
        frames(30);
    }

    Main& main() { return *Main::getInstance(); }
    GameScene* gameOrNull() { return dynamic_cast<GameScene*>(main().sceneController->getStartScene()); }
    GameScene& game() { return *gameOrNull(); }
    void frames(int n) { platform->runFrames(n); }

    // Goes on through the conversation as taps would: `rows` more lines, or
    // up to puzzle mode.
    void readOn(int rows) {
        auto& talk = *game().talkWindow();
        for (int guard = 0; rows > 0 && !game().questFlag && guard < 2000; ++guard) {
            if (talk.visible && talk.nextFlag) {
                game().CheckNextTag();
                ++game().speechNum;
                --rows;
            } else if (talk.visible) {
                talk.FastTextMove();
            }
            frames(1);
        }
        frames(2);
    }

    // A press and a release at a point of the design area.
    void tap(const rt::DisplayObject& on, rt::Point local) {
        rt::Player& player = platform->player();
        const rt::Point at = player.stageToPixels(on.localToGlobal(local));
        player.pointerDown(at);
        frames(1);
        player.pointerUp(at);
        frames(6);
    }

    // Shows the arrow at a spot of the scene, turned as a tap there turns it.
    void showArrow(rt::Point spot, int dir) {
        auto& arrow = *game().decButton();
        arrow.SetDir(dir);
        arrow.x = spot.x;
        arrow.y = spot.y;
        arrow.visible = true;
        frames(5);
    }

    void shot(const std::string& name) {
        const char* folder = std::getenv("GAME_SHOTS");
        const fs::path file = (folder ? fs::path(folder) : root) / (name + ".png");
        ASSERT_TRUE(platform->shot(file)) << file;
        EXPECT_GT(fs::file_size(file), 20000u) << file << " holds next to nothing";
    }

    fs::path root;
    std::unique_ptr<platform::HeadlessPlatform> platform;
};

struct Screen {
    const char* name;
    platform::ScreenSize size;
};

class GameArtScreens : public GameArtTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(GameArtScreens, TheConversationPuzzleModeAndTheLogAreDrawn) {
    enterStage(GetParam().size);
    if (HasFatalFailure()) return;
    const std::string name = GetParam().name;
    readOn(3);
    shot(name + "-talk");

    readOn(1000);
    ASSERT_TRUE(game().questFlag);
    ASSERT_TRUE(game().questTab && game().questTab->visible);
    showArrow({330, 640}, GameDecButton::DIR_UP);
    shot(name + "-puzzle");
    showArrow({566, 500}, GameDecButton::DIR_LEFT);
    shot(name + "-puzzle-edge");

    game().logPop()->Open();
    frames(16);
    shot(name + "-log");
}

INSTANTIATE_TEST_SUITE_P(Screens, GameArtScreens,
                         ::testing::Values(Screen{"640x1120", {640, 1120}}, Screen{"750x1334", {750, 1334}},
                                           Screen{"1170x2532", {1170, 2532}},
                                           Screen{"1536x2048", {1536, 2048}}),
                         [](const auto& param) { return std::string("s") + std::to_string(param.index); });

// Every button of the screen has its face and its hit area, and answers a tap
// where it is drawn, on a tall phone whose top and bottom edges have moved.
TEST_F(GameArtTest, TheButtonsTheArrowAndTheLogAnswerTaps) {
    enterStage(platform::ScreenSize{1170, 2532});
    if (HasFatalFailure()) return;
    ASSERT_GT(main().adjY, 0);
    for (const auto& button : {game().menuButton(), game().logButton(), game().hintButton()}) {
        EXPECT_TRUE(button->hit) << button->name;
        EXPECT_TRUE(button->frame) << button->name;
    }
    auto& log = *game().logPop();
    ASSERT_TRUE(log.closeButton());
    EXPECT_TRUE(log.closeButton()->hit && log.closeButton()->frame);

    // A tap on the talk window completes the line or goes on to the next.
    auto& talk = *game().talkWindow();
    const int shown = talk.textsShown();
    for (int i = 0; i < 4 && talk.textsShown() == shown; ++i) {
        tap(talk, {320, 930});
        frames(12);
    }
    EXPECT_GT(talk.textsShown(), shown);

    // The log opens from its button's centre and closes from its own.
    const auto centreOf = [](const rt::DisplayObjectPtr& face) { return face->localToGlobal({0, 0}); };
    tap(main(), main().globalToLocal(centreOf(game().logButton()->frame)));
    frames(16);
    ASSERT_TRUE(log.visible);
    EXPECT_FALSE(log.IsAnim());
    EXPECT_FALSE(log.textScroll()->logText()->text().empty());
    tap(main(), main().globalToLocal(centreOf(log.closeButton()->frame)));
    frames(16);
    EXPECT_FALSE(log.visible);

    // In puzzle mode the arrow's cancel area takes it away, and a tap on the
    // arrow itself decides: stage 1's room has no answer area, so the first
    // wrong-answer line follows.
    readOn(1000);
    ASSERT_TRUE(game().questFlag);
    auto& arrow = *game().decButton();
    showArrow({330, 600}, GameDecButton::DIR_UP);
    tap(game(), {330 + 100, 600 + 40});
    EXPECT_FALSE(arrow.visible);
    showArrow({330, 600}, GameDecButton::DIR_UP);
    tap(game(), {330, 600 - 80});
    EXPECT_FALSE(arrow.visible);
    EXPECT_FALSE(game().questFlag);
    EXPECT_TRUE(game().talkWindow()->visible);
}

} // namespace

// Stage 1 played in the running game with its built art and text tables,
// by real taps only: the conversation is read to puzzle mode, a wrong thing
// is tapped and decided (a reaction plays), then the bucket (the clear
// starts, with the right answer's sound and the fade), the clear card leads
// into the end part, whose conversation ends on the result card. Pictures of
// puzzle mode go to GAME_SHOTS when it names a folder.
#include "main_app.hpp"
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "GameScene.hpp"
#include "MCScript/TalkWindow.hpp"
#include "Main.hpp"
#include "Pop/ClearPop.hpp"
#include "Pop/FadePop.hpp"
#include "Pop/ResultPop.hpp"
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

// Points of the room, in the part's coordinates.
constexpr rt::Point kCharger{560, 660};
constexpr rt::Point kBucket{548, 490};
constexpr rt::Point kTalkWindow{320, 930};

using App = apptest::MainApp;

class Stage1Test : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists("assets/index.json") || !fs::exists("textfile/scenarioData.txt"))
            GTEST_SKIP() << "the assets and the text tables are not built";
        std::string pattern = (fs::temp_directory_path() / "tovemarsh-stage1-XXXXXX").string();
        root = mkdtemp(pattern.data());
        fs::create_directories(root / "install");
        fs::create_directories(root / "storage");
        fs::create_directory_symlink(fs::absolute("assets"), root / "install" / "assets");
        fs::create_directory_symlink(fs::absolute("textfile"), root / "install" / "textfile");
        std::ofstream(root / "install" / "tovDB_Master.db");
    }
    void TearDown() override {
        platform.reset();
        std::error_code ec;
        if (!root.empty()) fs::remove_all(root, ec);
    }

    // Starts the game and goes to stage 1, question 1, until its first line shows.
    void enterStage(std::optional<platform::ScreenSize> screen) {
        platform::HeadlessOptions o;
        o.screen = screen;
        o.profile = screen ? platform::Profile::Ios : platform::Profile::Desktop;
        o.installDir = root / "install";
        o.storageDir = root / "storage";
        platform = std::make_unique<platform::HeadlessPlatform>(o);
        const rt::DeviceInfo& device = platform->player().ports().device;
        quillkit::Device::setPlatformTexts(device.os, device.manufacturer);
        ASSERT_TRUE(platform->loadAssets());
        platform->startApplication([](rt::Player& p, rt::Library& l) { return std::make_unique<App>(p, l); });
        frames(12);
        main().pro->SetStageNum(1);
        main().pro->SetQuestNum(1);
        main().sceneController->toScene(main().scenes().game);
        ASSERT_TRUE(until([&] { return gameOrNull() && game().talkWindow()->visible; }, 400));
    }

    Main& main() { return *Main::getInstance(); }
    GameScene* gameOrNull() { return dynamic_cast<GameScene*>(main().sceneController->getStartScene()); }
    GameScene& game() { return *gameOrNull(); }
    StagePart* part() { return dynamic_cast<StagePart*>(game().stageBase.get()); }
    void frames(int n) { platform->runFrames(n); }
    bool until(const std::function<bool()>& done, int limit = 300) {
        for (int i = 0; i < limit && !done(); ++i)
            frames(1);
        return done();
    }

    // A press and a release at a point of an object, 100 ms apart.
    void tap(const rt::DisplayObject& on, rt::Point local) {
        rt::Player& player = platform->player();
        const rt::Point at = player.stageToPixels(on.localToGlobal(local));
        player.pointerDown(at);
        frames(2);
        player.pointerUp(at);
        frames(6);
    }
    // Taps the talk window until the dialogue waits for an answer (or, in
    // a part that asks nothing, until `stop` holds).
    void readByTaps(const std::function<bool()>& stop) {
        for (int guard = 0; guard < 400 && !stop(); ++guard) {
            if (game().talkWindow()->visible)
                tap(game(), kTalkWindow);
            else
                frames(4);
        }
    }
    bool puzzleMode() { return game().questFlag; }
    std::string talkLine() { return game().talkWindow()->talkText()->text(); }

    // Taps the decision arrow where it stands.
    void decide() {
        auto& arrow = *game().decButton();
        ASSERT_TRUE(arrow.visible);
        const auto& hit = arrow.hitArea(arrow.dir());
        ASSERT_TRUE(hit);
        const rt::Rect r = hit->getBounds(nullptr);
        tap(*hit, {r.x + r.width / 2, r.y + r.height / 2});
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

TEST_F(Stage1Test, TheQuestionIsAnsweredByTapsAndTheEndPartFollows) {
    enterStage(std::nullopt);
    if (HasFatalFailure()) return;
    ASSERT_NE(part(), nullptr) << "question 1 is not played by the table's part";
    EXPECT_EQ(part()->data().className, "STAGE_OPENING_1");

    readByTaps([&] { return puzzleMode(); });
    ASSERT_TRUE(puzzleMode());

    // A wrong thing: the charger. Its reaction is the first block of key 1.
    tap(*part(), kCharger);
    EXPECT_TRUE(game().decButton()->visible);
    EXPECT_FALSE(part()->GetClearFlag());
    decide();
    EXPECT_FALSE(puzzleMode());
    ASSERT_TRUE(until([&] { return game().talkWindow()->visible && !talkLine().empty(); }));
    readByTaps([&] { return talkLine().find("ひとりでは") != std::string::npos || puzzleMode(); });
    EXPECT_NE(talkLine().find("ひとりでは"), std::string::npos) << talkLine();
    readByTaps([&] { return puzzleMode(); });
    ASSERT_TRUE(puzzleMode());

    // The bucket: the arrow points at it, and the decision clears.
    tap(*part(), kBucket);
    ASSERT_TRUE(game().decButton()->visible);
    EXPECT_TRUE(part()->GetClearFlag());
    shot("stage1-puzzle");
    // The sound manager takes up the right answer's sound only to play it.
    const auto rightSound = main().library().sound(GameScene::SE_RIGHT);
    ASSERT_TRUE(rightSound);
    const long heldBefore = rightSound.use_count();
    decide();
    EXPECT_GT(rightSound.use_count(), heldBefore) << "no " << GameScene::SE_RIGHT;
    EXPECT_FALSE(puzzleMode());
    EXPECT_TRUE(game().fadePop()->visible);

    // The clear card names the bucket; its next button leads into the end part.
    ASSERT_TRUE(until([&] { return game().clearPop()->visible; }));
    EXPECT_NE(game().clearPop()->nameText()->text().find("雨もりのバケツ"), std::string::npos);
    frames(40);
    shot("stage1-clear");
    const auto& next = game().clearPop()->nextButton();
    ASSERT_TRUE(next && next->visible);
    const rt::Rect face = next->getBounds(nullptr);
    tap(*next, {face.x + face.width / 2, face.y + face.height / 2});
    ASSERT_TRUE(until([&] { return part() && part()->data().className == "STAGE_OPENING_END"; }));
    EXPECT_TRUE(game().stageEndFlag);

    // The closing conversation asks nothing and ends on the result card.
    readByTaps([&] { return game().resultPop()->visible; });
    EXPECT_TRUE(until([&] { return game().resultPop()->visible; }));
    EXPECT_FALSE(puzzleMode());
}

// Puzzle mode with the arrow at the bucket, on phones of other shapes: the
// room fills the screen and the bucket still takes the tap.
TEST_F(Stage1Test, TheBucketTakesTheTapOnOtherScreens) {
    for (const platform::ScreenSize size : {platform::ScreenSize{750, 1334}, platform::ScreenSize{1170, 2532},
                                            platform::ScreenSize{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        enterStage(size);
        if (HasFatalFailure()) return;
        readByTaps([&] { return puzzleMode(); });
        ASSERT_TRUE(puzzleMode());
        tap(*part(), kBucket);
        EXPECT_TRUE(game().decButton()->visible);
        EXPECT_TRUE(part()->GetClearFlag());
        shot("stage1-puzzle-" + std::to_string(size.width) + "x" + std::to_string(size.height));
        platform.reset();
    }
}

} // namespace

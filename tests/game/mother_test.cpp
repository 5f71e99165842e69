// Stage 2 (MOTHER) played in the running game with its built art and text
// tables, by pointer events only: each question is read to puzzle mode,
// answered wrong first (a reaction of key 1 plays and puzzle mode comes
// back), then right; question 1 by the third child, whose own result the
// clear card shows. The end part's watering plays with its sound and the
// after card and the result card follow; the after part then plays its seven
// animations, leaving the flower in the pose its words describe. Every wait
// is bounded, so a conversation that hangs fails the test instead of
// stalling it. Pictures go to GAME_SHOTS when it names a folder.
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
#include <vector>

#include "GameScene.hpp"
#include "MCScript/TalkWindow.hpp"
#include "Main.hpp"
#include "Pop/AfterPop.hpp"
#include "Pop/ClearPop.hpp"
#include "Pop/ResultPop.hpp"
#include "button/ButtonBase.hpp"
#include "button/GameDecButton.hpp"
#include "lib/Pro.hpp"
#include "platform/headless/headless.hpp"
#include "quillkit/utility/Device.hpp"
#include "runtime/text.hpp"
#include "stage/StagePart.hpp"
#include "system/AdManager.hpp"
#include "system/SceneController.hpp"

namespace {

namespace fs = std::filesystem;
using tovemarsh::GameScene;
using tovemarsh::Main;
using tovemarsh::Pro;
using tovemarsh::StagePart;

// Points of the greenhouse, in the part's coordinates.
constexpr rt::Point kBarrel{590, 500};
constexpr rt::Point kEldest{212, 604};
constexpr rt::Point kSecond{560, 716};
constexpr rt::Point kThird{456, 604};
constexpr rt::Point kYoungest{286, 700};
constexpr rt::Point kSaucer{330, 684};
constexpr rt::Point kSaucerRim{330, 664};
constexpr rt::Point kRoots{330, 736};
constexpr rt::Point kTalkWindow{320, 930};

// A wait for something the game does by itself (an animation, a fade, a
// card): far longer than any of them takes.
constexpr int kWaitFrames = 400;

class MotherTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists("assets/index.json") || !fs::exists("textfile/scenarioData.txt"))
            GTEST_SKIP() << "the assets and the text tables are not built";
        std::string pattern = (fs::temp_directory_path() / "tovemarsh-mother-XXXXXX").string();
        root = mkdtemp(pattern.data());
        fs::create_directories(root / "install");
        fs::create_directories(root / "storage");
        fs::create_directory_symlink(fs::absolute("assets"), root / "install" / "assets");
        fs::create_directory_symlink(fs::absolute("textfile"), root / "install" / "textfile");
        std::ofstream(root / "install" / "tovDB_Master.db");
    }

    // Starts the game on a screen (the desktop's without one).
    void start(std::optional<platform::ScreenSize> screen = std::nullopt) {
        platform.reset();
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
        // The stage, not the ads: no interstitial comes between its cards.
        if (main().adManager) main().adManager->enableNoAdsMode();
    }
    void TearDown() override {
        platform.reset();
        std::error_code ec;
        if (!root.empty()) fs::remove_all(root, ec);
    }

    using App = apptest::MainApp;

    // Goes to the game scene at a part of stage 2 and waits for its first line.
    void enter(int quest) {
        if (!platform) start();
        if (HasFatalFailure()) return;
        main().pro->SetStageNum(2);
        main().pro->SetQuestNum(quest);
        main().sceneController->toScene(main().scenes().game);
        ASSERT_TRUE(until([&] { return gameOrNull() && part() && game().talkWindow()->visible; }))
            << "the part's conversation never showed";
    }

    Main& main() { return *Main::getInstance(); }
    GameScene* gameOrNull() { return dynamic_cast<GameScene*>(main().sceneController->getStartScene()); }
    GameScene& game() { return *gameOrNull(); }
    StagePart* part() { return dynamic_cast<StagePart*>(game().stageBase.get()); }
    std::string className() { return part() ? std::string(part()->data().className) : std::string(); }
    void frames(int n) { platform->runFrames(n); }
    bool until(const std::function<bool()>& done, int limit = kWaitFrames) {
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
    void tapCentre(const rt::DisplayObject& button) {
        const rt::Rect face = button.getBounds(nullptr);
        tap(button, {face.x + face.width / 2, face.y + face.height / 2});
    }
    // Taps the talk window on until `stop` holds. An animation hides the
    // window; it must come back (or the part end) within the wait, else the
    // conversation hangs.
    bool readUntil(const std::function<bool()>& stop) {
        for (int guard = 0; guard < 300 && !stop(); ++guard) {
            if (game().talkWindow()->visible) {
                tap(game(), kTalkWindow);
                continue;
            }
            if (!until([&] { return stop() || game().talkWindow()->visible; })) {
                ADD_FAILURE() << "the conversation hangs in " << className() << " after \"" << talkLine()
                              << "\"";
                return false;
            }
        }
        return stop();
    }
    bool puzzleMode() { return game().questFlag; }
    std::string talkLine() { return game().talkWindow()->talkText()->text(); }

    void decide() {
        auto& arrow = *game().decButton();
        ASSERT_TRUE(arrow.visible);
        const auto& hit = arrow.hitArea(arrow.dir());
        ASSERT_TRUE(hit);
        const rt::Rect r = hit->getBounds(nullptr);
        tap(*hit, {r.x + r.width / 2, r.y + r.height / 2});
    }

    // A wrong thing tapped and decided: the first reaction of key 1 plays,
    // beginning with `line`, and puzzle mode comes back.
    void answerWrong(rt::Point at, const std::string& line) {
        tap(*part(), at);
        ASSERT_TRUE(game().decButton()->visible);
        EXPECT_FALSE(part()->GetClearFlag());
        decide();
        EXPECT_FALSE(puzzleMode());
        EXPECT_TRUE(until([&] {
            return game().talkWindow()->visible && talkLine().find(line) != std::string::npos;
        })) << talkLine();
        ASSERT_TRUE(readUntil([&] { return puzzleMode(); })) << "no way back to the question";
    }

    // The right thing tapped and decided: the clear card with its name and
    // picture, and then its next button.
    void answerRight(rt::Point at, const std::string& name, const std::string& picture) {
        tap(*part(), at);
        ASSERT_TRUE(part()->GetClearFlag());
        decide();
        ASSERT_TRUE(until([&] { return game().clearPop()->visible; })) << "no clear card";
        frames(40);
        EXPECT_NE(game().clearPop()->nameText()->text().find(name), std::string::npos)
            << game().clearPop()->nameText()->text();
        EXPECT_EQ(pictureOf(game().clearPop()->picture()), picture);
    }

    void next(const std::shared_ptr<tovemarsh::ButtonBase>& button, const std::string& nextClass) {
        ASSERT_TRUE(button && button->visible);
        tapCentre(*button);
        ASSERT_TRUE(until([&] { return className() == nextClass && game().talkWindow()->visible; }))
            << "no " << nextClass;
    }

    // The name of the picture a card shows, "" for none.
    static std::string pictureOf(const tovemarsh::CardPicture& picture) {
        const auto& holder = picture.holder();
        if (!holder || holder->numChildren() == 0) return {};
        return holder->getChildAt(0)->name;
    }

    bool shown(const std::string& instance) {
        const auto clip = part()->getChildByName(instance);
        return clip && clip->visible;
    }

    void shot(const std::string& name) {
        const char* folder = std::getenv("GAME_SHOTS");
        if (!folder) return;
        ASSERT_TRUE(platform->shot(fs::path(folder) / (name + ".png")));
    }

    fs::path root;
    std::unique_ptr<platform::HeadlessPlatform> platform;
};

TEST_F(MotherTest, TheStagePlaysByTapsFromItsFirstQuestionToTheResultCard) {
    enter(1);
    if (HasFatalFailure()) return;
    ASSERT_EQ(className(), "STAGE_MOTHER_1");

    // Question 1: each child gives its own result number as it is tapped.
    ASSERT_TRUE(readUntil([&] { return puzzleMode(); }));
    shot("mother-1-puzzle");
    answerWrong(kBarrel, "子どもじゃないな");
    if (HasFatalFailure()) return;
    const struct {
        rt::Point at;
        int result;
    } children[] = {{kThird, 3}, {kEldest, 1}, {kSecond, 2}, {kYoungest, 4}};
    for (const auto& child : children) {
        SCOPED_TRACE(child.result);
        tap(*part(), child.at);
        EXPECT_TRUE(part()->GetClearFlag());
        EXPECT_EQ(main().pro->GetResultImageNum(), child.result);
    }
    answerRight(kThird, "三番目の子", "STAGE_MOTHER_1_3");
    if (HasFatalFailure()) return;
    shot("mother-1-clear");
    next(game().clearPop()->nextButton2(), "STAGE_MOTHER_2");
    if (HasFatalFailure()) return;
    EXPECT_EQ(main().pro->GetResultImageNum(), 1) << "a new part starts with the plain result";

    // Question 2: the saucer; the barrel is wrong here too.
    ASSERT_TRUE(readUntil([&] { return puzzleMode(); }));
    answerWrong(kBarrel, "ぬれていない");
    if (HasFatalFailure()) return;
    answerRight(kSaucer, "受け皿", "STAGE_MOTHER_2");
    if (HasFatalFailure()) return;
    next(game().clearPop()->nextButton3(), "STAGE_MOTHER_3");
    if (HasFatalFailure()) return;

    // Question 3: the saucer is wrong now; the roots in the gap are right.
    ASSERT_TRUE(readUntil([&] { return puzzleMode(); }));
    answerWrong(kSaucerRim, "わたしのせい");
    if (HasFatalFailure()) return;
    answerRight(kRoots, "床下の根", "STAGE_MOTHER_3");
    if (HasFatalFailure()) return;
    next(game().clearPop()->nextButton(), "STAGE_MOTHER_END");
    if (HasFatalFailure()) return;

    // The end: the watering plays with the water's sound, and the talk
    // window comes back after it.
    const auto water = main().library().sound("SE_WATER");
    ASSERT_TRUE(water);
    const long heldBefore = water.use_count();
    bool heard = false;
    ASSERT_TRUE(readUntil([&] {
        heard = heard || water.use_count() > heldBefore;
        return game().afterPop()->visible;
    }));
    EXPECT_TRUE(heard) << "the watering made no sound";
    EXPECT_FALSE(puzzleMode());
    EXPECT_EQ(pictureOf(game().afterPop()->picture()), "AFTER_MOTHER");
    shot("mother-after-card");

    // Declined, the after card gives way to the result card.
    ASSERT_TRUE(until([&] {
        return game().afterPop()->offer()->currentFrameLabel() == tovemarsh::AfterPop::LABEL_ANIM_END;
    })) << "the after card's offer never came up";
    tapCentre(*game().afterPop()->declineButton());
    ASSERT_TRUE(until([&] { return game().resultPop()->visible; })) << "no result card";
    EXPECT_EQ(pictureOf(game().resultPop()->picture()), "RESULT_MOTHER");
}

TEST_F(MotherTest, TheAfterPartLeavesTheFlowerInEachPoseItsWordsDescribe) {
    enter(Pro::QUEST_AFTER);
    if (HasFatalFailure()) return;
    ASSERT_EQ(className(), "STAGE_MOTHER_AFTER");
    const std::vector<std::string> poses = {"_robo_1", "_robo_2", "_robo_3", "_robo_4", "_robo_5"};
    const auto onlyShown = [&](const std::string& pose) {
        for (const std::string& p : poses)
            if (shown(p) != (p == pose)) return false;
        return true;
    };
    EXPECT_TRUE(onlyShown("_robo_1"));

    // While an animation moves her, it draws her itself and no pose shows;
    // after it, the pose that holds: 1 leaning, 2 upright again, 3 and 4
    // still upright, 5 tilted, 6 steadied, 7 looking down.
    const struct {
        bool drawsHer;
        const char* after;
    } anims[] = {{false, "_robo_2"}, {true, "_robo_1"}, {false, "_robo_1"}, {false, "_robo_1"},
                 {true, "_robo_3"},  {true, "_robo_4"}, {true, "_robo_5"}};
    for (int anim = 1; anim <= 7; ++anim) {
        SCOPED_TRACE(anim);
        const auto& a = anims[anim - 1];
        ASSERT_TRUE(readUntil([&] { return !game().talkWindow()->visible; })) << "animation " << anim;
        frames(2);
        if (a.drawsHer) {
            EXPECT_TRUE(onlyShown("")) << "a pose stands over the animation";
        }
        ASSERT_TRUE(readUntil([&] { return part()->GetAnimNum() > anim; }))
            << "animation " << anim << " never ended";
        EXPECT_TRUE(onlyShown(a.after));
        ASSERT_TRUE(until([&] { return game().talkWindow()->visible; }));
    }
    ASSERT_TRUE(readUntil([&] { return game().resultPop()->visible; })) << "the after part never ended";
    EXPECT_EQ(part()->GetAnimNum(), 8);
    EXPECT_TRUE(onlyShown("_robo_5"));
}

// The same after part with each row moved on between two frame steps, as a
// caller outside the scene's frame step does (the drive's read): a clip
// started there has played past its first frame before the part looks at
// it, and the pose must still give way to it. Pictures of animations 6 and 7
// go to GAME_SHOTS.
TEST_F(MotherTest, AnAnimationStartedBetweenFramesStillHidesThePose) {
    enter(Pro::QUEST_AFTER);
    if (HasFatalFailure()) return;
    ASSERT_EQ(className(), "STAGE_MOTHER_AFTER");
    const auto anyPose = [&] {
        for (int n = 1; n <= 5; ++n)
            if (shown("_robo_" + std::to_string(n))) return true;
        return false;
    };
    // The animations that draw her themselves.
    for (const int anim : {2, 5, 6, 7}) {
        SCOPED_TRACE(anim);
        // One row a frame step, each moved on between two steps, until the
        // row of this animation starts it.
        bool started = false;
        for (int guard = 0; guard < 60 && !started; ++guard) {
            ASSERT_TRUE(until([&] { return game().talkWindow()->visible; })) << "the conversation hangs";
            const bool due = part()->GetAnimNum() == anim;
            game().talkWindow()->FastTextMove();
            game().CheckNextTag();
            ++game().speechNum;
            started = due && !game().talkWindow()->visible;
            if (!started) frames(1);
        }
        ASSERT_TRUE(started) << "animation " << anim << " did not start";
        frames(12);
        EXPECT_FALSE(anyPose()) << "a pose stands beside the animated flower";
        if (anim >= 6) shot("mother-after-anim" + std::to_string(anim));
        ASSERT_TRUE(until([&] { return part()->GetAnimNum() > anim; }))
            << "animation " << anim << " never ended";
        EXPECT_TRUE(anyPose()) << "no pose after the animation";
    }
}

// The answers of the three questions are at least 88 units square and lie
// clear of the talk window, the question tab and the buttons on the four
// screen shapes; the talk window stands above the banner's strip, so they
// are clear of that too.
TEST_F(MotherTest, AnswerAreasAreLargeAndClearOfTheWindowAndTheButtonsOnEveryScreen) {
    constexpr double kSmallest = 88;
    for (const platform::ScreenSize size :
         {platform::ScreenSize{640, 1120}, platform::ScreenSize{750, 1334}, platform::ScreenSize{1170, 2532},
          platform::ScreenSize{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        start(size);
        if (HasFatalFailure()) return;
        for (int quest = 1; quest <= 3; ++quest) {
            SCOPED_TRACE(quest);
            enter(quest);
            if (HasFatalFailure()) return;
            ASSERT_TRUE(readUntil([&] { return puzzleMode(); }));
            const rt::Rect talk = game().talkWindow()->getBounds(&game());
            std::vector<rt::Rect> ui = {game().questTab->getBounds(&game())};
            for (const auto& button : {game().menuButton(), game().hintButton(), game().logButton()})
                if (button && button->visible) ui.push_back(button->getBounds(&game()));
            int areas = 0;
            for (int n = 1; n <= 10; ++n) {
                const auto area = part()->getChildByName("_targetArea" + std::to_string(n));
                if (!area) continue;
                ++areas;
                SCOPED_TRACE(n);
                const rt::Rect r = area->getBounds(&game());
                EXPECT_GE(r.width, kSmallest);
                EXPECT_GE(r.height, kSmallest);
                EXPECT_LE(r.y + r.height, talk.y) << "under the talk window";
                for (const rt::Rect& u : ui) {
                    const bool apart = r.x + r.width <= u.x || u.x + u.width <= r.x ||
                                       r.y + r.height <= u.y || u.y + u.height <= r.y;
                    EXPECT_TRUE(apart) << "under a button or the question tab";
                }
            }
            EXPECT_EQ(areas, quest == 1 ? 4 : 1);
        }
    }
}

} // namespace

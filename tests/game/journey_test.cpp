// The game played as a player plays it, from a new save and by pointer
// events alone: every tap and drag goes to the player at a point found from
// the display objects on the screen, and nothing of the game is called to
// move it on. The title's start leads into stage 1, whose question is
// answered wrong and then right; the end part ends on the result card, whose
// end button leads to the map, where stage 2 opens. The menu's sliders set
// the two volumes, and an application built again on the same storage
// keeps the progress and the volumes.
#include "main_app.hpp"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameDrive.hpp"
#include "GameScene.hpp"
#include "MCScript/SelectFrame.hpp"
#include "MCScript/SoundScroller.hpp"
#include "MCScript/StageName.hpp"
#include "MCScript/StageSelectNode.hpp"
#include "MCScript/TalkWindow.hpp"
#include "Main.hpp"
#include "Pop/ClearPop.hpp"
#include "Pop/MenuPop.hpp"
#include "Pop/QuestSelPop.hpp"
#include "Pop/ResultPop.hpp"
#include "SelectScene.hpp"
#include "TitleScene.hpp"
#include "app.hpp"
#include "button/ButtonBase.hpp"
#include "button/GameDecButton.hpp"
#include "button/StartButton.hpp"
#include "lib/Pro.hpp"
#include "lib/SoundMaster.hpp"
#include "platform/headless/headless.hpp"
#include "quillkit/utility/Device.hpp"
#include "runtime/text.hpp"
#include "stage/StagePart.hpp"
#include "stage/rows/StageRows.hpp"
#include "system/AdManager.hpp"
#include "system/SceneController.hpp"

namespace {

namespace fs = std::filesystem;
using tovemarsh::ButtonBase;
using tovemarsh::GameScene;
using tovemarsh::Main;
using tovemarsh::Pro;
using tovemarsh::SelectScene;
using tovemarsh::StagePart;
using tovemarsh::TitleScene;

// Frames enough for any card, fade or scene change to come and go.
constexpr int kLongWait = 600;

class JourneyTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists("assets/index.json") || !fs::exists("textfile/scenarioData.txt"))
            GTEST_SKIP() << "the assets and the text tables are not built";
        std::string pattern = (fs::temp_directory_path() / "tovemarsh-journey-XXXXXX").string();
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

    // Starts the application on the storage folder, as a phone of 750 x 1334
    // pixels (a screen taller than the design, so that the layout's offsets
    // are in play), and waits for the title.
    void launch() {
        platform::HeadlessOptions o;
        o.screen = platform::ScreenSize{750, 1334};
        o.profile = platform::Profile::Ios;
        o.installDir = root / "install";
        o.storageDir = root / "storage";
        platform = std::make_unique<platform::HeadlessPlatform>(o);
        const rt::DeviceInfo& device = platform->player().ports().device;
        quillkit::Device::setPlatformTexts(device.os, device.manufacturer);
        ASSERT_TRUE(platform->loadAssets());
        platform->startApplication(
            [](rt::Player& p, rt::Library& l) { return std::make_unique<apptest::MainApp>(p, l); });
        ASSERT_TRUE(until([&] {
            return title() && title()->startButton() && title()->startButton()->visible;
        })) << "no title";
        frames(30);
        // The maker's full-screen ad that the title shows at its start, closed
        // as a player would.
        if (auto* ads = tovemarsh::Main::getInstance()->adManager.get(); ads && ads->isShownJishaZengamen())
            ads->closeJishaZengamen();
    }

    Main& main() { return *Main::getInstance(); }
    Pro& pro() { return *main().pro; }
    template <class Scene> Scene* scene() {
        return dynamic_cast<Scene*>(main().sceneController->getStartScene());
    }
    TitleScene* title() { return scene<TitleScene>(); }
    SelectScene* map() { return scene<SelectScene>(); }
    GameScene* game() { return scene<GameScene>(); }
    StagePart* part() { return game() ? dynamic_cast<StagePart*>(game()->stageBase.get()) : nullptr; }
    std::string partClass() { return part() ? std::string(part()->data().className) : ""; }
    std::string state() { return tovemarsh::GameDrive::stateJson(main()); }

    void frames(int n) { platform->runFrames(n); }
    bool until(const std::function<bool()>& done, int limit = kLongWait) {
        for (int i = 0; i < limit && !done(); ++i)
            frames(1);
        return done();
    }

    // Pointer events at design points of the stage.
    rt::Point pixels(rt::Point design) { return platform->player().stageToPixels(design); }
    void tapAt(rt::Point design) {
        platform->player().pointerDown(pixels(design));
        frames(2);
        platform->player().pointerUp(pixels(design));
        frames(6);
    }
    rt::Point centreOf(const rt::DisplayObject& object) {
        const rt::Rect box = object.getBounds(&platform->player().stage());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    void tap(const rt::DisplayObject& object) { tapAt(centreOf(object)); }
    // A button is tapped where it takes the pointer.
    void tap(const ButtonBase& button) {
        ASSERT_TRUE(button.visible && button.hit) << button.name << " cannot be tapped";
        tapAt(centreOf(*button.hit));
    }

    // Taps the talk window on until `stop` holds.
    void readUntil(const std::function<bool()>& stop) {
        for (int guard = 0; guard < 600 && !stop(); ++guard) {
            if (game() && game()->talkWindow()->visible)
                tap(*game()->talkWindow());
            else
                frames(4);
        }
    }
    bool puzzle() { return game() && game()->questFlag; }
    std::string talkLine() { return game()->talkWindow()->talkText()->text(); }

    // Taps a spot of the room and then the decision arrow where it points.
    void answer(rt::Point spot) {
        tapAt(spot);
        auto& arrow = *game()->decButton();
        ASSERT_TRUE(arrow.visible) << "no decision arrow after a tap on the room";
        const auto& hit = arrow.hitArea(arrow.dir());
        ASSERT_TRUE(hit);
        tap(*hit);
    }
    // The part's placed areas of one kind ("_targetArea" or "_talkArea"),
    // numbered from 1, as the display tree holds them.
    std::vector<const rt::DisplayObject*> areas(const std::string& kind) {
        std::vector<const rt::DisplayObject*> found;
        for (int n = 1; n <= 10; ++n)
            if (const rt::DisplayObject* area = named(*part(), kind + std::to_string(n)))
                found.push_back(area);
        return found;
    }
    static const rt::DisplayObject* named(const rt::DisplayObject& node, const std::string& name) {
        if (node.name == name) return &node;
        if (const auto* box = dynamic_cast<const rt::DisplayObjectContainer*>(&node))
            for (const auto& child : box->children())
                if (const rt::DisplayObject* hit = named(*child, name)) return hit;
        return nullptr;
    }
    // A wrong answer: the middle of a talk area outside every target area,
    // or, in a part without characters, a point of the answer layer that
    // lies in no target area.
    rt::Point wrongSpot() {
        const auto targets = areas("_targetArea");
        const auto inTarget = [&](rt::Point p) {
            for (const rt::DisplayObject* target : targets)
                if (target->hitTestPoint(p.x, p.y, true)) return true;
            return false;
        };
        for (const rt::DisplayObject* area : areas("_talkArea"))
            if (const rt::Point p = centreOf(*area); !inTarget(p)) return p;
        const rt::DisplayObject* layer = named(*part(), "_otherArea");
        if (!layer) {
            ADD_FAILURE() << "the part has no answer layer";
            return {};
        }
        const rt::Rect box = layer->getBounds(&platform->player().stage());
        for (double fy = 0.3; fy < 0.8; fy += 0.05)
            for (double fx = 0.1; fx < 0.9; fx += 0.05) {
                const rt::Point p{box.x + box.width * fx, box.y + box.height * fy};
                if (layer->hitTestPoint(p.x, p.y, true) && !inTarget(p)) return p;
            }
        ADD_FAILURE() << "the answer layer has no spot outside the target areas";
        return {};
    }
    // A spot of target area n (from 1) that takes the tap: the area's centre
    // when its drawn shape holds it, else a point of the shape found on a grid.
    rt::Point targetSpot(std::size_t n) {
        const auto targets = areas("_targetArea");
        EXPECT_GE(targets.size(), n);
        if (targets.size() < n) return {};
        const rt::DisplayObject& area = *targets[n - 1];
        const rt::Point c = centreOf(area);
        if (area.hitTestPoint(c.x, c.y, true)) return c;
        const rt::Rect box = area.getBounds(&platform->player().stage());
        for (double fy = 0.1; fy < 1; fy += 0.1)
            for (double fx = 0.1; fx < 1; fx += 0.1) {
                const rt::Point p{box.x + box.width * fx, box.y + box.height * fy};
                if (area.hitTestPoint(p.x, p.y, true)) return p;
            }
        ADD_FAILURE() << "target area " << n << " has no drawn shape";
        return c;
    }

    // From a clear card through its next button, and from the result card
    // through its end button.
    void nextFromClearCard() {
        ASSERT_TRUE(until([&] { return game()->clearPop()->visible; })) << "no clear card";
        ASSERT_TRUE(until([&] { return !game()->clearPop()->IsAnim(); }));
        const auto& next = game()->clearPop()->nextButton();
        ASSERT_TRUE(next);
        tap(*next);
    }
    void endFromResultCard() {
        ASSERT_TRUE(until([&] { return game()->resultPop()->visible && !game()->resultPop()->IsAnim(); }))
            << "no result card";
        const auto& end = game()->resultPop()->endButton();
        ASSERT_TRUE(end);
        tap(*end);
        ASSERT_TRUE(until([&] { return map() != nullptr; })) << "the end button did not lead to the map";
    }

    // The first start of a new save: the title's start leads into stage 1,
    // whose question is answered wrong, then right, and whose end part ends
    // on the result card; its end button leads to the map, where stage 2
    // opens with its unlock animation.
    void playStageOne() {
        ASSERT_TRUE(pro().GetOpeningFlag()) << "not a new save";
        tap(*title()->startButton());
        ASSERT_TRUE(until([&] { return game() && partClass() == "STAGE_OPENING_1"; }))
            << "the first start did not lead into stage 1";
        EXPECT_NE(state().find("\"stage\":1"), std::string::npos) << state();
        ASSERT_TRUE(until([&] { return game()->talkWindow()->visible; }));

        readUntil([&] { return puzzle(); });
        ASSERT_TRUE(puzzle()) << "the conversation did not reach the question";
        answer(wrongSpot());
        if (HasFatalFailure()) return;
        EXPECT_FALSE(puzzle()) << "a wrong answer plays a reaction";
        EXPECT_FALSE(game()->clearPop()->visible);
        ASSERT_TRUE(until([&] { return game()->talkWindow()->visible && !talkLine().empty(); }));
        readUntil([&] { return puzzle(); });
        ASSERT_TRUE(puzzle()) << "the reaction did not lead back to the question";

        answer(targetSpot(1));
        if (HasFatalFailure()) return;
        nextFromClearCard();
        if (HasFatalFailure()) return;
        EXPECT_NE(game()->clearPop()->nameText()->text().find("雨もりのバケツ"), std::string::npos);
        ASSERT_TRUE(until([&] { return partClass() == "STAGE_OPENING_END"; })) << "no epilogue";
        readUntil([&] { return game()->resultPop()->visible; });
        endFromResultCard();
        if (HasFatalFailure()) return;

        EXPECT_EQ(pro().GetStageClear(1), 1);
        EXPECT_EQ(pro().GetStageOpen(2), 1);
        // The unlock animation runs, then stage 2's name plate shows.
        ASSERT_TRUE(until([&] { return map()->stageNameObj[2] && map()->stageNameObj[2]->alpha > 0; }))
            << "stage 2's name plate never showed";
        ASSERT_TRUE(until([&] { return !map()->selObj[2]->GetIsAnim(); }));
        frames(30);
    }

    // From the map, stage 2's first question by a tap on its node and on
    // QUESTION.01; it is answered with its second child, whose clear card
    // names result 2, and the card's way back leads to the map.
    void playStageTwoForResultTwo() {
        const auto& node = map()->selObj[2];
        ASSERT_TRUE(node);
        const rt::Point at = centreOf(*node);
        ASSERT_TRUE(at.y > 0 && at.y < 1120 + 2 * main().adjY) << "stage 2 is off the screen";
        tapAt(at);
        auto& quest = *map()->questSelPop();
        ASSERT_TRUE(until([&] { return quest.visible && !quest.IsAnim(); })) << "no quest select";
        EXPECT_EQ(quest.stageNum, 2);
        EXPECT_NE(state().find("\"_questSelPop\""), std::string::npos) << state();
        tap(*quest.selFrame()->entries()[0]);
        ASSERT_TRUE(until([&] { return game() && partClass() == "STAGE_MOTHER_1"; }))
            << "stage 2 did not start";
        ASSERT_TRUE(until([&] { return game()->talkWindow()->visible; }));
        readUntil([&] { return puzzle(); });
        ASSERT_TRUE(puzzle()) << "the conversation did not reach the question";

        answer(targetSpot(2));
        if (HasFatalFailure()) return;
        ASSERT_TRUE(until([&] { return game()->clearPop()->visible && !game()->clearPop()->IsAnim(); }));
        EXPECT_EQ(pro().GetResultImageNum(), 2);
        EXPECT_NE(game()->clearPop()->nameText()->text().find("二番目の子"), std::string::npos)
            << game()->clearPop()->nameText()->text();
        EXPECT_EQ(pro().GetQuestData(2, Pro::QUEST_1), 1);
        frames(4);
    }

    // Opens the menu by its button and sets both volumes by drags on their
    // bars: a press at one point, a move to the share, and a release there.
    void setVolumesByMenu(double bgmShare, double seShare) {
        ASSERT_TRUE(map()->menuButton());
        tap(*map()->menuButton());
        auto& menu = *map()->menuPop();
        ASSERT_TRUE(until([&] { return menu.visible && !menu.IsAnim(); })) << "the menu did not open";
        EXPECT_NE(state().find("\"_menuPop\""), std::string::npos) << state();
        for (auto [slider, share] :
             {std::pair{menu.bgmScroll(), bgmShare}, std::pair{menu.seScroll(), seShare}}) {
            const rt::Rect bar = slider->scrollBar()->getBounds(&platform->player().stage());
            const double y = bar.y + bar.height / 2;
            rt::Player& player = platform->player();
            player.pointerDown(pixels({bar.x + bar.width * 0.9, y}));
            frames(2);
            player.pointerMove(pixels({bar.x + bar.width * share, y}));
            frames(2);
            player.pointerUp(pixels({bar.x + bar.width * share, y}));
            frames(2);
        }
        tap(*menu.closeButton());
        ASSERT_TRUE(until([&] { return !menu.visible; })) << "the close button did not close the menu";
        EXPECT_EQ(state().find("\"_menuPop\""), std::string::npos) << state();
        frames(4);
    }

    // Destroys the application and builds it again on the same storage.
    void relaunch() {
        platform.reset();
        launch();
    }

    // The saved volumes, as the progress keeps them and the sound manager
    // plays them.
    void expectVolumes(int bgm, int se) {
        EXPECT_EQ(pro().GetBGMData(), bgm);
        EXPECT_EQ(pro().GetSEData(), se);
        EXPECT_NEAR(main().soundMaster->bgmVol(), bgm / 100.0, 0.011);
        EXPECT_NEAR(main().soundMaster->seVol(), se / 100.0, 0.011);
    }

    fs::path root;
    std::unique_ptr<platform::HeadlessPlatform> platform;
};

TEST_F(JourneyTest, StageOneFromANewSaveThenTheVolumesAndTheProgressOutlastARestart) {
    launch();
    if (HasFatalFailure()) return;
    playStageOne();
    if (HasFatalFailure()) return;

    setVolumesByMenu(0.3, 0.6);
    if (HasFatalFailure()) return;
    expectVolumes(30, 60);

    relaunch();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(pro().GetOpeningFlag()) << "the opening is played once";
    EXPECT_EQ(pro().GetStageClear(1), 1);
    EXPECT_EQ(pro().GetQuestData(1, Pro::QUEST_1), 1);
    EXPECT_EQ(pro().GetEndWatch(1), 1);
    EXPECT_EQ(pro().GetStageOpen(2), 1);
    EXPECT_EQ(pro().GetStageClear(2), 0);
    expectVolumes(30, 60);

    // A later start leads to the map, with stage 2 open on it.
    tap(*title()->startButton());
    ASSERT_TRUE(until([&] { return map() != nullptr; })) << "a later start leads to the map";
    frames(40);
    EXPECT_TRUE(map()->stageNameObj[2]->alpha > 0);
    EXPECT_EQ(pro().GetStageOpen(3), 0);
    EXPECT_FALSE(map()->stageNameObj[3]->alpha > 0);
}

TEST_F(JourneyTest, StageTwoOnFromTheMapWithItsSecondResult) {
    if (tovemarsh::rows::mother().empty()) GTEST_SKIP() << "stage 2 has no part rows yet";
    launch();
    if (HasFatalFailure()) return;
    playStageOne();
    if (HasFatalFailure()) return;
    playStageTwoForResultTwo();
    if (HasFatalFailure()) return;

    relaunch();
    if (HasFatalFailure()) return;
    EXPECT_EQ(pro().GetStageClear(1), 1);
    EXPECT_EQ(pro().GetQuestData(2, Pro::QUEST_1), 1) << "stage 2's first question stays cleared";
    EXPECT_EQ(pro().GetQuestData(2, Pro::QUEST_2), 0);
    EXPECT_EQ(pro().GetStageClear(2), 0);
}

} // namespace

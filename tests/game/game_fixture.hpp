// Shared set-up of the game-scene tests: the real application object on the
// virtual clock with the real game scene (recording title and map scenes),
// a small scenario table of one stage "TEST", and a stage part of that stage
// drawn in code: an answer layer over the scene, one target area, two talk
// areas and one animation clip.
#pragma once

#include "main_app.hpp"
#include <memory>
#include <string>

#include "GameScene.hpp"
#include "MCScript/TalkWindow.hpp"
#include "MasterData/ScenarioData.hpp"
#include "button/GameDecButton.hpp"
#include "frame_fixture.hpp"
#include "lib/Pro.hpp"
#include "stage/STAGE_BASE.hpp"

namespace gametest {

using tovemarsh::GameScene;

// Areas of the test part, in scene units.
constexpr rt::Rect kTarget{480, 300, 100, 100};
constexpr rt::Rect kTalk1{60, 300, 100, 100};
constexpr rt::Rect kTalk2{260, 300, 100, 100};
inline rt::Point centre(const rt::Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}
constexpr rt::Point kNowhere{320, 600};

// The scenario of stage 1; rows count from 0, the header.
inline const char* kScenario = "TEST\t+\t+\t+\n"
                               "+\tquestion_1\t+\tQ.だれが 灯りを けした？\n"              // 1
                               "+\t+\tアオ\tこんにちは。きょうは 灯りの はなしを しよう\n" // 2
                               "+\tsmall\tナレーター\tちいさな声\n"                        // 3
                               "+\tquestion_1\t+\tまた ちいさく\n"                         // 4
                               "+\t+\t+\tふつうの声\n"                                     // 5
                               "+\tdelay_24\t+\t+\n"                                       // 6
                               "+\tbig\tアオ\tおおきな声\n"                                // 7
                               "+\tanim_1\t+\t+\n"                                         // 8
                               "+\tdelay_48\tアオ\tアニメのあと\n"                         // 9
                               "+\tend\t+\t+\n"                                            // 10
                               "+\tquestion_1_1_1\t+\t+\n"                                 // 11
                               "+\t+\tキイ\tそこには なにもない\n"                         // 12
                               "+\tend\t+\t+\n"                                            // 13
                               "+\tquestion_1_2_1\t+\t+\n"                                 // 14
                               "+\t+\tアオ\tぼくじゃない\n"                                // 15
                               "+\t+\tアオ\tほんとうに\n"                                  // 16
                               "+\tend\t+\t+\n"                                            // 17
                               "+\tquestion_1_2_2\t+\t+\n"                                 // 18
                               "+\t+\tアオ\tしつこいなあ\n"                                // 19
                               "+\tend\t+\t+\n"                                            // 20
                               "+\tstage_end\t+\t+\n"                                      // 21
                               "+\t+\tアオ\tおしまい\n"                                    // 22
                               "+\tend\t+\t+\n";                                           // 23

// The test part: two named characters' talk areas, a target, one animation.
class TestPart : public tovemarsh::STAGE_BASE {
public:
    using STAGE_BASE::STAGE_BASE;
    static int built;

protected:
    void SetPartData() override {
        ++built;
        SetNames("アオ", "キイ");
        WatchLabel(1, LABEL_ANIM_END, [this] { OnEndFrame(); });
    }
};
inline int TestPart::built = 0;

// The areas of the part, each a clip of its own (a bare shape would pass
// the pointer to its parent), and the part's clip that places them.
inline const std::vector<std::pair<std::string, rt::Rect>>& areas() {
    // The answer layer lies over the areas and takes every press.
    static const std::vector<std::pair<std::string, rt::Rect>> list{{"_targetArea1", kTarget},
                                                                    {"_talkArea1", kTalk1},
                                                                    {"_talkArea2", kTalk2},
                                                                    {"_otherArea", {0, 0, 640, 1120}}};
    return list;
}

inline std::shared_ptr<rt::ClipSymbol> areaSymbol() {
    auto s = std::make_shared<rt::ClipSymbol>();
    s->name = "STAGE_TEST_1";
    const auto place = [&](const std::string& symbol, const std::string& instance, bool playing) {
        rt::Layer layer;
        layer.name = instance;
        rt::Placement p;
        p.symbol = symbol;
        p.instanceName = instance;
        p.playing = playing;
        layer.keys.push_back({1, p, {}});
        s->layers.push_back(layer);
    };
    for (const auto& [name, rect] : areas())
        place("test" + name, name, true);
    place("test_anim", "_anim1", false);
    return s;
}

inline void bindAreas(rt::Library& lib) {
    for (const auto& [name, rect] : areas()) {
        const rt::Rect r = rect;
        lib.bindClass("test" + name, [r](const rt::Library&, std::shared_ptr<const rt::ClipSymbol>) {
            auto clip = std::make_shared<rt::MovieClip>();
            clip->graphics.beginFill(0xffffff, 0);
            clip->graphics.drawRect(r.x, r.y, r.width, r.height);
            clip->graphics.endFill();
            return clip;
        });
    }
}

// An animation: "animStart" on 1, "animEnd" on 8; it rests on frame 10.
inline std::shared_ptr<rt::ClipSymbol> animSymbol() {
    auto s = std::make_shared<rt::ClipSymbol>();
    s->name = "test_anim";
    s->frameCount = 10;
    s->labels = {{1, "animStart"}, {8, "animEnd"}};
    s->actions[10] = {{rt::FrameAction::Kind::Stop, 0, ""}};
    return s;
}

class TestApp : public apptest::MainApp {
public:
    TestApp(rt::Player& player, rt::Library& library)
        : MainApp(player, library,
                  tovemarsh::GameScenes{tovemarsh::sceneClass<frametest::TitleScene>(),
                                        tovemarsh::sceneClass<frametest::MapScene>(),
                                        tovemarsh::sceneClass<GameScene>()}) {}
};

class GameTest : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        write(install / "textfile" / "scenarioData.txt", kScenario);
        TestPart::built = 0;
    }

    // Starts the application at the title and enters the game at a part;
    // with `art`, the game's built asset folder is loaded first, so that the
    // scene's pop-ups have their art.
    void enter(int stage, int quest, bool art = false) {
        platform::HeadlessOptions o;
        o.installDir = install;
        o.storageDir = storage;
        platform = std::make_unique<platform::HeadlessPlatform>(o);
        if (art) {
            ASSERT_TRUE(platform->loadAssets());
        }
        rt::Library& lib = platform->library();
        bindAreas(lib);
        lib.bindClass("test_anim", [](const rt::Library& l, std::shared_ptr<const rt::ClipSymbol>) {
            return std::make_shared<rt::MovieClip>(l, animSymbol());
        });
        // Question 2 has no class.
        for (const char* part : {"STAGE_TEST_1", "STAGE_TEST_END", "STAGE_TEST_AFTER"})
            lib.bindClass(part, [](const rt::Library& l, std::shared_ptr<const rt::ClipSymbol>) {
                return tovemarsh::STAGE_BASE::makePart<TestPart>(l, areaSymbol());
            });
        platform->startApplication(
            [](rt::Player& p, rt::Library& l) { return std::make_unique<TestApp>(p, l); });
        frames(12);
        pro().SetStageNum(stage);
        pro().SetQuestNum(quest);
        ctl().toScene(tovemarsh::sceneClass<GameScene>());
        frames(30);
    }

    tovemarsh::Pro& pro() { return *main().pro; }
    GameScene* game() { return dynamic_cast<GameScene*>(ctl().getStartScene()); }
    tovemarsh::TalkWindow& talk() { return *game()->talkWindow(); }
    std::string shownName() { return talk().nameFrame()->visible ? talk().nameText()->text() : ""; }
    // The speech shown, without the breaks that the typewriter wraps it at.
    std::string shownText() {
        std::string text = talk().talkText()->text();
        std::erase(text, '\n');
        return text;
    }
    const std::string& logText() { return main().scenarioData->GetLogText(); }

    // Taps the talk window until its text is complete, then once more.
    void next() {
        for (int i = 0; i < 100 && !talk().nextFlag; ++i)
            frames(1);
        tapWindow();
    }
    void tapWindow() {
        platform->tap({320, 940});
        frames(1);
    }
    // A stage tap, then a tap on the arrow that it placed.
    void decide(rt::Point at) {
        platform->tap(at);
        frames(1);
        ASSERT_TRUE(game()->decButton()->visible);
        const auto& arrow = *game()->decButton();
        const rt::Rect hit = arrow.hitArea(arrow.dir())->getBounds(&main());
        platform->tap(centre(hit));
        frames(1);
    }
};

} // namespace gametest

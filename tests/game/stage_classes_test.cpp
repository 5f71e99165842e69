// Every stage part class name of the game makes its part, of the class of its
// rule, from a small clip that places just what the part says its art must
// give; each of its animations then plays to a reported end without a step
// that finds nothing. And the clips that carry their own frame scripts rest,
// play, stop and hide as their symbol says.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "stage/StageAnswerParts.hpp"
#include "stage/StageForestParts.hpp"
#include "stage/StagePart.hpp"
#include "stage/StageRuleParts.hpp"
#include "stage/StageSlideParts.hpp"
#include "stage/TimelineClips.hpp"
#include "stage_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using stagetest::StageTest;
using tovemarsh::STAGE_BASE;
using tovemarsh::StagePartData;
using tovemarsh::StageRule;

// The stages in play order: title, questions, and whether an after part follows.
struct Stage {
    const char* title;
    int questions;
    bool after;
};
constexpr Stage kStages[] = {
    {"OPENING", 1, false}, {"MOTHER", 3, true},    {"DEER", 3, true},    {"GARGOYLE", 3, true},
    {"CATS", 3, true},     {"VIOLINIST", 3, true}, {"TWINS", 3, true},   {"GARDEN", 3, true},
    {"HOSPITAL", 3, true}, {"FROG", 3, true},      {"WOMEN", 3, true},   {"MUSEUM", 3, true},
    {"WHALE", 3, true},    {"PIERROT", 3, true},   {"MIMIC", 3, true},   {"MIRROR", 3, true},
    {"HORNWORM", 3, true}, {"CAGE", 3, true},      {"OCTOPUS", 3, true}, {"PINOCCHIO", 3, true},
    {"LEAF", 3, true},     {"GIRL", 3, true},      {"OWL", 3, true},     {"CLEANER", 3, true},
    {"DIARY", 1, true},    {"HEADLESS", 3, true},  {"FOREST", 3, true},  {"ASTRONAUT", 3, true},
    {"BOOK", 3, true},     {"PSYCHE", 1, true},
};

// The parts whose rule is not the base's, by class name.
const std::map<std::string, StageRule> kRules = {
    {"STAGE_ASTRONAUT_3", StageRule::CountedPresses},
    {"STAGE_BOOK_3", StageRule::CountedPresses},
    {"STAGE_GIRL_2", StageRule::CountedPresses},
    {"STAGE_MIMIC_2", StageRule::CountedPresses},
    {"STAGE_MUSEUM_1", StageRule::TapThenReaction},
    {"STAGE_PINOCCHIO_2", StageRule::TalkToAll},
    {"STAGE_GARDEN_1", StageRule::Slide},
    {"STAGE_GARDEN_2", StageRule::Slide},
    {"STAGE_GARDEN_3", StageRule::Slide},
    {"STAGE_DIARY_1", StageRule::Slide},
    {"STAGE_FOREST_1", StageRule::ForestFind},
    {"STAGE_FOREST_2", StageRule::ForestHits},
    {"STAGE_FOREST_3", StageRule::ForestCatch},
};

bool isOfRule(const std::shared_ptr<STAGE_BASE>& part, StageRule rule) {
    switch (rule) {
    case StageRule::CountedPresses:
        return std::dynamic_pointer_cast<tovemarsh::CountedAnswerPart>(part) != nullptr;
    case StageRule::TapThenReaction:
        return std::dynamic_pointer_cast<tovemarsh::TapThenReactionPart>(part) != nullptr;
    case StageRule::TalkToAll:
        return std::dynamic_pointer_cast<tovemarsh::TalkToAllPart>(part) != nullptr;
    case StageRule::Slide:
        return std::dynamic_pointer_cast<tovemarsh::SlidingPart>(part) != nullptr;
    case StageRule::ForestFind:
        return std::dynamic_pointer_cast<tovemarsh::ForestFindPart>(part) != nullptr;
    case StageRule::ForestHits:
        return std::dynamic_pointer_cast<tovemarsh::ForestHitsPart>(part) != nullptr;
    case StageRule::ForestCatch:
        return std::dynamic_pointer_cast<tovemarsh::ForestCatchPart>(part) != nullptr;
    case StageRule::Plain:
        break;
    }
    return typeid(*part) == typeid(tovemarsh::StagePart);
}

// A clip file that places each needed instance: areas as squares, the catch
// game's moves as moves long enough to catch, clips whose labels a part looks
// for as animations (which hold the children that parts reach into), and
// everything else as a character.
std::string partClip(const tovemarsh::StagePartNeeds& needs) {
    std::set<std::string> animated;
    for (const auto& [instance, label] : needs.labels)
        animated.insert(instance);
    std::ostringstream out;
    out << R"({ "name": ")" << needs.clip << R"(", "frames": 1,
      "shapes": { "area": { "rect": [100, 200, 120, 120], "alpha": 0 } }, "layers": [)";
    bool first = true;
    for (const std::string& instance : needs.instances) {
        if (instance.find('.') != std::string::npos) continue; // a child of an animation
        const bool area = instance.starts_with("_targetArea") || instance.starts_with("_talkArea") ||
                          instance == STAGE_BASE::NAME_OTHER_AREA;
        const char* symbol = area                                                               ? "area"
                             : instance.starts_with(tovemarsh::ForestCatchPart::NAME_MOVE_ANIM) ? "move"
                             : animated.count(instance)                                         ? "anim"
                                                                                                : "chara";
        out << (first ? "" : ",") << R"({ "keys": [ { "frame": 1, "symbol": ")" << symbol << R"(", "name": ")"
            << instance << R"(" } ] })";
        first = false;
    }
    out << "] }";
    return out.str();
}

inline const char* kAnimWithChildren = R"({
  "name": "anim", "frames": 10,
  "labels": { "2": "animStart", "4": "animMid", "5": "seStart", "6": "seEnd", "8": "animEnd" },
  "actions": { "1": ["stop"], "10": ["stop"] },
  "layers": [
    { "keys": [ { "frame": 1, "symbol": "chara", "name": "_char" } ] },
    { "keys": [ { "frame": 1, "symbol": "chara", "name": "mc" } ] },
    { "keys": [ { "frame": 1, "symbol": "chara", "name": "animMC" } ] }
  ]
})";

class StageClassesTest : public StageTest {
protected:
    StageClassesTest()
        : artDir(stagetest::makeTempDir("classes"))
        , art(rig.decoders, artDir, 1) {}
    ~StageClassesTest() override {
        std::error_code ec;
        fs::remove_all(artDir, ec);
    }
    void put(const std::string& file, const std::string& text) { std::ofstream(artDir / file) << text; }
    // One clip a part, placing exactly what the part says it needs.
    void buildPartArt() {
        std::ostringstream index;
        index
            << R"({ "version": 1, "clips": { "chara": { "file": "chara.json" }, "anim": { "file": "anim.json" }, "move": { "file": "move.json" })";
        for (const StagePartData& row : tovemarsh::stagePartTable()) {
            const auto needs = tovemarsh::stagePartNeeds(row);
            const std::string file = needs.className + ".json";
            put(file, partClip(needs));
            index << R"(, ")" << row.clip << R"(": { "file": ")" << file << R"(" })";
        }
        index << "} }";
        put("index.json", index.str());
        put("chara.json", stagetest::kChara);
        put("anim.json", kAnimWithChildren);
        put("move.json", R"({ "name": "move", "frames": 62, "labels": { "2": "animStart", "60": "animEnd" },
                              "actions": { "1": ["stop"], "62": ["stop"] } })");
        ASSERT_TRUE(art.load());
        tovemarsh::StagePart::bindAll(art);
    }

    fs::path artDir;
    rt::Library art;
};

TEST_F(StageClassesTest, EveryPartClassMakesItsPartAndPlaysItsAnimations) {
    std::vector<std::string> expected;
    for (const Stage& s : kStages) {
        for (int q = 1; q <= s.questions; ++q)
            expected.push_back("STAGE_" + std::string(s.title) + "_" + std::to_string(q));
        expected.push_back("STAGE_" + std::string(s.title) + "_END");
        if (s.after) expected.push_back("STAGE_" + std::string(s.title) + "_AFTER");
    }
    ASSERT_EQ(expected.size(), 84u + 30u + 29u);
    std::vector<std::string> names;
    for (const StagePartData& row : tovemarsh::stagePartTable())
        names.emplace_back(row.className);
    EXPECT_EQ(names, expected); // every part, once, in play order

    buildPartArt();
    if (HasFatalFailure()) return;

    std::shared_ptr<STAGE_BASE> playing;
    // As the game scene steps a part: an animation row starts its clip
    // before the part's label watch of the same frame.
    bool startNow = false;
    const auto step = rig.stage().on(rt::EventType::EnterFrame, [&playing, &startNow](rt::Event&) {
        if (!playing) return;
        if (startNow) playing->StartAnimation();
        startNow = false;
        playing->play_loop();
    });
    for (const std::string& name : expected) {
        SCOPED_TRACE(name);
        log.clear();
        auto part = STAGE_BASE::createPart(art, "stage." + name);
        ASSERT_TRUE(part);
        const auto rule = kRules.find(name);
        EXPECT_TRUE(isOfRule(part, rule == kRules.end() ? StageRule::Plain : rule->second));
        rig.stage().addChild(part);
        playing = part;
        // The dialogue starts the animations in number order.
        int played = 0;
        while (part->IsPlayableAnim(part->GetAnimNum()) && played < STAGE_BASE::ANIM_MAX) {
            const int anim = part->GetAnimNum();
            startNow = true;
            for (int f = 0; f < stagetest::ANIM_STOP_FRAME + 1 && !part->animEndFlag; ++f)
                rig.frames(1);
            EXPECT_TRUE(part->animEndFlag) << "animation " << anim << " never ends";
            EXPECT_EQ(part->GetAnimNum(), anim + 1);
            part->animEndFlag = false;
            ++played;
        }
        for (const std::string& line : log)
            ADD_FAILURE() << line;
        playing.reset();
        clicks.removeEventListenerAll(part.get());
        rig.stage().removeChild(part);
    }
}

// Steps that reach into an animation clip's children: a slot takes a child
// (MIMIC 3), a child plays before its clip is started (MIRROR's after part),
// and a prop follows a child's alpha (WHALE 2).
TEST_F(StageClassesTest, StepsReachIntoTheChildrenOfAnAnimation) {
    buildPartArt();
    if (HasFatalFailure()) return;
    std::shared_ptr<STAGE_BASE> playing;
    // As the game scene steps a part: an animation row starts its clip
    // before the part's label watch of the same frame.
    bool startNow = false;
    const auto step = rig.stage().on(rt::EventType::EnterFrame, [&playing, &startNow](rt::Event&) {
        if (!playing) return;
        if (startNow) playing->StartAnimation();
        startNow = false;
        playing->play_loop();
    });
    const auto make = [&](const char* name) {
        auto part = STAGE_BASE::createPart(art, name);
        if (part) rig.stage().addChild(part);
        playing = part;
        return part;
    };
    const auto play = [&](const std::shared_ptr<STAGE_BASE>& part) {
        startNow = true;
        for (int f = 0; f < stagetest::ANIM_STOP_FRAME + 1 && !part->animEndFlag; ++f)
            rig.frames(1);
        part->animEndFlag = false;
    };
    const auto childOf = [](const std::shared_ptr<STAGE_BASE>& part, const char* anim, const char* child) {
        return part->child<rt::MovieClip>(anim)->child<rt::MovieClip>(child);
    };

    auto mimic = make("STAGE_MIMIC_3");
    ASSERT_TRUE(mimic);
    play(mimic);
    mimic->SetCharName("ミミック"); // lights the child now in slot 2
    EXPECT_EQ(childOf(mimic, "_anim1", "_char")->colorTransform.redOffset, 255 * STAGE_BASE::MEIDO_LIT);
    rig.stage().removeChild(mimic);

    auto mirror = make("STAGE_MIRROR_AFTER");
    ASSERT_TRUE(mirror);
    EXPECT_FALSE(mirror->getChildByName("_anim3")->visible);
    play(mirror);
    play(mirror);
    EXPECT_TRUE(mirror->getChildByName("_anim3")->visible);
    EXPECT_EQ(mirror->child<rt::MovieClip>("_anim3")->currentFrame(), 1); // the clip still rests
    EXPECT_TRUE(childOf(mirror, "_anim3", "animMC")->isPlaying());
    rig.stage().removeChild(mirror);

    auto whale = make("STAGE_WHALE_2");
    ASSERT_TRUE(whale);
    const auto light = childOf(whale, "_anim1", "mc");
    light->alpha = 0.3;
    rig.frames(1);
    EXPECT_EQ(whale->getChildByName("mc_1")->alpha, 1); // not before the animation starts
    play(whale);
    light->alpha = 0.4;
    rig.frames(1);
    EXPECT_EQ(whale->getChildByName("mc_1")->alpha, 0.4); // and still after it has ended
    playing.reset();
    rig.stage().removeChild(whale);
}

// --- clips with frame scripts ----------------------------------------------------

TEST_F(StageClassesTest, ScriptedClipsRestPlayStopAndHideAsTheirSymbolSays) {
    struct Case {
        const char* symbol;
        int frames;
        bool visibleAtRest;
        bool visiblePlaying; // on the frame after "animStart"
        bool visibleStopped;
    };
    const Case cases[] = {
        {"鳥移動anim_378", 23, true, true, false},
        {"女出現アニメーション_358", 17, false, true, false},
        {"チケット変化anim_581", 45, true, true, false},
        {"振り返りanim_659", 41, true, true, false},
        {"Afterアニメーション１_684", 25, true, true, true},
        {"眠い草anim_848", 12, true, true, true},
    };
    std::ostringstream index, holder;
    index
        << R"({ "version": 1, "clips": { "chara": { "file": "chara.json" }, "holder": { "file": "holder.json" })";
    holder << R"({ "name": "holder", "frames": 1, "layers": [)";
    int n = 0;
    const auto addClip = [&](const std::string& symbol, int frames, const std::string& labels) {
        const std::string file = "clip" + std::to_string(n) + ".json";
        put(file, R"({ "name": ")" + symbol + R"(", "frames": )" + std::to_string(frames) + labels +
                      R"(, "layers": [ { "keys": [ { "frame": 1, "symbol": "chara" } ] },
                          { "keys": [ { "frame": 1, "symbol": "chara", "name": "tawasi1" } ] } ] })");
        index << R"(, ")" << symbol << R"(": { "file": ")" << file << R"(" })";
        holder << (n ? "," : "") << R"({ "keys": [ { "frame": 1, "symbol": ")" << symbol << R"(", "name": "c)"
               << n << R"(" } ] })";
        ++n;
    };
    for (const Case& c : cases)
        addClip(c.symbol, c.frames,
                R"(, "labels": { "2": "animStart", ")" + std::to_string(c.frames - 2) + R"(": "animEnd" })");
    addClip("レクタン_600x50_5", 3, "");
    addClip("位置合わせ用ダミー完成_8", 3, "");
    index << "} }";
    holder << "] }";
    put("index.json", index.str());
    put("holder.json", holder.str());
    put("chara.json", stagetest::kChara);
    ASSERT_TRUE(art.load());
    tovemarsh::bindTimelineClips(art);
    auto scene = art.createClip("holder");
    ASSERT_TRUE(scene);
    rig.stage().addChild(scene);
    rig.frames(1);

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.symbol);
        auto clip = scene->child<rt::MovieClip>("c" + std::to_string(i));
        ASSERT_TRUE(std::dynamic_pointer_cast<tovemarsh::TimelineClip>(clip));
        rig.frames(3);
        EXPECT_EQ(clip->currentFrame(), 1);
        EXPECT_EQ(clip->visible, c.visibleAtRest);
        clip->gotoAndPlay(std::string(STAGE_BASE::LABEL_ANIM_START));
        rig.frames(1);
        EXPECT_EQ(clip->visible, c.visiblePlaying);
        bool sawEnd = false;
        for (int f = 0; f < c.frames; ++f) {
            sawEnd = sawEnd || clip->currentFrameLabel() == STAGE_BASE::LABEL_ANIM_END;
            if (c.frames == 12 && clip->currentFrame() == 7) {
                ASSERT_GT(clip->numChildren(), 0u);
                EXPECT_DOUBLE_EQ(clip->getChildAt(0)->scaleY, 0.96);
            }
            rig.frames(1);
        }
        EXPECT_TRUE(sawEnd);
        EXPECT_EQ(clip->currentFrame(), c.frames);
        EXPECT_FALSE(clip->isPlaying());
        EXPECT_EQ(clip->visible, c.visibleStopped);
        if (c.frames == 25) {
            EXPECT_FALSE(clip->getChildByName("tawasi1")->visible);
        }
        if (c.frames == 12) {
            EXPECT_DOUBLE_EQ(clip->getChildAt(0)->scaleY, 1);
            EXPECT_DOUBLE_EQ(clip->getChildAt(0)->y, tovemarsh::TimelineClip::SQUASH_CHILD_Y);
        }
    }
    // The placeholders are out of view, and the second out of the tree.
    const auto rect = scene->getChildByName("c" + std::to_string(std::size(cases)));
    ASSERT_TRUE(rect);
    EXPECT_FALSE(rect->visible);
    EXPECT_FALSE(scene->getChildByName("c" + std::to_string(std::size(cases) + 1)));
    rig.stage().removeChild(scene);
}

} // namespace

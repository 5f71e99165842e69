// The part played from a row of data, on the stage tests' clip: the names
// and set-up steps a row gives, in their order; the result number of parts
// judged per area; the label watch with its implicit and explicit ends, and
// once in every frame step that shows its label; a sound repeated every so
// many frame steps; music fades; clips the row does not watch, and steps
// that name nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "stage/StagePart.hpp"
#include "stage_fixture.hpp"

namespace {

using stagetest::StageTest;
using tovemarsh::STAGE_BASE;
using tovemarsh::StagePart;
using tovemarsh::StagePartData;
namespace step = tovemarsh::step;

class Part : public StagePart {
public:
    using STAGE_BASE::charArray;
    using STAGE_BASE::FindChild;
    using STAGE_BASE::FindClip;
    using STAGE_BASE::nameArray;
    using STAGE_BASE::resImageChangeFlag;
    using StagePart::StagePart;
};

class StagePartTest : public StageTest {
protected:
    // The row must outlive the part, which plays it by reference.
    std::shared_ptr<Part> make(const StagePartData& row) {
        auto part = STAGE_BASE::makePart<Part>(library, library.clipSymbol("STAGE_TEST_1"), row);
        if (part) {
            rig.stage().addChild(part);
            mine.push_back(part);
        }
        return part;
    }
    ~StagePartTest() override {
        for (const auto& p : mine) {
            clicks.removeEventListenerAll(p.get());
            if (p->parent()) p->parent()->removeChild(p);
        }
    }
    // The game scene's frame step as the part sees it: a clip started when
    // asked, the end read and cleared, then the label watch.
    void drive(const std::shared_ptr<Part>& p) {
        scene = rig.stage().on(rt::EventType::EnterFrame, [this, p](rt::Event&) {
            if (startNow) {
                startNow = false;
                p->StartAnimation();
            }
            if (p->animEndFlag) {
                p->animEndFlag = false;
                ++ends;
            }
            p->play_loop();
        });
    }
    void runToEnd(const std::shared_ptr<Part>& p) {
        for (int n = 0; n < 20 && !p->animEndFlag; ++n)
            rig.frames(1);
    }
    bool shown(const std::shared_ptr<Part>& p, const char* name) { return p->FindChild(name)->visible; }

    bool startNow = false;
    int ends = 0;
    // The sound calls of the parts, as "call name" or "call name ms".
    struct Sounds : STAGE_BASE::PartSounds {
        void playSE(const std::string& n) override { calls.push_back("playSE " + n); }
        void stopSE(const std::string& n) override { calls.push_back("stopSE " + n); }
        void playBGM(const std::string& n) override { calls.push_back("playBGM " + n); }
        void playFadeBGM(const std::string& n, double ms) override {
            calls.push_back("playFadeBGM " + n + " " + std::to_string(static_cast<int>(ms)));
        }
        void stopFadeBGM(double ms) override {
            calls.push_back("stopFadeBGM " + std::to_string(static_cast<int>(ms)));
        }
        std::vector<std::string> calls;
    } sounds;
    void listen() {
        auto links = STAGE_BASE::currentLinks();
        links.sounds = &sounds;
        STAGE_BASE::useLinks(links);
    }
    rt::Subscription scene;
    std::vector<std::shared_ptr<Part>> mine;
};

TEST_F(StagePartTest, TheRowNamesItsSlots) {
    using Names = std::vector<std::optional<std::string>>;
    struct Case {
        const char* what;
        StagePartData row;
        Names expected; // slots 1 to 5
    };
    const Case cases[] = {
        {"slot by slot",
         {.className = "STAGE_TEST_1", .clip = "", .names = {{1, "主人公"}, {2, "くま"}}},
         {"主人公", "くま", std::nullopt, std::nullopt, std::nullopt}},
        {"all at once",
         {.className = "STAGE_TEST_1",
          .clip = "",
          .names = {{1, "主人公"}, {2, "くじら"}},
          .namesForAll = true},
         {"主人公", "くじら", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto part = make(c.row);
        ASSERT_TRUE(part);
        EXPECT_EQ(Names(part->nameArray.begin() + 1, part->nameArray.end()), c.expected);
    }
}

// The slot steps run while the slots are collected, before the part's own
// set-up: a clip put into slot 5 there and hidden by the set-up stays hidden.
TEST_F(StagePartTest, TheSetUpStepsRunInTheirOrder) {
    const StagePartData row{.className = "STAGE_TEST_1",
                            .clip = "",
                            .names = {{1, "主人公"}},
                            .slotSteps = {step::toSlotShown(5, "mc_1")},
                            .setUp = {step::hide("mc_1"), step::toSlot(3, "robo_2"), step::hideSlot(4)}};
    auto part = make(row);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->charArray[5], part->FindChild("mc_1"));
    EXPECT_FALSE(shown(part, "mc_1"));
    EXPECT_EQ(part->charArray[3], part->FindChild("robo_2"));
    EXPECT_TRUE(shown(part, "robo_2")); // put into a slot, left as it was
    EXPECT_FALSE(shown(part, "robo_4"));
    EXPECT_EQ(part->charArray[1], part->FindChild("robo_1"));
}

TEST_F(StagePartTest, APartJudgedPerAreaReportsTheAreasNumber) {
    struct Case {
        bool perArea;
        int result;
    };
    for (const Case c : {Case{false, 1}, Case{true, 3}}) {
        SCOPED_TRACE(c.perArea ? "per area" : "plain");
        const StagePartData row{.className = "STAGE_TEST_1", .clip = "", .perArea = c.perArea};
        auto part = make(row);
        ASSERT_TRUE(part);
        EXPECT_EQ(part->resImageChangeFlag, c.perArea);
        tap({300, 260}); // area 3 only
        EXPECT_TRUE(part->GetClearFlag());
        EXPECT_EQ(pro.GetResultImageNum(), c.result);
        clicks.removeEventListenerAll(part.get());
    }
}

TEST_F(StagePartTest, TheLabelsOfAClipChangeTheSceneAndItsEndIsReportedOnce) {
    const StagePartData row{
        .className = "STAGE_TEST_1",
        .clip = "",
        .names = {{1, "主人公"}, {2, "くま"}},
        .setUp = {step::hide("mc_1")},
        .watches = {{1, STAGE_BASE::LABEL_ANIM_START, {step::hideSlot(2)}},
                    {1, STAGE_BASE::LABEL_ANIM_MID, {step::toSlotShown(2, "mc_1")}},
                    {1, STAGE_BASE::LABEL_SE_START, {step::hideAnim(3)}},
                    {1, STAGE_BASE::LABEL_ANIM_END, {step::show("robo_2")}}},
    };
    auto part = make(row);
    ASSERT_TRUE(part);
    drive(part);
    rig.frames(1);
    EXPECT_TRUE(part->IsPlayableAnim(1));
    EXPECT_FALSE(part->IsPlayableAnim(3)); // placed, but not watched

    startNow = true;
    rig.frames(1);
    EXPECT_FALSE(shown(part, "robo_2"));
    runToEnd(part);
    EXPECT_EQ(part->charArray[2], part->FindChild("mc_1"));
    EXPECT_TRUE(shown(part, "mc_1"));
    EXPECT_TRUE(shown(part, "robo_2"));
    EXPECT_FALSE(shown(part, "_anim3"));
    EXPECT_EQ(part->GetAnimNum(), 2);
    rig.frames(stagetest::ANIM_STOP_FRAME);
    EXPECT_EQ(ends, 1);
}

// An end written among the steps ends the animation there, and only there.
TEST_F(StagePartTest, AnEndWrittenInTheStepsIsNotRepeated) {
    const StagePartData row{.className = "STAGE_TEST_1",
                            .clip = "",
                            .watches = {{1, STAGE_BASE::LABEL_ANIM_END, {step::end(), step::hide("mc_1")}}}};
    auto part = make(row);
    ASSERT_TRUE(part);
    drive(part);
    rig.frames(1);
    startNow = true;
    rig.frames(1);
    runToEnd(part);
    EXPECT_EQ(part->GetAnimNum(), 2);
    EXPECT_FALSE(shown(part, "mc_1"));
    rig.frames(stagetest::ANIM_STOP_FRAME);
    EXPECT_EQ(ends, 1);
}

// A row without an "animEnd" watch for a clip could never report its end:
// its animation row is passed over, and the clip stays at rest.
TEST_F(StagePartTest, AClipTheRowDoesNotFollowToItsEndIsPassedOver) {
    const StagePartData row{.className = "STAGE_TEST_1",
                            .clip = "",
                            .watches = {{1, STAGE_BASE::LABEL_ANIM_START, {step::hide("mc_1")}}}};
    auto part = make(row);
    ASSERT_TRUE(part);
    rig.frames(1);
    const int rest = part->FindClip("_anim1")->currentFrame();
    part->StartAnimation();
    EXPECT_TRUE(part->animEndFlag);
    EXPECT_EQ(part->GetAnimNum(), 2);
    rig.frames(3);
    EXPECT_EQ(part->FindClip("_anim1")->currentFrame(), rest);
    EXPECT_TRUE(shown(part, "mc_1"));
    EXPECT_TRUE(logged("passed over"));
}

TEST_F(StagePartTest, AStepNamingAClipThePartDoesNotPlaceIsLoggedAndSkipped) {
    const StagePartData row{
        .className = "STAGE_TEST_1",
        .clip = "",
        .setUp = {step::hide("robo_9"), step::toSlotShown(2, "robo_9"), step::hide("mc_1")}};
    auto part = make(row);
    ASSERT_TRUE(part);
    EXPECT_FALSE(shown(part, "mc_1"));
    EXPECT_EQ(part->charArray[2], part->FindChild("robo_2")); // the slot keeps its clip
    EXPECT_TRUE(logged("robo_9"));
}

// A watch runs in every frame step in which its clip shows the label, here
// while the clip stands on it, and in no other.
TEST_F(StagePartTest, AWatchRunsOncePerFrameStepItsLabelShows) {
    listen();
    const StagePartData row{.className = "STAGE_TEST_1",
                            .clip = "",
                            .watches = {{1, STAGE_BASE::LABEL_ANIM_MID, {step::playSE("SE_X")}}}};
    auto part = make(row);
    ASSERT_TRUE(part);
    drive(part);
    const auto clip = part->FindClip("_anim1");
    clip->gotoAndPlay(std::string(STAGE_BASE::LABEL_ANIM_START));
    rig.frames(stagetest::ANIM_STOP_FRAME);
    EXPECT_EQ(sounds.calls.size(), 1u);
    clip->gotoAndStop(std::string(STAGE_BASE::LABEL_ANIM_MID));
    rig.frames(3);
    EXPECT_EQ(sounds.calls.size(), 4u);
    clip->gotoAndStop(1);
    rig.frames(3);
    EXPECT_EQ(sounds.calls.size(), 4u);
}

// The cutting sound: first in the step after the label that starts it, then
// every 120 steps; a sound due in the step that ends it still plays.
TEST_F(StagePartTest, ARepeatedSoundPlaysEveryNFrameStepsUntilItsEnd) {
    listen();
    const StagePartData row{.className = "STAGE_TEST_1",
                            .clip = "",
                            .watches = {{1, STAGE_BASE::LABEL_ANIM_START, {step::repeatSE("SE_CUT", 120)}},
                                        {1, STAGE_BASE::LABEL_ANIM_MID, {step::stopRepeatSE("SE_CUT")}},
                                        {1, STAGE_BASE::LABEL_ANIM_END}}};
    auto part = make(row);
    ASSERT_TRUE(part);
    const auto clip = part->FindClip("_anim1");
    int frame = 0;
    std::vector<int> plays;
    scene = rig.stage().on(rt::EventType::EnterFrame, [&](rt::Event&) {
        ++frame;
        if (frame == 1) part->StartAnimation();
        if (frame == 2) clip->gotoAndStop(3); // held between its labels
        if (frame == 362) clip->gotoAndStop(std::string(STAGE_BASE::LABEL_ANIM_MID));
        const auto before = sounds.calls.size();
        part->play_loop();
        if (sounds.calls.size() > before) plays.push_back(frame);
    });
    rig.frames(600);
    EXPECT_EQ(plays, (std::vector<int>{2, 122, 242, 362}));
    for (const auto& call : sounds.calls)
        EXPECT_EQ(call, "playSE SE_CUT");
}

// The wind rises at one label, the storm replaces it at the next clip's,
// and falls away at that clip's middle: each call once, in that order.
TEST_F(StagePartTest, MusicFadesAtTheirLabels) {
    listen();
    const StagePartData row{.className = "STAGE_TEST_1",
                            .clip = "",
                            .watches = {{1, STAGE_BASE::LABEL_ANIM_START, {step::fadeBGM("SE_WIND")}},
                                        {1, STAGE_BASE::LABEL_ANIM_END},
                                        {3, STAGE_BASE::LABEL_ANIM_START, {step::fadeBGM("SE_STORM", 1000)}},
                                        {3, STAGE_BASE::LABEL_ANIM_MID, {step::stopFadeBGM(3000)}},
                                        {3, STAGE_BASE::LABEL_ANIM_END}}};
    auto part = make(row);
    ASSERT_TRUE(part);
    drive(part);
    for (int anim = 1; anim <= 3; ++anim) {
        startNow = true;
        rig.frames(1);
        runToEnd(part);
        rig.frames(stagetest::ANIM_STOP_FRAME);
    }
    EXPECT_EQ(sounds.calls, (std::vector<std::string>{"playFadeBGM SE_WIND 1000", "playFadeBGM SE_STORM 1000",
                                                      "stopFadeBGM 3000"}));
}

// Steps that place clips: the part itself, a placed clip, and the clip a
// slot holds, by position, turn and mirror.
TEST_F(StagePartTest, PlacingStepsMoveTurnAndMirrorWhatTheyName) {
    const StagePartData row{.className = "STAGE_TEST_1",
                            .clip = "",
                            .setUp = {step::partX(640), step::clipX("mc_1", -190), step::clipY("mc_1", 30),
                                      step::slotRotation(1, 90), step::slotY(1, 50), step::slotX(2, -240),
                                      step::slotScaleX(2, -1)}};
    auto part = make(row);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->x, 640);
    const auto& mc = *part->FindChild("mc_1");
    EXPECT_EQ(mc.x, -190);
    EXPECT_EQ(mc.y, 30);
    const auto& hero = *part->charArray[1];
    EXPECT_EQ(hero.rotation, 90);
    EXPECT_EQ(hero.y, 50);
    EXPECT_EQ(hero.x, 100); // as placed
    const auto& other = *part->charArray[2];
    EXPECT_EQ(other.x, -240);
    EXPECT_EQ(other.scaleX, -1);
}

} // namespace

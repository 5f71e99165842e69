// Speaker lighting and the animation sequence of the stage base: who is lit
// and who talks row by row, puzzle mode, clip swaps, an animation followed
// label by label from the game scene's frame step, and animation rows that
// have no clip to play.
#include <cmath>

#include "stage_fixture.hpp"

namespace stagetest {
namespace {

constexpr const char* HERO = "主人公";
constexpr const char* GIRL = "女の子";
constexpr const char* DOG = "犬";

enum class Light { Untouched, Lit, Dim, Other };

Light lightOf(const rt::DisplayObject& o) {
    const rt::ColorTransform& c = o.colorTransform;
    if (c.isIdentity()) return Light::Untouched;
    const bool mul = std::abs(c.redMultiplier - 0.9) < 1e-9 && c.greenMultiplier == c.redMultiplier &&
                     c.blueMultiplier == c.redMultiplier;
    if (mul && std::abs(c.redOffset - 25.5) < 1e-9 && c.greenOffset == c.redOffset &&
        c.blueOffset == c.redOffset)
        return Light::Lit;
    if (mul && c.redOffset == 0 && c.greenOffset == 0 && c.blueOffset == 0) return Light::Dim;
    return Light::Other;
}

void nameSlots(TestPart& p) {
    p.nameArray[1] = HERO;
    p.nameArray[2] = GIRL;
    p.nameArray[4] = DOG;
}

class SpeakerTest : public StageTest {
protected:
    void SetUp() override {
        part = make(nameSlots);
        ASSERT_TRUE(part);
        rig.frames(1); // the clips settle on their resting frames
    }
    rt::MovieClip& chara(int slot) {
        return *std::dynamic_pointer_cast<rt::MovieClip>(part->charArray[slot]);
    }
    std::vector<Light> lights() { return {lightOf(chara(1)), lightOf(chara(2)), lightOf(chara(4))}; }
    std::shared_ptr<TestPart> part;
};

using Lights = std::vector<Light>;
constexpr Light L = Light::Lit, D = Light::Dim;

TEST_F(SpeakerTest, ARunOfRowsRestartsTheTalkAtEveryOtherRow) {
    std::vector<bool> restarted;
    for (int row = 1; row <= 5; ++row) {
        rig.frames(2); // the talk moves on from its first frame
        part->SetCharName(HERO);
        restarted.push_back(chara(1).currentFrame() == CHARA_TALK_FRAME);
        EXPECT_EQ(lights(), (Lights{L, D, D})) << "row " << row;
    }
    EXPECT_EQ(restarted, (std::vector<bool>{true, false, true, false, true}));
}

TEST_F(SpeakerTest, NarrationAndStrangersDimEveryoneAndEndTheTalk) {
    part->SetCharName(HERO);
    part->SetCharName("");
    EXPECT_EQ(chara(1).currentFrame(), CHARA_REST_FRAME);
    EXPECT_EQ(lights(), (Lights{D, D, D}));
    part->SetCharName(HERO);
    EXPECT_EQ(chara(1).currentFrame(), CHARA_TALK_FRAME);
    EXPECT_EQ(lights(), (Lights{L, D, D}));

    // A speaker no slot holds lights nobody.
    part->SetCharName("くじら");
    EXPECT_EQ(chara(1).currentFrame(), CHARA_REST_FRAME);
    EXPECT_EQ(lights(), (Lights{D, D, D}));
}

TEST_F(SpeakerTest, SlotsOfOneNameTalkTogetherAndOnlyNamedSlotsMatchTheNarrator) {
    part->nameArray[4] = GIRL;
    part->SetCharName(GIRL);
    EXPECT_EQ(lights(), (Lights{D, L, L}));
    EXPECT_EQ(chara(2).currentFrame(), CHARA_TALK_FRAME);
    EXPECT_EQ(chara(4).currentFrame(), CHARA_TALK_FRAME);

    // A slot named "" lights with the narrator; a slot never named does not.
    part->nameArray[1] = "";
    part->nameArray[4] = std::nullopt;
    part->SetCharName("");
    EXPECT_EQ(lights(), (Lights{L, D, D}));
}

TEST_F(SpeakerTest, SetNamesNamesTheRestEmpty) {
    part->SetNames(HERO, "くじら");
    EXPECT_EQ(part->nameArray[2], "くじら");
    for (int n = 3; n <= 5; ++n)
        EXPECT_EQ(part->nameArray[n], "") << n;
    part->SetCharName(HERO);
    part->SetCharName("");
    EXPECT_EQ(lights(), (Lights{D, D, L})); // slot 4 now holds ""
}

TEST_F(SpeakerTest, LightingKeepsOpacityAndReachesHiddenClips) {
    chara(2).colorTransform.alphaMultiplier = 0.5;
    chara(4).visible = false;
    part->nameArray[4] = HERO;
    part->SetCharName(HERO);
    part->SetAllMeido();
    part->SetAllMeido(); // a second call does not add up
    EXPECT_EQ(lights(), (Lights{L, L, L}));
    EXPECT_DOUBLE_EQ(chara(2).colorTransform.alphaMultiplier, 0.5);
    EXPECT_EQ(chara(4).currentFrame(), CHARA_TALK_FRAME);
    rig.frames(1);
    EXPECT_EQ(chara(4).currentFrame(), CHARA_TALK_FRAME + 1);
}

// The game scene begins puzzle mode with SetAllMeido, SetActinoMode and
// SetCharName(""): the characters stay lit until someone speaks again.
TEST_F(SpeakerTest, PuzzleModeShowsEveryoneLit) {
    for (bool speakerActive : {true, false}) {
        part->SetCharName(speakerActive ? std::string(GIRL) : std::string());
        part->SetAllMeido();
        part->SetActinoMode();
        part->SetCharName("");
        EXPECT_EQ(lights(), (Lights{L, L, L})) << speakerActive;
        part->SetCharName(""); // after the "end" row
        EXPECT_EQ(lights(), (Lights{L, L, L})) << speakerActive;
        if (speakerActive) {
            EXPECT_EQ(chara(2).currentFrame(), CHARA_REST_FRAME);
        }

        // The wrong-answer block's first speaker lights as in any dialogue.
        part->SetCharName(DOG);
        EXPECT_EQ(lights(), (Lights{D, D, L})) << speakerActive;
        part->SetCharName("");
        EXPECT_EQ(lights(), (Lights{D, D, D})) << speakerActive;
    }
}

TEST_F(SpeakerTest, ASwappedClipKeepsItsColourUntilItsSlotIsLitAgain) {
    auto pose = part->clip("mc_1");
    pose->visible = false;
    part->SetCharName(GIRL);
    auto before = part->charArray[2];
    part->ChangeCharMC(2, pose);
    EXPECT_EQ(part->charArray[2], pose);
    EXPECT_TRUE(pose->visible);
    EXPECT_TRUE(before->visible); // the old pose is the part's to hide
    EXPECT_EQ(lightOf(*pose), Light::Untouched);
    part->SetCharName(HERO);
    EXPECT_EQ(lightOf(*pose), Light::Dim);
}

// The game scene's frame step as far as the part sees it: start a clip when
// a row asks for one, read and clear `animEndFlag`, then `play_loop`.
class AnimationTest : public StageTest {
protected:
    void drive(const std::shared_ptr<TestPart>& p) {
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
    bool startNow = false;
    int ends = 0;
    rt::Subscription scene;
};

TEST_F(AnimationTest, AClipIsFollowedLabelByLabelToItsEnd) {
    std::vector<std::string> seen;
    std::shared_ptr<rt::MovieClip> girlDuringAnim;
    auto part = make([&seen](TestPart& p) {
        nameSlots(p);
        p.clip("mc_1")->visible = false;
        for (const char* label : {STAGE_BASE::LABEL_ANIM_START, STAGE_BASE::LABEL_ANIM_MID,
                                  STAGE_BASE::LABEL_SE_START, STAGE_BASE::LABEL_SE_END})
            p.WatchLabel(1, label, [&seen, label] { seen.push_back(label); });
        p.WatchLabel(1, STAGE_BASE::LABEL_ANIM_START, [&p] { p.charArray[2]->visible = false; });
        p.WatchLabel(1, STAGE_BASE::LABEL_ANIM_END, [&p, &seen] {
            seen.push_back(STAGE_BASE::LABEL_ANIM_END);
            p.ChangeCharMC(2, p.clip("mc_1"));
            p.OnEndFrame();
        });
    });
    drive(part);
    rig.frames(1);
    part->SetCharName(HERO);

    startNow = true;
    rig.frames(1); // started in the scene's step: its "animStart" is seen at once
    EXPECT_EQ(seen, (std::vector<std::string>{"animStart"}));
    EXPECT_FALSE(part->FindChild("robo_2")->visible);
    EXPECT_EQ(part->activeName, ""); // the speaker's talk ended with the start
    EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(part->charArray[1])->currentFrame(), CHARA_REST_FRAME);

    int framesToEnd = 0;
    while (!part->animEndFlag && framesToEnd < 20) {
        rig.frames(1);
        ++framesToEnd;
    }
    EXPECT_EQ(framesToEnd, ANIM_END_FRAME - ANIM_START_FRAME);
    EXPECT_EQ(seen, (std::vector<std::string>{"animStart", "animMid", "seStart", "seEnd", "animEnd"}));
    EXPECT_EQ(part->GetAnimNum(), 2);
    EXPECT_EQ(part->charArray[2], part->FindChild("mc_1"));
    EXPECT_TRUE(part->FindChild("mc_1")->visible);

    // The scene sees the end once, in its next step; the clip comes to rest.
    rig.frames(ANIM_STOP_FRAME);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(part->clip("_anim1")->currentFrame(), ANIM_STOP_FRAME);

    // A narrator row right after the end changes nothing; the next speaker
    // lights every slot afresh, the swapped-in pose among them.
    part->SetCharName("");
    EXPECT_EQ(lightOf(*part->FindChild("mc_1")), Light::Untouched);
    part->SetCharName(HERO);
    EXPECT_EQ(lightOf(*part->FindChild("mc_1")), Light::Dim);
}

// A row whose clip cannot play is logged and passed over: the end is
// reported at once and the next row's clip is the next number.
TEST_F(AnimationTest, ARowWithoutAPlayableClipIsPassedOver) {
    struct Case {
        const char* what;
        int anim;
        bool watchesFirstOnly; // the part watches anim 1 alone
        bool passed;
    } cases[] = {
        {"a clip without labels", 2, false, true},
        {"an empty slot", 4, false, true},
        {"a clip the part does not watch", 3, true, true},
        {"a clip of a part that watches in its own play_loop", 3, false, false},
    };
    for (const Case& c : cases) {
        log.clear();
        ends = 0;
        const bool firstOnly = c.watchesFirstOnly;
        auto part = make([firstOnly](TestPart& p) {
            nameSlots(p);
            if (firstOnly) p.WatchLabel(1, STAGE_BASE::LABEL_ANIM_END, [&p] { p.OnEndFrame(); });
        });
        drive(part);
        part->onAnimNum = c.anim;
        part->SetCharName(GIRL);
        EXPECT_EQ(part->IsPlayableAnim(c.anim), !c.passed) << c.what;

        startNow = true;
        rig.frames(1);
        EXPECT_EQ(part->activeName, "") << c.what;
        EXPECT_EQ(lightOf(*part->charArray[2]), Light::Dim) << c.what;
        EXPECT_EQ(part->GetAnimNum(), c.passed ? c.anim + 1 : c.anim) << c.what;
        EXPECT_EQ(logged("StartAnimation()"), c.passed) << c.what;
        rig.frames(1);
        EXPECT_EQ(ends, c.passed ? 1 : 0) << c.what;
        if (auto clip = part->AnimAt(c.anim); clip && c.passed) {
            EXPECT_EQ(clip->currentFrame(), 1) << c.what;
        }

        scene.reset();
        clicks.removeEventListenerAll(part.get());
        rig.stage().removeChild(part);
    }
}

} // namespace
} // namespace stagetest

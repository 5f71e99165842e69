// Shared set-up of the tests of the parts with rules of their own: the stage
// tests' player, click manager and progress model, and a part clip that
// places what those rules use.
//
// The part "rules_part" (640 x 1120):
//   _otherArea        the answer layer over all three screens a part may
//                     slide through (x -1280..640)
//   _targetArea1      a disc, centre (320, 300), radius 80
//   _talkArea1        a disc in the box 0..100 x 600..700 (its corners lie
//                     outside the drawn shape)
//   _talkArea2        a square 200..300 x 600..700
//   _talkArea3        a square 400..500 x 600..700
//   robo_1, robo_2, robo_4, robo_3_1   characters
//   _anim1, _anim2    animation clips (rest 1, "animStart" 2, "animEnd" 8, stop 10)
//   moveAnim2, 3      move clips: "animStart" 2, "animEnd" 60, stop 62
//   moveAnim4         a move drawn too quick: an animation clip
//   _appAnim1..3      arrival clips, as the animation clips
#pragma once

#include <memory>
#include <string>

#include "stage/StagePartData.hpp"
#include "stage/StageRuleParts.hpp"
#include "stage_fixture.hpp"

namespace stagetest {

constexpr int MOVE_START_FRAME = 2;
constexpr int MOVE_END_FRAME = 60;

inline const char* kRulesIndex = R"({
  "version": 1,
  "clips": {
    "rules_part": { "file": "rules.json" },
    "widelayer": { "file": "widelayer.json" },
    "chara": { "file": "chara.json" },
    "anim": { "file": "anim.json" },
    "move": { "file": "move.json" }
  }
})";

inline const char* kRulesPart = R"({
  "name": "rules_part", "frames": 1,
  "shapes": {
    "target": { "ellipse": [240, 220, 160, 160], "alpha": 0 },
    "talk1": { "ellipse": [0, 600, 100, 100], "alpha": 0 },
    "talk2": { "rect": [200, 600, 100, 100], "alpha": 0 },
    "talk3": { "rect": [400, 600, 100, 100], "alpha": 0 }
  },
  "layers": [
    { "keys": [ { "frame": 1, "symbol": "chara", "name": "robo_1", "x": 100, "y": 900 } ] },
    { "keys": [ { "frame": 1, "symbol": "chara", "name": "robo_2", "x": 300, "y": 900 } ] },
    { "keys": [ { "frame": 1, "symbol": "chara", "name": "robo_4", "x": 500, "y": 900 } ] },
    { "keys": [ { "frame": 1, "symbol": "chara", "name": "robo_3_1", "x": 400, "y": 900 } ] },
    { "keys": [ { "frame": 1, "symbol": "anim", "name": "_anim1" } ] },
    { "keys": [ { "frame": 1, "symbol": "anim", "name": "_anim2" } ] },
    { "keys": [ { "frame": 1, "symbol": "move", "name": "moveAnim2" } ] },
    { "keys": [ { "frame": 1, "symbol": "move", "name": "moveAnim3" } ] },
    { "keys": [ { "frame": 1, "symbol": "anim", "name": "moveAnim4" } ] },
    { "keys": [ { "frame": 1, "symbol": "anim", "name": "_appAnim1" } ] },
    { "keys": [ { "frame": 1, "symbol": "anim", "name": "_appAnim2" } ] },
    { "keys": [ { "frame": 1, "symbol": "anim", "name": "_appAnim3" } ] },
    { "keys": [ { "frame": 1, "symbol": "target", "name": "_targetArea1" } ] },
    { "keys": [ { "frame": 1, "symbol": "talk1", "name": "_talkArea1" } ] },
    { "keys": [ { "frame": 1, "symbol": "talk2", "name": "_talkArea2" } ] },
    { "keys": [ { "frame": 1, "symbol": "talk3", "name": "_talkArea3" } ] },
    { "keys": [ { "frame": 1, "symbol": "widelayer", "name": "_otherArea" } ] }
  ]
})";

inline const char* kWideLayer = R"({
  "name": "widelayer", "frames": 1,
  "shapes": { "all": { "rect": [-1280, 0, 1920, 1120], "alpha": 0 } },
  "layers": [ { "keys": [ { "frame": 1, "symbol": "all" } ] } ]
})";

inline const char* kMove = R"({
  "name": "move", "frames": 62,
  "labels": { "2": "animStart", "60": "animEnd" },
  "actions": { "1": ["stop"], "62": ["stop"] }
})";

// Points of the rules part.
inline constexpr rt::Point kOnTarget{320, 300};
inline constexpr rt::Point kNowhere{600, 400};
inline constexpr rt::Point kTalk[] = {{}, {50, 650}, {250, 650}, {450, 650}};
// Inside talk area 1's box, outside its disc.
inline constexpr rt::Point kTalk1Corner{5, 605};

class RulesTest : public StageTest {
protected:
    RulesTest()
        : rules(rig.decoders, dir, 1) {
        write("index.json", kRulesIndex);
        write("rules.json", kRulesPart);
        write("move.json", kMove);
        write("widelayer.json", kWideLayer);
        EXPECT_TRUE(rules.load());
    }
    ~RulesTest() override {
        for (const auto& p : mine) {
            clicks.removeEventListenerAll(p.get());
            if (p->parent()) p->parent()->removeChild(p);
        }
    }

    // The part of a row, by its rule's class, on the stage. The row must
    // outlive the part.
    template <class T> std::shared_ptr<T> make(const tovemarsh::StagePartData& row) {
        auto part =
            std::dynamic_pointer_cast<T>(tovemarsh::makeRulePart(rules, rules.clipSymbol("rules_part"), row));
        if (part) {
            rig.stage().addChild(part);
            mine.push_back(part);
        }
        return part;
    }

    // A tap and then the press of the decision arrow, as the game scene
    // asks it; the progress model's clear flag after it.
    template <class T> bool decide(T& part, rt::Point at) {
        tap(at);
        EXPECT_FALSE(part.GetClearFlag()); // never right at the press
        return pro.GetClearFlag();
    }

    rt::Library rules;
    std::vector<std::shared_ptr<rt::MovieClip>> mine;
};

} // namespace stagetest

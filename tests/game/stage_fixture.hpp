// Shared set-up of the stage part tests: a player on the virtual clock, a
// small asset folder written for the test, the click manager and the
// progress model handed to the parts, and a part class that exposes the
// base's state and takes its own set-up as an argument.
//
// The test part "STAGE_TEST_1" (640 x 1120):
//   _otherArea      a clip over the whole design area (the answer layer)
//   _targetArea1    a disc, centre (200, 200), radius 100
//   _targetArea3    a square 250..350 (overlaps the disc); no area 2
//   _talkArea1      a square 300..450, overlapping _targetArea3
//   _talkArea2      a square 0..200 at y 600..800
//   _talkArea3      a square 400..500, overlapping _talkArea1
//   robo_1, robo_2, robo_4   character clips; no robo_3, robo_5
//   mc_1            another pose of a character
//   _anim1, _anim3  animation clips with every label; _anim2 has no labels
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lib/Pro.hpp"
#include "quillkit/core/Log.hpp"
#include "runtime/fakes.hpp"
#include "runtime/library.hpp"
#include "stage/STAGE_BASE.hpp"
#include "system/MyClickManager.hpp"

namespace stagetest {

namespace fs = std::filesystem;
using tovemarsh::STAGE_BASE;

// Frames of the clips below.
constexpr int CHARA_TALK_FRAME = 3; // "animStart" of a character
constexpr int CHARA_REST_FRAME = 8; // "animEnd" of a character
constexpr int ANIM_START_FRAME = 2;
constexpr int ANIM_END_FRAME = 8;
constexpr int ANIM_STOP_FRAME = 10;

inline const char* kIndex = R"({
  "version": 1,
  "clips": {
    "STAGE_TEST_1": { "file": "part.json" },
    "STAGE_PLAIN": { "file": "part.json" },
    "layer": { "file": "layer.json" },
    "chara": { "file": "chara.json" },
    "anim": { "file": "anim.json" },
    "still": { "file": "still.json" }
  }
})";

inline const char* kPart = R"({
  "name": "STAGE_TEST_1", "frames": 1,
  "shapes": {
    "disc": { "ellipse": [100, 100, 200, 200], "alpha": 0 },
    "sq3": { "rect": [250, 250, 100, 100], "alpha": 0 },
    "talk1": { "rect": [300, 300, 150, 150], "alpha": 0 },
    "talk2": { "rect": [0, 600, 200, 200], "alpha": 0 },
    "talk3": { "rect": [400, 400, 100, 100], "alpha": 0 }
  },
  "layers": [
    { "keys": [ { "frame": 1, "symbol": "chara", "name": "robo_1", "x": 100, "y": 900 } ] },
    { "keys": [ { "frame": 1, "symbol": "chara", "name": "robo_2", "x": 300, "y": 900 } ] },
    { "keys": [ { "frame": 1, "symbol": "chara", "name": "robo_4", "x": 500, "y": 900 } ] },
    { "keys": [ { "frame": 1, "symbol": "chara", "name": "mc_1", "x": 300, "y": 900 } ] },
    { "keys": [ { "frame": 1, "symbol": "anim", "name": "_anim1" } ] },
    { "keys": [ { "frame": 1, "symbol": "still", "name": "_anim2" } ] },
    { "keys": [ { "frame": 1, "symbol": "anim", "name": "_anim3" } ] },
    { "keys": [ { "frame": 1, "symbol": "disc", "name": "_targetArea1" } ] },
    { "keys": [ { "frame": 1, "symbol": "sq3", "name": "_targetArea3" } ] },
    { "keys": [ { "frame": 1, "symbol": "talk1", "name": "_talkArea1" } ] },
    { "keys": [ { "frame": 1, "symbol": "talk2", "name": "_talkArea2" } ] },
    { "keys": [ { "frame": 1, "symbol": "talk3", "name": "_talkArea3" } ] },
    { "keys": [ { "frame": 1, "symbol": "layer", "name": "_otherArea" } ] }
  ]
})";

inline const char* kLayer = R"({
  "name": "layer", "frames": 1,
  "shapes": { "all": { "rect": [0, 0, 640, 1120], "alpha": 0 } },
  "layers": [ { "keys": [ { "frame": 1, "symbol": "all" } ] } ]
})";

inline const char* kChara = R"({
  "name": "chara", "frames": 10,
  "labels": { "3": "animStart", "8": "animEnd" },
  "actions": { "1": ["stop"], "7": ["gotoAndPlay:animStart"], "10": ["stop"] }
})";

inline const char* kAnim = R"({
  "name": "anim", "frames": 10,
  "labels": { "2": "animStart", "4": "animMid", "5": "seStart", "6": "seEnd", "8": "animEnd" },
  "actions": { "1": ["stop"], "10": ["stop"] }
})";

inline const char* kStill = R"({
  "name": "still", "frames": 5,
  "actions": { "1": ["stop"], "5": ["stop"] }
})";

// A part that shows the base's state and runs a set-up handed to it.
class TestPart : public STAGE_BASE {
public:
    using OwnSetUp = std::function<void(TestPart&)>;
    TestPart(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol, OwnSetUp own = {})
        : STAGE_BASE(library, std::move(symbol))
        , own_(std::move(own)) {}

    using STAGE_BASE::activeName;
    using STAGE_BASE::animArray;
    using STAGE_BASE::AnimAt;
    using STAGE_BASE::ChangeCharMC;
    using STAGE_BASE::charArray;
    using STAGE_BASE::FindChild;
    using STAGE_BASE::FindClip;
    using STAGE_BASE::isAction;
    using STAGE_BASE::isScroll;
    using STAGE_BASE::nameArray;
    using STAGE_BASE::onAnimNum;
    using STAGE_BASE::OnEndFrame;
    using STAGE_BASE::otherArea;
    using STAGE_BASE::resImageChangeFlag;
    using STAGE_BASE::SetNames;
    using STAGE_BASE::SetStageAreaData;
    using STAGE_BASE::talkArea;
    using STAGE_BASE::targetArea;
    using STAGE_BASE::WatchLabel;

    std::shared_ptr<rt::MovieClip> clip(const std::string& instanceName) const {
        return FindClip(instanceName);
    }

protected:
    void SetPartData() override {
        if (own_) own_(*this);
    }

private:
    OwnSetUp own_;
};

// Points through the layer's scaling come back within rounding.
inline ::testing::AssertionResult near(rt::Point a, rt::Point b) {
    if (std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

inline fs::path makeTempDir(const std::string& tag) {
    std::string pattern = (fs::temp_directory_path() / ("tovemarsh-" + tag + "-XXXXXX")).string();
    char* made = mkdtemp(pattern.data());
    return made ? fs::path(made) : fs::path();
}

class StageTest : public ::testing::Test {
protected:
    static constexpr int kDisplayHeight = 1200;

    StageTest()
        : dir(makeTempDir("stage"))
        , library(rig.decoders, dir, 1) {
        rig.player->setTouchInput(true);
        write("index.json", kIndex);
        write("part.json", kPart);
        write("layer.json", kLayer);
        write("chara.json", kChara);
        write("anim.json", kAnim);
        write("still.json", kStill);
        EXPECT_TRUE(library.load());
        STAGE_BASE::Links links;
        links.pro = &pro;
        links.clicks = &clicks;
        links.clock = [this] { return rig.player->timeMs(); };
        links.displayHeight = kDisplayHeight;
        STAGE_BASE::useLinks(links);
        quillkit::Log::setOutput([this](const std::string& line) { log.push_back(line); });
    }
    ~StageTest() override {
        quillkit::Log::setOutput({});
        STAGE_BASE::useLinks(std::nullopt);
        for (const auto& p : parts) {
            clicks.removeEventListenerAll(p.get());
            if (p->parent()) p->parent()->removeChild(p);
        }
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void write(const std::string& file, const char* text) { std::ofstream(dir / file) << text; }

    // A part of the test clip with its own set-up, on the stage.
    std::shared_ptr<TestPart> make(TestPart::OwnSetUp own = {}) {
        STAGE_BASE::bindPart<TestPart>(library, "STAGE_TEST_1", std::move(own));
        auto part =
            std::dynamic_pointer_cast<TestPart>(STAGE_BASE::createPart(library, "stage.STAGE_TEST_1"));
        if (part) {
            rig.stage().addChild(part);
            parts.push_back(part);
        }
        return part;
    }

    // A press at one point and a release `heldMs` later at another, each
    // handler run 1 ms after its event, as the click manager does.
    void press(rt::Point at) {
        rig.down(at.x, at.y);
        rig.ms(1);
    }
    void release(rt::Point at, double heldMs) {
        rig.ms(heldMs - 1);
        rig.up(at.x, at.y);
        rig.ms(1);
    }
    void tap(rt::Point at, double heldMs = 100) {
        press(at);
        release(at, heldMs);
    }

    bool logged(const std::string& part) const {
        for (const auto& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    rt::fakes::TestRig rig;
    fs::path dir;
    rt::Library library;
    tovemarsh::MyClickManager clicks;
    tovemarsh::Pro pro{tovemarsh::Pro::Links{}};
    std::vector<std::shared_ptr<TestPart>> parts;
    std::vector<std::string> log;
};

} // namespace stagetest

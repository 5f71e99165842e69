// The content check on a small stage with planted faults: stage 1 rewritten
// with a script, a clip and an asset index of its own beside the built game,
// every fault reported once at its line, and what is sound left alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "check.hpp"
#include "script.hpp"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The fixture's script: line numbers matter, the table below names them.
constexpr const char* kScript = R"(# A stage with its faults planted.
[question 1]
Q: だれが起こした？
hint: ひもを見て。
offstage: 猫

主人公「ここは、どこだろう。」
花「わたしは、ここには いないはずよ。」
猫「にゃあ。」
主人公「ずいぶん 長い長い長い長い長い長い長い長い長い 一行だ。」
主人公「かお 😀 が ある。」
<anim 1>
主人公「うごいた。」
<anim 3>
主人公「また。」

[wrong 1]
主人公「ちがう。」

[question 2]
Q: つぎは？
hint: まだ ない。
result: ひも「ひもだった。」

主人公「もう一つ。」

[end]
主人公「おわり。」
)";

// The part's clip: the answer layer, a target too small to hit, one under
// the menu button, a talk area without its reaction, and an animation clip
// that the part neither watches nor ends.
nlohmann::json partClip() {
    using nlohmann::json;
    const auto layer = [](const char* name, const char* symbol, double x = 0, double y = 0) {
        return json{
            {"name", name},
            {"keys", json::array({{{"frame", 1}, {"symbol", symbol}, {"name", name}, {"x", x}, {"y", y}}})}};
    };
    json clip{{"name", "opening_part_1"},
              {"class", "STAGE_OPENING_1"},
              {"frames", 1},
              {"labels", json::object()},
              {"actions", json::object()}};
    clip["layers"] = json::array({layer("robo_1", "robo_1", 322, 764), layer("_targetArea1", "small"),
                                  layer("_targetArea2", "corner"), layer("_talkArea1", "talk"),
                                  layer("_anim1", "fixture_anim"), layer("_otherArea", "answer", 0, 560)});
    const auto rect = [](double x, double y, double w, double h) {
        return json{{"rect", {x, y, w, h}}, {"color", "#ffffff"}, {"alpha", 0}};
    };
    clip["shapes"] = {{"small", rect(300, 400, 40, 40)},
                      {"corner", rect(560, 30, 100, 100)},
                      {"talk", rect(100, 300, 120, 160)},
                      {"answer", rect(0, -635, 640, 1270)}};
    return clip;
}

nlohmann::json animClip() {
    return {{"name", "fixture_anim"},
            {"frames", 10},
            {"labels", {{"2", "animStart"}}},
            {"actions", {{"1", {"stop"}}}},
            {"layers", nlohmann::json::array()}};
}

class CheckFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists("assets/index.json") || !fs::exists("tools/script/stages/01-opening.rows"))
            GTEST_SKIP() << "the assets and the stage rows are not built";
        std::string pattern = (fs::temp_directory_path() / "tovemarsh-check-XXXXXX").string();
        root = mkdtemp(pattern.data());

        // The built assets, with stage 1's part clip replaced, its end part's
        // clip and its result picture gone.
        const fs::path assets = root / "install" / "assets";
        fs::create_directories(assets);
        for (const fs::directory_entry& e : fs::directory_iterator("assets"))
            if (e.path().filename() != "index.json")
                fs::create_directory_symlink(fs::absolute(e.path()), assets / e.path().filename());
        nlohmann::json index = nlohmann::json::parse(readFile("assets/index.json"));
        index["clips"]["opening_part_1"] = {{"file", "fixture/opening_part_1.json"}};
        index["clips"]["fixture_anim"] = {{"file", "fixture/fixture_anim.json"}};
        index["clips"].erase("opening_part_end");
        index["bitmaps"].erase("RESULT_OPENING");
        writeFile(assets / "index.json", index.dump());
        writeFile(assets / "fixture" / "opening_part_1.json", partClip().dump());
        writeFile(assets / "fixture" / "fixture_anim.json", animClip().dump());

        // The stage folder, and the tables with the fixture as stage 1.
        const fs::path folder = root / "stages" / "01-opening";
        writeFile(folder / "script.txt", kScript);
        writeFile(folder / "room.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1 1\"/>");
        std::vector<script::Problem> problems;
        script::Stage fixture = script::compile(*script::stageOfFolder("01-opening"), kScript,
                                                (folder / "script.txt").string(), problems);
        ASSERT_TRUE(problems.empty()) << problems.front().text();
        std::vector<script::Stage> stages{fixture};
        for (int n = 2;; ++n) {
            char name[16];
            std::snprintf(name, sizeof name, "%02d-", n);
            fs::path rows;
            for (const fs::directory_entry& e : fs::directory_iterator("tools/script/stages"))
                if (e.path().filename().string().starts_with(name)) rows = e.path();
            if (rows.empty()) break;
            stages.push_back(*script::readCompiled(readFile(rows)));
        }
        stages[0].hints[0] = "+"; // question 1 loses its hint
        writeFile(root / "install" / "textfile" / "scenarioData.txt", script::scenarioTable(stages));
        writeFile(root / "install" / "textfile" / "hintData.txt", script::hintTable(stages));
        script = (folder / "script.txt").string();
    }
    void TearDown() override {
        std::error_code ec;
        if (!root.empty()) fs::remove_all(root, ec);
    }

    fs::path root;
    std::string script;
};

TEST_F(CheckFaultsTest, EachPlantedFaultIsOneFindingAtItsLine) {
    check::Options options;
    options.installDir = root / "install";
    options.stagesDir = root / "stages";
    const check::Report report = check::run(options);
    ASSERT_EQ(report.error, "");
    ASSERT_EQ(report.checked, std::vector<std::string>{"1 OPENING"});

    struct Expected {
        int line;
        std::string finding;
    };
    const std::vector<Expected> expected{
        {2, "question 1 has no hint"},
        {2, "question 1 has no result"},
        {2, "STAGE_OPENING_1 can report the speaker key 2, which has no [wrong 2] block"},
        {2, "target area 1 of STAGE_OPENING_1 is 40 x 40 units"},
        {2, "target area 2 of STAGE_OPENING_1 lies under the hint button at 640x1120 750x1334 1170x2532 "
            "1536x2048"},
        // The buttons move up with the top of a tall screen, off the target.
        {2, "target area 2 of STAGE_OPENING_1 lies under the menu button at 640x1120 750x1334 1536x2048"},
        {8, "the speaker 花 is neither in the part's slots (主人公) nor declared off stage"},
        {10, "line 1 is wider than the talk window at size 27"},
        {11, "the window has characters the typeface lacks: 😀"},
        {12, "STAGE_OPENING_1 does not watch _anim1 to its end"},
        {12, "_anim1 of STAGE_OPENING_1 has no frame label \"animEnd\""},
        {14, "animation 3 comes where animation 2 is due"},
        {14, "STAGE_OPENING_1 places no animation clip _anim3"},
        {20, "no part class STAGE_OPENING_2"},
        {20, "no picture STAGE_OPENING_2"},
        {28, "STAGE_OPENING_END cannot be made: the asset folder has no clip opening_part_end"},
        {1, "no text of the result card"},
        {1, "no picture RESULT_OPENING"},
    };
    std::vector<std::string> texts;
    for (const check::Finding& f : report.findings)
        texts.push_back(f.text());
    for (const Expected& e : expected) {
        const std::string prefix = script + ":" + std::to_string(e.line) + ": ";
        const auto hits = std::count_if(texts.begin(), texts.end(), [&](const std::string& t) {
            return t.starts_with(prefix) && t.find(e.finding) != std::string::npos;
        });
        EXPECT_EQ(hits, 1) << prefix << e.finding;
    }
    for (const std::string& t : texts) {
        EXPECT_EQ(t.find("猫"), std::string::npos) << "the speaker declared off stage: " << t;
        EXPECT_EQ(t.find("the speaker 主人公"), std::string::npos) << t;
    }
    EXPECT_EQ(texts.size(), expected.size()) << ::testing::PrintToString(texts);
}

TEST_F(CheckFaultsTest, AStageFolderWithoutADrawingIsPending) {
    fs::remove(root / "stages" / "01-opening" / "room.svg");
    check::Options options;
    options.installDir = root / "install";
    options.stagesDir = root / "stages";
    const check::Report report = check::run(options);
    EXPECT_TRUE(report.findings.empty());
    EXPECT_TRUE(report.checked.empty());
    EXPECT_EQ(report.pending, std::vector<std::string>{"1 OPENING"});
}

} // namespace

// The content check on a small stage with planted faults: stage 1 rewritten
// with a script, a clip and an asset index of its own beside the built game,
// every fault reported once at its line, and what is sound left alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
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
Q: だれが起こした？ その人は いま、どこで なにをしている？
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

using IndexEdit = std::function<void(nlohmann::json& index, const fs::path& assets)>;

struct Expected {
    int line;
    std::string finding;
};

class CheckFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists("assets/index.json") || !fs::exists("tools/script/stages/01-opening.rows"))
            GTEST_SKIP() << "the assets and the stage rows are not built";
        std::string pattern = (fs::temp_directory_path() / "tovemarsh-check-XXXXXX").string();
        root = mkdtemp(pattern.data());
    }
    void TearDown() override {
        std::error_code ec;
        if (!root.empty()) fs::remove_all(root, ec);
    }

    // An install folder of the built assets with an edited index, and one
    // stage folder whose script stands in the tables for the built one.
    void plant(const std::string& folderName, const std::string& text, const IndexEdit& edit,
               const std::function<void(script::Stage&)>& editRows = {}) {
        const fs::path assets = root / "install" / "assets";
        fs::create_directories(assets);
        for (const fs::directory_entry& e : fs::directory_iterator("assets"))
            if (e.path().filename() != "index.json")
                fs::create_directory_symlink(fs::absolute(e.path()), assets / e.path().filename());
        nlohmann::json index = nlohmann::json::parse(readFile("assets/index.json"));
        edit(index, assets);
        writeFile(assets / "index.json", index.dump());

        const fs::path folder = root / "stages" / folderName;
        writeFile(folder / "script.txt", text);
        writeFile(folder / "room.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1 1\"/>");
        script = (folder / "script.txt").string();
        std::vector<script::Problem> problems;
        script::Stage planted = script::compile(*script::stageOfFolder(folderName), text, script, problems);
        ASSERT_TRUE(problems.empty()) << problems.front().text();
        if (editRows) editRows(planted);
        std::vector<script::Stage> stages;
        for (const fs::directory_entry& e : fs::directory_iterator("tools/script/stages"))
            stages.push_back(*script::readCompiled(readFile(e.path())));
        std::sort(stages.begin(), stages.end(),
                  [](const script::Stage& a, const script::Stage& b) { return a.number < b.number; });
        stages[static_cast<std::size_t>(planted.number - 1)] = planted;
        writeFile(root / "install" / "textfile" / "scenarioData.txt", script::scenarioTable(stages));
        writeFile(root / "install" / "textfile" / "hintData.txt", script::hintTable(stages));
    }

    check::Report check() {
        check::Options options;
        options.installDir = root / "install";
        options.stagesDir = root / "stages";
        return check::run(options);
    }

    // Each expected finding once at its line of the script, and no others.
    void expectFindings(const check::Report& report, const std::vector<Expected>& expected) {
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
        EXPECT_EQ(texts.size(), expected.size()) << ::testing::PrintToString(texts);
    }

    fs::path root;
    std::string script;
};

TEST_F(CheckFaultsTest, EachPlantedFaultIsOneFindingAtItsLine) {
    // Stage 1's part clip replaced, its end part's clip and its result
    // picture gone, and question 1 without its hint.
    plant(
        "01-opening", kScript,
        [](nlohmann::json& index, const fs::path& assets) {
            index["clips"]["opening_part_1"] = {{"file", "fixture/opening_part_1.json"}};
            index["clips"]["fixture_anim"] = {{"file", "fixture/fixture_anim.json"}};
            index["clips"].erase("opening_part_end");
            index["bitmaps"].erase("RESULT_OPENING");
            writeFile(assets / "fixture" / "opening_part_1.json", partClip().dump());
            writeFile(assets / "fixture" / "fixture_anim.json", animClip().dump());
        },
        [](script::Stage& stage) { stage.hints[0] = "+"; });
    if (HasFatalFailure()) return;
    const check::Report report = check();
    ASSERT_EQ(report.error, "");
    ASSERT_EQ(report.checked, std::vector<std::string>{"1 OPENING"});
    expectFindings(
        report, {
                    {2, "question 1 has no hint"},
                    {2, "question 1 has no result"},
                    {2, "the question on its tab is wider than its field"},
                    {2, "STAGE_OPENING_1 can report the speaker key 2, which has no [wrong 2] block"},
                    {2, "target area 1 of STAGE_OPENING_1 is 40 x 40 units"},
                    {2, "target area 2 of STAGE_OPENING_1 lies under the hint button at 640x1120 "
                        "750x1334 1170x2532 1536x2048"},
                    // The buttons move up with the top of a tall screen, off the target.
                    {2, "target area 2 of STAGE_OPENING_1 lies under the menu button at 640x1120 "
                        "750x1334 1536x2048"},
                    {8, "the speaker 花 is neither in the part's slots (主人公) nor declared off stage"},
                    {10, "line 1 is wider than the talk window at size 27"},
                    {11, "the window has characters the typeface lacks: 😀"},
                    {12, "STAGE_OPENING_1 does not watch _anim1 to its end"},
                    {12, "_anim1 of STAGE_OPENING_1 has no frame label \"animEnd\""},
                    {14, "animation 3 comes where animation 2 is due"},
                    {14, "STAGE_OPENING_1 places no animation clip _anim3"},
                    {20, "no part class STAGE_OPENING_2"},
                    {20, "no picture STAGE_OPENING_2"},
                    {27, "STAGE_OPENING_END cannot be made: the asset folder has no clip opening_part_end"},
                    {1, "no text of the result card"},
                    {1, "no picture RESULT_OPENING"},
                });
    for (const check::Finding& f : report.findings)
        EXPECT_EQ(f.message.find("猫"), std::string::npos) << "a speaker declared off stage: " << f.text();
}

// What a part's row asks of its art: stage 2's watering at the end watches
// its animation for the water's sound. Here the sound is not built, the
// clip lacks the label that starts it, and the script plays no animation.
TEST_F(CheckFaultsTest, TheRowOfAPartNamesItsSoundsLabelsAndAnimations) {
    std::string text = readFile(fs::path(TOVEMARSH_SOURCE_DIR) / "assets/stages/02-mother/script.txt");
    ASSERT_FALSE(text.empty());
    const std::size_t anim = text.find("\n<anim 1>\n", text.find("[end]"));
    ASSERT_NE(anim, std::string::npos);
    text.erase(anim, std::string("\n<anim 1>").size());
    // The findings of a part stand at its section's header.
    const auto header = text.find("[end]");
    const int endLine =
        static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(header), '\n')) +
        1;
    plant("02-mother", text, [](nlohmann::json& index, const fs::path& assets) {
        index["sounds"].erase("SE_WATER");
        nlohmann::json water = nlohmann::json::parse(readFile("assets/clips/mother_end_water.json"));
        for (auto it = water["labels"].begin(); it != water["labels"].end();)
            it = it.value() == "seStart" ? water["labels"].erase(it) : std::next(it);
        index["clips"]["mother_end_water"] = {{"file", "fixture/mother_end_water.json"}};
        writeFile(assets / "fixture" / "mother_end_water.json", water.dump());
    });
    if (HasFatalFailure()) return;
    expectFindings(check(), {
                                {endLine, "STAGE_MOTHER_END plays the sound SE_WATER, which is not built"},
                                {endLine, "_anim1 of STAGE_MOTHER_END has no frame label \"seStart\""},
                                {endLine, "STAGE_MOTHER_END watches _anim1, but no <anim 1> row plays it"},
                            });
}

// The after card's lead field shows one line: a second line, though each is
// short enough, is cut off.
TEST_F(CheckFaultsTest, ACardTextWithMoreLinesThanItsFieldShowsIsAFinding) {
    std::string text = readFile(fs::path(TOVEMARSH_SOURCE_DIR) / "assets/stages/02-mother/script.txt");
    const std::size_t lead = text.find("\nlead: ");
    ASSERT_NE(lead, std::string::npos);
    text.insert(text.find('\n', lead + 1), "／のぞいてみる？");
    const int leadLine =
        static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(lead), '\n')) +
        2;
    plant("02-mother", text, [](nlohmann::json&, const fs::path&) {});
    if (HasFatalFailure()) return;
    expectFindings(check(), {{leadLine, "the after card's lead has 2 lines, more than its field shows"}});
}

TEST_F(CheckFaultsTest, AStageFolderWithoutADrawingIsPending) {
    plant("01-opening", kScript, [](nlohmann::json&, const fs::path&) {});
    if (HasFatalFailure()) return;
    fs::remove(root / "stages" / "01-opening" / "room.svg");
    const check::Report report = check();
    EXPECT_TRUE(report.findings.empty());
    EXPECT_TRUE(report.checked.empty());
    EXPECT_EQ(report.pending, std::vector<std::string>{"1 OPENING"});
}

} // namespace

// Shared set-up of the card tests: the real application object on the
// virtual clock with the built art, and a small scenario table: OPENING with
// one question and every card row, a stage of three questions, a stage of
// two whose rows the cards lack, and plain stages up to thirty.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "button/ButtonBase.hpp"
#include "button/ButtonClasses.hpp"
#include "frame_fixture.hpp"
#include "lib/Pro.hpp"
#include "quillkit/core/Log.hpp"

namespace cardtest {

namespace fs = std::filesystem;

// One stage's rows, four cells each; the table puts the stages side by side.
using Rows = std::vector<std::vector<std::string>>;

inline std::string table(const std::vector<Rows>& stages) {
    std::size_t rows = 0;
    for (const Rows& s : stages)
        rows = std::max(rows, s.size());
    std::string text;
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t s = 0; s < stages.size(); ++s) {
            for (std::size_t c = 0; c < 4; ++c) {
                const bool has = r < stages[s].size();
                text += has ? stages[s][r][c] : "+";
                if (s + 1 < stages.size() || c < 3) text += '\t';
            }
        }
        text += '\n';
    }
    return text;
}

// The three stages above and, since the game has thirty, plain ones after them.
inline std::vector<Rows> withPlainStages(std::vector<Rows> first) {
    for (int st = static_cast<int>(first.size()) + 1; st <= tovemarsh::Pro::STAGE_MAX; ++st)
        first.push_back(
            {{"STAGE" + std::to_string(st), "tag", "char", "speech"}, {"+", "question_1", "+", "Q.?"}});
    return first;
}

inline const std::vector<Rows>& stages() {
    static const std::vector<Rows> all = withPlainStages({
        {{"OPENING", "tag", "char", "speech"},
         {"+", "question_1", "+", "Q.ぼくを起こしたのは？"},
         {"+", "end", "+", "+"},
         {"+", "question_1_result", "雨もりのバケツ", "一滴ずつ、何年もかけて重くなった。"},
         {"+", "question_1_result_3", "+", "三つめの答え。"},
         {"+", "after_text", "+", "同じ部屋の、夜。"},
         {"+", "after_lead", "+", "のぞいてみる？"},
         {"+", "robo", "+", "ひもを結んだのは、だれ？"}},
        {{"THREE", "tag", "char", "speech"},
         {"+", "question_1", "+", "Q.ひとつめ"},
         {"+", "question_2", "+", "Q.ふたつめ"},
         {"+", "question_3", "+", "Q.みっつめ"}},
        {{"TWO", "tag", "char", "speech"},
         {"+", "question_1", "+", "Q.ひとつめ"},
         {"+", "question_2", "+", "Q.ふたつめ"}},
    });
    return all;
}

class CardTest : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        const fs::path built = fs::current_path() / "assets";
        if (!fs::exists(built / "index.json")) GTEST_SKIP() << "the assets are not built";
        fs::create_directory_symlink(built, install / "assets");
        write(install / "textfile" / "scenarioData.txt", table(stages()));
        quillkit::Log::setOutput([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        quillkit::Log::setOutput({});
        FrameTest::TearDown();
    }

    // Puts the game's own scenario table, as the build assembled it from the
    // stage scripts, in place of the small one; false when it is not built.
    bool useBuiltTable() {
        const fs::path built = fs::current_path() / "textfile" / "scenarioData.txt";
        if (!fs::exists(built)) return false;
        fs::copy_file(built, install / "textfile" / "scenarioData.txt", fs::copy_options::overwrite_existing);
        return true;
    }

    // The application at the title, with the art loaded and the buttons bound.
    void launch(std::optional<platform::ScreenSize> screen = std::nullopt) {
        platform::HeadlessOptions o;
        o.profile = platform::Profile::Ios;
        o.screen = screen;
        o.installDir = install;
        o.storageDir = storage;
        platform = std::make_unique<platform::HeadlessPlatform>(o);
        ASSERT_TRUE(platform->loadAssets());
        restart();
        frames(30);
        tovemarsh::bindButtonClasses(main().library());
        // As the title scene does, once the tables are read.
        pro().InitStageData();
    }

    // A card of the library placed over the scene, as the game scene has it.
    template <class T> std::shared_ptr<T> card() {
        auto made = std::make_shared<T>(main().library(), main().library().clipSymbol(T::CLASS_NAME));
        main().addChild(made);
        return made;
    }

    // Frames, each followed by the card's own step, as its owner runs it.
    template <class T> void run(T& pop, int n) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            pop.play_loop();
        }
    }

    // A tap on a button, then its owner's step; the card's bits, then zeroed.
    template <class T> int tapOn(T& pop, const tovemarsh::ButtonBase& button) {
        const rt::Rect r = button.getBounds(&main());
        platform->tap(main().localToGlobal({r.x + r.width / 2, r.y + r.height / 2}));
        int bits = 0;
        for (int i = 0; i < 4; ++i) {
            frames(1);
            pop.play_loop();
            bits |= pop.onButtonFlag;
            pop.onButtonFlag = 0;
        }
        return bits;
    }

    void at(int stage, int quest, int result = 1) {
        pro().SetStageNum(stage);
        pro().SetQuestNum(quest);
        pro().SetResultImageNum(result);
    }

    bool logged(const std::string& part) const {
        for (const std::string& line : logLines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    tovemarsh::Pro& pro() { return *main().pro; }
    std::vector<std::string> logLines;
};

} // namespace cardtest

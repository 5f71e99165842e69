// The table assembler as a writer meets it: tovemarsh-script run on small
// stage folders, its complaints, and the exact tables it writes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Each test writes small stage scripts into a temporary folder of its own, runs the assembler on
// them as a child process and judges it by exit code, printed text and files written. The work
// takes two steps in a fixed order: `stage` turns one stage folder into a .rows file, and `tables`
// then joins the .rows files into scenarioData.txt and hintData.txt. The binary is looked for one
// folder above the test executable's own, so the working directory plays no part.
fs::path tool() {
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "tovemarsh-script";
}

// exitCode stays -1 when the pipe can't be opened or the child is ended by a signal, so a crash
// can't pass for the exit code 1 of a refused script.
struct Outcome {
    int exitCode = -1;
    std::string output;
};

// Single quotes keep blanks and shell characters in a path literal; the path must not hold a
// single quote itself.
std::string quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

Outcome run(const std::string& arguments) {
    Outcome r;
    // Standard error is joined to standard output, so a complaint is found in `output` whichever
    // stream carried it.
    FILE* pipe = popen((quoted(tool()) + " " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    // Reads until the child closes its end; the pipe is drained before pclose, so long output is
    // neither cut off nor left blocking the child.
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        r.output.append(buffer.data(), n);
    // pclose waits for the child and gives a wait status, not the exit code itself, hence the
    // WIFEXITED and WEXITSTATUS step below.
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Reads the bytes unchanged, for exact comparison. A missing file gives an empty string, so a
// comparison with expected text fails instead of throwing.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's final name over the X's in place, which is why the pattern
        // is a mutable string.
        std::string pattern = (fs::temp_directory_path() / "tovemarsh-script-XXXXXX").string();
        root = mkdtemp(pattern.data());
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed clean-up from throwing out of TearDown.
        fs::remove_all(root, ec);
    }

    // Writing to the same folder again replaces its script. The stream is a temporary, closed at
    // the end of its statement, so the text is on disk before the tool starts.
    fs::path writeStage(const std::string& folder, const std::string& text) {
        const fs::path dir = root / folder;
        fs::create_directories(dir);
        std::ofstream(dir / "script.txt", std::ios::binary) << text;
        return dir;
    }
    Outcome compile(const fs::path& dir) { return run("stage " + quoted(dir) + " " + quoted(rowsOf(dir))); }
    // The rows file lies beside the stage folder, not in it: 01-opening gives 01-opening.rows.
    fs::path rowsOf(const fs::path& dir) const { return root / (dir.filename().string() + ".rows"); }

    fs::path root;
};

constexpr const char* kGood = "[question 1]\nQ: だれ？\nhint: 上を見て。\n";

TEST_F(ScriptTest, BadScriptsAreRefusedWithFileLineAndReason) {
    // `line` counts from 1 and is where the complaint must point; `reason` must follow directly
    // after the "error: " prefix.
    struct Case {
        const char* name;
        std::string script;
        int line;
        const char* reason;
    };
    const std::string q = "[question 1]\nQ: だれ？\nhint: 上を見て。\n";
    const Case cases[] = {
        {"unknown marker", q + "<wiggle>\n", 4, "unknown marker <wiggle>"},
        {"odd delay", q + "<delay 30>\n", 4, "a delay is 24 or 48 frames"},
        {"four lines", q + "主人公「一／二／三／四」\n", 4, "a window of 4 lines; three at most"},
        {"line starts with 。", q + "主人公「そうか／。ちがう」\n", 4, "a line begins with 。"},
        {"line starts with small kana", q + "主人公「あ／ょっと」\n", 4, "a line begins with ょ"},
        {"line starts with ー", "[question 1]\nQ: ーだれ？\nhint: 上を見て。\n", 2, "a line begins with ー"},
        {"no question text", "# note\n[question 1]\nhint: 上を見て。\n", 2,
         "question 1 has no question text"},
        {"no hint", "[question 1]\nQ: だれ？\n", 1, "question 1 has no hint"},
        {"plus in text", q + "主人公「1+1」\n", 4, "a \"+\" in the text"},
        {"hash break in text", q + "主人公「あ##い」\n", 4, "a \"##\" in the text"},
        {"tab", q + "主人公「あ\tい」\n", 4, "a tab in the line"},
        {"question out of order", q + "[question 3]\n", 4, "expected [question 2]"},
        {"unknown section", q + "[epilogue]\n", 4, "unknown section [epilogue]"},
        {"text before a section", "主人公「やあ」\n" + q, 1, "text before the first section"},
        {"wrong before a question", "[wrong 1]\n主人公「ちがう」\n", 1,
         "a [wrong] block belongs to a question"},
        {"tries out of order", q + "[wrong 2, try 2]\n主人公「ちがう」\n", 4,
         "tries of key 2 come in order: expected try 1"},
        {"block begins with a marker", q + "[wrong 1]\n<anim 1>\n主人公「ちがう」\n", 5,
         "a wrong-answer block must begin with a window, not a marker"},
        {"delay after an animation", q + "<anim 1>\n<delay 24>\n", 5,
         "after <anim 1> comes a window or the end of the block"},
        {"after part without its card", q + "[after]\n主人公「夜だ」\n", 4,
         "the [after] part needs its card"},
        {"edge blank", q + "主人公「\u3000あ」\n", 4, "the window begins or ends with a blank"},
    };
    // All cases share one folder, so a rows file wrongly written by one case would also fail the
    // ones after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = writeStage("01-opening", c.script);
        const Outcome r = compile(dir);
        EXPECT_EQ(r.exitCode, 1);
        const std::string expected =
            (dir / "script.txt").string() + ":" + std::to_string(c.line) + ": error: ";
        EXPECT_NE(r.output.find(expected + c.reason), std::string::npos) << r.output;
        EXPECT_FALSE(fs::exists(rowsOf(dir)));
    }
}

TEST_F(ScriptTest, EveryProblemOfAScriptIsReported) {
    const Outcome r = compile(writeStage("02-mother", "[question 1]\n<wiggle>\n主人公「一／二／三／四」\n"));
    EXPECT_EQ(r.exitCode, 1);
    for (const char* reason : {":1: error: question 1 has no question text", ":2: error: unknown marker",
                               ":3: error: a window of 4 lines"})
        EXPECT_NE(r.output.find(reason), std::string::npos) << r.output;
}

TEST_F(ScriptTest, AFolderMustBeNamedByNumberAndTitle) {
    // The script itself is good, so only the folder's name can cause the refusal.
    const Outcome r = compile(writeStage("opening", kGood));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("a stage folder is named NN-title"), std::string::npos) << r.output;
}

TEST_F(ScriptTest, TwoStagesMakeExactTables) {
    const fs::path first = writeStage("01-opening", "# the first stage\n"
                                                    "[question 1]\n"
                                                    "Q: ぼくを起こしたのは？\n"
                                                    "hint: ひもは、どこへ？\n"
                                                    "result: バケツ「一滴ずつ。／重くなった。」\n"
                                                    "result 2: ひも「結んであった。」\n"
                                                    "\n"
                                                    "主人公「……ん。／ぼくの頭か。」\n"
                                                    "<small> 主人公: だれ？\n"
                                                    "<anim 1>\n"
                                                    "雨の音がする。\n"
                                                    "<delay 48>\n"
                                                    "[wrong 1]\n"
                                                    "主人公「ちがう。」\n"
                                                    "[wrong 1, try 2]\n"
                                                    "主人公「やっぱり、ちがう。」\n"
                                                    "[end]\n"
                                                    "主人公「よし。」\n"
                                                    "<big> 主人公「行こう。」\n"
                                                    "[cards]\n"
                                                    "result card: ひもを結んだのは、だれ？\n");
    const fs::path second = writeStage("02-mother", "[question 1]\nQ: 子どもは？\nhint: 鉢のまわり。\n"
                                                    "[question 2]\nQ: 水は？\nhint: 床の下。\n"
                                                    "[after]\n花「夜ね。」\n"
                                                    "[cards]\nafter: そのあとの花。\nlead: 見る？\n");
    // `tables` reads the rows files, so both stages must compile first; ASSERT stops the test here
    // if one doesn't.
    ASSERT_EQ(compile(first).exitCode, 0);
    ASSERT_EQ(compile(second).exitCode, 0);
    // The test doesn't create this folder; the tool has to.
    const fs::path out = root / "textfile";
    // The order on the command line does not matter; the stage numbers do.
    const Outcome r =
        run("tables " + quoted(out) + " " + quoted(rowsOf(second)) + " " + quoted(rowsOf(first)));
    ASSERT_EQ(r.exitCode, 0) << r.output;

    // The start rows of the end and after parts are never shown: their
    // first windows follow them.
    const std::string scenario = "OPENING\ttag\tchar\tspeech\tMOTHER\ttag\tchar\tspeech\n"
                                 "+\tquestion_1\t+\tQ.ぼくを起こしたのは？\t+\tquestion_1\t+\tQ.子どもは？\n"
                                 "+\t+\t主人公\t……ん。##ぼくの頭か。\t+\tend\t+\t+\n"
                                 "+\tsmall\t主人公\tだれ？\t+\tquestion_2\t+\tQ.水は？\n"
                                 "+\tanim_1\t+\t+\t+\tend\t+\t+\n"
                                 "+\t+\t+\t雨の音がする。\t+\tafter_end\t+\t+\n"
                                 "+\tdelay_48\t+\t+\t+\t+\t花\t夜ね。\n"
                                 "+\tend\t+\t+\t+\tend\t+\t+\n"
                                 "+\tquestion_1_1_1\t+\t+\t+\tafter_text\t+\tそのあとの花。\n"
                                 "+\t+\t主人公\tちがう。\t+\tafter_lead\t+\t見る？\n"
                                 "+\tend\t+\t+\t+\t+\t+\t+\n"
                                 "+\tquestion_1_1_2\t+\t+\t+\t+\t+\t+\n"
                                 "+\t+\t主人公\tやっぱり、ちがう。\t+\t+\t+\t+\n"
                                 "+\tend\t+\t+\t+\t+\t+\t+\n"
                                 "+\tquestion_1_result\tバケツ\t一滴ずつ。##重くなった。\t+\t+\t+\t+\n"
                                 "+\tquestion_1_result_2\tひも\t結んであった。\t+\t+\t+\t+\n"
                                 "+\tstage_end\t+\t+\t+\t+\t+\t+\n"
                                 "+\t+\t主人公\tよし。\t+\t+\t+\t+\n"
                                 "+\tbig\t主人公\t行こう。\t+\t+\t+\t+\n"
                                 "+\tend\t+\t+\t+\t+\t+\t+\n"
                                 "+\trobo\t+\tひもを結んだのは、だれ？\t+\t+\t+\t+\n";
    // Each stage fills four columns headed by its title, and the shorter stage is padded with "+".
    // A "／" in a window becomes "##", and [wrong 1, try 2] under question 1 becomes
    // question_1_1_2. Result rows come after the wrong-answer blocks, though the script gives them
    // before the windows.
    EXPECT_EQ(readFile(out / "scenarioData.txt"), scenario);
    // One row a stage: the title, then three hint cells. Stage 1 has one hint and two "+", stage 2
    // two hints and one "+".
    EXPECT_EQ(readFile(out / "hintData.txt"), "OPENING\tひもは、どこへ？\t+\t+\n"
                                              "MOTHER\t鉢のまわり。\t床の下。\t+\n");
}

TEST_F(ScriptTest, TheTablesNeedEveryStageFromOne) {
    const fs::path third = writeStage("03-deer", kGood);
    // Stage 3 compiles on its own; the gap in the numbers is noticed only when the tables are
    // joined.
    ASSERT_EQ(compile(third).exitCode, 0);
    const Outcome r = run("tables " + quoted(root / "textfile") + " " + quoted(rowsOf(third)));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("stage 1 is missing"), std::string::npos) << r.output;
    // A refused run must leave no scenario table behind.
    EXPECT_FALSE(fs::exists(root / "textfile" / "scenarioData.txt"));
}

} // namespace

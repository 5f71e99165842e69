// The scenario and hint readers: the grid rules on small texts, and the
// tables that the build assembles from the stage scripts, read back.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "MasterData/HintData.hpp"
#include "MasterData/ScenarioData.hpp"
#include "platform/files/local_files.hpp"
#include "system/TextManager.hpp"

namespace fs = std::filesystem;
using tovemarsh::HintData;
using tovemarsh::ScenarioData;

namespace {

// The link resolves to the running test binary. The first parent_path() drops its file name and
// the second its folder, so the binary must sit one folder below the build root.
fs::path buildDir() {
    return fs::canonical("/proc/self/exe").parent_path().parent_path();
}
// Three steps up from this source file: tests/game, then tests, then the root that holds assets.
// Moving the file to another depth breaks the lookup of the scripts.
fs::path sourceDir() {
    return fs::path(__FILE__).parent_path().parent_path().parent_path();
}

// A file that cannot be opened yields an empty string and no exception, so a missing script shows
// up later as a wrong number of questions.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The returned source owns its content and gives the same text at every call.
tovemarsh::TableSource text(std::string content) {
    return [content = std::move(content)] { return content; };
}

// One stage group: title, tag, char, speech.
std::string group(const std::vector<std::vector<std::string>>& rows) {
    // Tabs go between cells only and a line feed ends each row. An empty cell stays as two tabs in
    // a row: {"+", "+", "", "lost"} becomes "+\t+\t\tlost\n".
    std::string out;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i)
            out += (i ? "\t" : "") + row[i];
        out += "\n";
    }
    return out;
}

TEST(ScenarioDataTest, CellsRowsAndLineBreaks) {
    ScenarioData data(text(group({{"OPENING", "tag", "char", "speech"},
                                  {"+", "question_1", "+", "Q.だれ？"},
                                  {"+", "+", "主人公", "a##b"},
                                  {"+", "+", "", "lost"},
                                  {"+", "end", "+", "+"},
                                  {"+", "end", "+", "+"}})));
    // The title sits in the header, which is row 0; the rows below it count from 1.
    EXPECT_EQ(data.GetTitle(1), "OPENING");
    EXPECT_EQ(data.GetSpeech(1, 2), "a\nb");
    EXPECT_EQ(data.GetChar(1, 1), "+");
    // The leading "Q." is cut from the question's speech, and a question that does not exist gives
    // an empty string.
    EXPECT_EQ(data.GetQuestText(1, 1), "だれ？");
    EXPECT_EQ(data.GetQuestText(1, 2), "");
    EXPECT_EQ(data.GetNumberFromTag("end", 1), 4) << "the topmost of two";
    EXPECT_EQ(data.GetNumberFromTag("after_text", 1), -1);
    // A row ends at its first empty cell.
    EXPECT_EQ(data.GetTag(1, 3), "+");
    // Row 3 keeps just its two "+" cells, so the text after the gap cannot be reached.
    EXPECT_THROW(data.GetChar(1, 3), std::out_of_range);
    // A tag that is not found gives -1, and using that as a row throws.
    EXPECT_THROW(data.GetSpeech(1, data.GetNumberFromTag("after_text", 1)), std::out_of_range);
    EXPECT_THROW(data.GetTag(1, 99), std::out_of_range);
    EXPECT_THROW(data.GetTitle(2), std::out_of_range);
}

TEST(ScenarioDataTest, QuestionCountIsTheUnbrokenRunOfQuestionTags) {
    // Stage 1: questions 1 and 3; stage 2: question 2 above question 1;
    // stage 3: none; stage 4: all three.
    ScenarioData data(text(group(
        {{"A", "tag", "char", "speech", "B", "tag", "char", "speech", "C", "tag", "char", "speech", "D",
          "tag", "char", "speech"},
         {"+", "question_1", "+", "+", "+", "question_2", "+", "+", "+", "+", "+", "+", "+", "question_1",
          "+", "+"},
         {"+", "question_3", "+", "+", "+", "question_1", "+", "+", "+", "+", "+", "+", "+", "question_2",
          "+", "+"},
         {"+", "end", "+", "+", "+", "end", "+", "+", "+", "+", "+", "+", "+", "question_3", "+", "+"}})));
    // Stage 1 lacks question_2, so the count stops at 1 although question_3 is there. In stage 2
    // question_2 stands above question_1 and does not extend the run.
    EXPECT_EQ(data.GetQuestCount(1), 1);
    EXPECT_EQ(data.GetQuestCount(2), 1);
    EXPECT_EQ(data.GetQuestCount(3), 0);
    EXPECT_EQ(data.GetQuestCount(4), 3);
    // With four columns a stage, stage 5 would begin at column 16, one past the header's last
    // cell.
    EXPECT_THROW(data.GetQuestCount(5), std::out_of_range);
}

TEST(ScenarioDataTest, AnUnreadTableHasNoRowsAndIsParsedOnce) {
    int reads = 0;
    // Counts how often the source is asked. An empty result has to count as parsed too, or each of
    // the calls below would read again.
    ScenarioData data([&reads] {
        ++reads;
        return std::string();
    });
    EXPECT_THROW(data.GetQuestCount(1), std::out_of_range);
    EXPECT_THROW(data.GetTitle(1), std::out_of_range);
    EXPECT_EQ(data.GetNumberFromTag("question_1", 1), -1);
    EXPECT_EQ(reads, 1);
}

TEST(ScenarioDataTest, TheLog) {
    ScenarioData data(text(""));
    data.SetLogText("x", "y");
    data.ResetLogText();
    data.SetLogString();
    data.SetLogText("A", "hi");
    data.SetLogText("", "");
    // The first entry is gone after the reset. Each later one reads "[name]", a line feed, the
    // speech and two line feeds, so the empty pair leaves "[]" and three line feeds.
    EXPECT_EQ(data.GetLogText(), "\n" + std::string(38, '-') + "\n\n[A]\nhi\n\n[]\n\n\n");
}

TEST(HintDataTest, OneRowAStage) {
    // There is no header row here: stage 1 is the first line, its title is cell 0 and hints 1 to 3
    // are the cells after it. A "+" cell comes back as it is.
    HintData data(text("OPENING\tひも##の先\t+\t+\nMOTHER\t一\t二\t三\n"));
    EXPECT_EQ(data.GetHintText(1, 1), "ひも\nの先");
    EXPECT_EQ(data.GetHintText(2, 3), "三");
    EXPECT_EQ(data.GetHintText(1, 2), "+");
    EXPECT_THROW(data.GetHintText(3, 1), std::out_of_range);
}

// The tables that the build wrote from the stage scripts.
class ShippedTablesTest : public ::testing::Test {
protected:
    // Read as the game reads them: through the text loader, from the
    // install folder (the build folder).
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the pointers below are not
        // used while still null.
        ASSERT_TRUE(fs::exists(buildDir() / "textfile" / ScenarioData::FILE_NAME))
            << "the tables are built with the game (target tovemarsh_textfile)";
        files = platform::makeLocalFiles(buildDir(), fs::temp_directory_path());
        loader = std::make_unique<tovemarsh::TextManager>(files.get());
        loader->addFile(ScenarioData::FILE_NAME);
        loader->addFile(HintData::FILE_NAME);
        // The table fetches its text through the loader when it reads, so the loader must still
        // exist then.
        scenario =
            std::make_unique<ScenarioData>([this] { return loader->getLoadText(ScenarioData::FILE_NAME); });
        hints = std::make_unique<HintData>([this] { return loader->getLoadText(HintData::FILE_NAME); });
    }
    // Members are destroyed in reverse order: the tables go before the loader they call, and the
    // loader before the files it points to.
    std::unique_ptr<rt::Files> files;
    std::unique_ptr<tovemarsh::TextManager> loader;
    std::unique_ptr<ScenarioData> scenario;
    std::unique_ptr<HintData> hints;
};

// The question and hint lines of a stage's script, read plainly.
struct WrittenQuestion {
    std::string question, hint;
};
// A "[question " line opens a new record and the lines after it fill that record, so it has to
// come before any "Q: " or "hint: " line. The numbers 3 and 6 are the lengths of those prefixes.
std::vector<WrittenQuestion> writtenQuestions(const fs::path& script) {
    std::vector<WrittenQuestion> out;
    std::istringstream in(readFile(script));
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with("[question ")) out.emplace_back();
        if (line.starts_with("Q: ")) out.back().question = line.substr(3);
        if (line.starts_with("hint: ")) out.back().hint = line.substr(6);
    }
    return out;
}
// The scripts mark a line break with a full-width slash, while the table readers return a line
// feed; this brings both to one form before they are compared.
std::string withLineFeeds(std::string text) {
    return std::regex_replace(text, std::regex("／"), "\n");
}

TEST_F(ShippedTablesTest, ThirtyStagesInOrderWithTheirQuestionsAndHints) {
    const std::vector<std::string> titles{
        "OPENING",  "MOTHER",   "DEER",    "GARGOYLE",  "CATS",  "VIOLINIST", "TWINS", "GARDEN",
        "HOSPITAL", "FROG",     "WOMEN",   "MUSEUM",    "WHALE", "PIERROT",   "MIMIC", "MIRROR",
        "HORNWORM", "CAGE",     "OCTOPUS", "PINOCCHIO", "LEAF",  "GIRL",      "OWL",   "CLEANER",
        "DIARY",    "HEADLESS", "FOREST",  "ASTRONAUT", "BOOK",  "PSYCHE"};
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const int st = static_cast<int>(i) + 1;
        SCOPED_TRACE(titles[i]);
        EXPECT_EQ(scenario->GetTitle(st), titles[i]);
        EXPECT_EQ(scenario->GetTag(st, 0), "tag");
        EXPECT_EQ(scenario->GetTag(st, 1), "question_1");
        const bool single = titles[i] == "OPENING" || titles[i] == "DIARY" || titles[i] == "PSYCHE";
        // Fatal on a mismatch, because the count steers the comparisons below.
        ASSERT_EQ(scenario->GetQuestCount(st), single ? 1 : 3);

        char folder[64];
        // Script folders carry a two-digit stage number and the title in lower case, as in
        // "01-opening" for stage 1.
        std::snprintf(folder, sizeof folder, "%02d-", st);
        std::string name = titles[i];
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto written =
            writtenQuestions(sourceDir() / "assets" / "stages" / (folder + name) / "script.txt");
        // Must hold before the loop, which indexes the written questions by the table's count.
        ASSERT_EQ(written.size(), static_cast<std::size_t>(scenario->GetQuestCount(st)));
        for (int q = 1; q <= 3; ++q) {
            if (q <= scenario->GetQuestCount(st)) {
                EXPECT_EQ(scenario->GetQuestText(st, q), withLineFeeds(written[q - 1].question));
                EXPECT_EQ(hints->GetHintText(st, q), withLineFeeds(written[q - 1].hint));
                EXPECT_FALSE(scenario->GetQuestText(st, q).empty());
            } else {
                // A stage with a single question still has cells for hints 2 and 3, filled with
                // "+".
                EXPECT_EQ(hints->GetHintText(st, q), "+");
            }
        }
    }
    // Neither table may hold a stage beyond the thirty titles listed above.
    EXPECT_THROW(scenario->GetTitle(31), std::out_of_range);
    EXPECT_THROW(hints->GetHintText(31, 1), std::out_of_range);
}

} // namespace

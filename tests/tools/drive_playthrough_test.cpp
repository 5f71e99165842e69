// The drive's play-through and gallery over the built game: every part that
// is ready is played from a new save by taps alone, stages 1 and 2 among
// them, after part included, and the gallery pictures each part and card and
// lays a contact sheet a stage.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

fs::path tool() {
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "tovemarsh-drive";
}

struct Outcome {
    int exitCode = -1;
    std::string out;
};

// Runs the drive with its log (standard error) into `log`.
Outcome run(const std::string& arguments, const fs::path& log, const fs::path& exe = tool()) {
    Outcome r;
    FILE* pipe = popen(("'" + exe.string() + "' " + arguments + " 2>'" + log.string() + "'").c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        r.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string readFile(const fs::path& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    std::string text;
    if (!f) return text;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), f))
        text.append(buffer.data(), n);
    std::fclose(f);
    return text;
}

int playedParts(const std::string& out) {
    const auto at = out.rfind("played ");
    return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + 7);
}

class DrivePlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path build = tool().parent_path();
        if (!fs::exists(build / "assets" / "index.json") ||
            !fs::exists(build / "textfile" / "scenarioData.txt"))
            GTEST_SKIP() << "the assets and the text tables are not built";
        std::string pattern = (fs::temp_directory_path() / "tovemarsh-play-XXXXXX").string();
        root = mkdtemp(pattern.data());
    }
    void TearDown() override {
        std::error_code ec;
        if (!root.empty()) fs::remove_all(root, ec);
    }
    fs::path root;
};

TEST_F(DrivePlayTest, PlaysStagesOneAndTwoThroughToTheirResultCards) {
    const Outcome r = run("--playthrough", root / "log.txt");
    const std::string log = readFile(root / "log.txt");
    ASSERT_EQ(r.exitCode, 0) << r.out << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    // Stage 1 has a question and its end; stage 2 three questions, the end
    // and the after part.
    EXPECT_GE(playedParts(r.out), 7) << r.out;
    for (const char* part : {"stage 1 OPENING part 1", "stage 1 OPENING part END", "stage 2 MOTHER part 3",
                             "stage 2 MOTHER part END", "stage 2 MOTHER part AFTER"})
        EXPECT_NE(log.find(part), std::string::npos) << part;
    EXPECT_NE(r.out.find("after parts: bought through the after card"), std::string::npos) << r.out;
    // One wrong answer to each of the four questions before the right one.
    std::size_t wrong = 0;
    for (auto at = log.find("wrong answer at"); at != std::string::npos;
         at = log.find("wrong answer at", at + 1))
        ++wrong;
    EXPECT_GE(wrong, 4u);
}

TEST_F(DrivePlayTest, TheGalleryPicturesEveryPartAndCardAndASheetAStage) {
    const fs::path gallery = root / "gallery";
    const Outcome r = run("--gallery '" + gallery.string() + "'", root / "log.txt");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    for (const char* file :
         {"01-1-card-title.png", "01-1-start.png", "01-1-question.png", "01-1-card-clear.png",
          "01-END-end.png", "01-END-card-result.png", "02-END-anim1.png", "02-END-card-after.png",
          "02-AFTER-anim7.png", "sheet-01.png", "sheet-02.png"})
        EXPECT_TRUE(fs::exists(gallery / file)) << file;
    // A sheet holds its pictures: far more than a blank page.
    ASSERT_TRUE(fs::exists(gallery / "sheet-02.png"));
    EXPECT_GT(fs::file_size(gallery / "sheet-02.png"), 200000u);
}

// The script commands of the game: `goto` a question whose text has a line
// break, `read` it through, and `state` as one sound JSON line.
TEST_F(DrivePlayTest, AScriptGoesToAQuestionReadsItAndReportsItsState) {
    const fs::path script = root / "script.txt";
    {
        std::FILE* f = std::fopen(script.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("frames 10\ngoto 2 2\nframes 150\nread\nstate\n", f);
        std::fclose(f);
    }
    const Outcome r = run("< '" + script.string() + "'", root / "log.txt");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("(puzzle)"), std::string::npos) << r.out;
    const auto line = r.out.substr(r.out.rfind('{'));
    const auto state = nlohmann::json::parse(line, nullptr, false);
    ASSERT_TRUE(state.is_object()) << line;
    EXPECT_FALSE(state.contains("appStateError")) << line;
    EXPECT_EQ(state.value("stage", 0), 2);
    EXPECT_EQ(state.value("part", ""), "2");
    EXPECT_TRUE(state.value("puzzle", false));
    EXPECT_NE(state.value("question", "").find('\n'), std::string::npos) << "the question's own line break";
}

// A game whose first stage has lost its end part goes back to the title after
// the question and sends the player to that stage again and again: the run
// ends as stuck instead of going round for ever.
TEST_F(DrivePlayTest, AStageThatNeverEndsIsReportedAsStuck) {
    const fs::path build = tool().parent_path();
    const fs::path game = root / "game";
    fs::create_directories(game / "textfile");
    fs::copy_file(tool(), game / "tovemarsh-drive");
    fs::create_directory_symlink(build / "assets", game / "assets");
    if (fs::exists(build / "tovDB_Master.db"))
        fs::copy_file(build / "tovDB_Master.db", game / "tovDB_Master.db");
    fs::copy_file(build / "textfile" / "hintData.txt", game / "textfile" / "hintData.txt");
    std::string table = readFile(build / "textfile" / "scenarioData.txt");
    // The first stage's columns come first on each row: its first end row is
    // the first one in the table.
    const auto at = table.find("\tstage_end\t");
    ASSERT_NE(at, std::string::npos);
    table.replace(at, 11, "\tstage_gone\t");
    {
        std::FILE* f = std::fopen((game / "textfile" / "scenarioData.txt").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(table.data(), 1, table.size(), f);
        std::fclose(f);
    }
    const Outcome r = run("--playthrough --storage '" + (root / "save").string() + "'", root / "log.txt",
                          game / "tovemarsh-drive");
    EXPECT_NE(r.exitCode, 0) << r.out;
    EXPECT_NE(readFile(root / "log.txt").find("stuck: stage 1 part 1 begun 4 times"), std::string::npos)
        << r.out;
}

TEST_F(DrivePlayTest, AGalleryWithoutItsFolderIsABadOption) {
    const Outcome r = run("--gallery", root / "log.txt");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(readFile(root / "log.txt").find("--gallery needs DIR"), std::string::npos);
}

} // namespace

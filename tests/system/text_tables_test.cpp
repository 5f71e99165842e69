// Loading the two text tables, and a start that ends when one of them is
// missing, unreadable or empty, with the saved progress left as it was.
#include "app_fixture.hpp"
#include "quillkit/core/Log.hpp"
#include "system/TextManager.hpp"

using apptest::AppTest;
using tovemarsh::TextManager;
namespace fs = std::filesystem;

// Writes text tables into the install folder and checks how they load, first through a TextManager
// alone, then through whole starts of the app. The second test makes a save with progress, then
// spoils each of two tables in three ways. Each such start must exit with 1, name the file in the
// log, send nothing and leave the save file unchanged. Every round puts a good table back, so only
// one is bad at a time.
TEST_F(AppTest, TextsAreNormalisedOnceRead) {
    struct Case {
        std::string file;
        std::string text;
    };
    const Case cases[] = {
        {"\r\n　a\tb\r\nc\t\r\n\r\n", "a\tb\nc\t"},
        {"\na\tb\nc\t\n", "a\tb\nc\t"},
        {"a\r\rb\n\r", "a\n\nb"},
    };
    for (const auto& c : cases) {
        savetest::SaveTest::writeFile(install / "textfile" / "t.txt", c.file);
        TextManager texts(files.get());
        EXPECT_EQ(texts.getLoadText("t.txt"), "");
        texts.addFile("t.txt");
        EXPECT_EQ(texts.getLoadText("t.txt"), c.text);
        EXPECT_EQ(texts.getLoadText("never.txt"), "");
        EXPECT_FALSE(texts.failedFile());
        texts.clearAllText();
        EXPECT_EQ(texts.getLoadText("t.txt"), "");
    }
}

TEST_F(AppTest, ABadTextTableEndsTheStartAndKeepsTheSave) {
    // A save with progress, from an earlier start.
    start();
    save().data["stageClearArr"] = tovemarsh::SaveArray{1, 1};
    ASSERT_TRUE(save().flush());
    stop();
    // Read after stop(), so that whatever shutting down writes is already part of the baseline.
    std::string saveBefore = savetest::SaveTest::readFile(storage / "tovDB.db");
    const std::size_t sentBefore = http.sent.size();

    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
    };
    const Case cases[] = {
        {"missing", [](const fs::path& f) { fs::remove(f); }},
        {"unreadable",
         [](const fs::path& f) {
             // A directory under the table's name exists but cannot be read as a text file.
             fs::remove(f);
             fs::create_directory(f);
         }},
        {"empty", [](const fs::path& f) { savetest::SaveTest::writeFile(f, " \r\n\n　"); }},
    };
    std::vector<std::string> lines;
    quillkit::Log::setOutput([&](const std::string& l) { lines.push_back(l); });
    for (const char* table : {"scenarioData.txt", "hintData.txt"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(table) + " " + c.name);
            fs::path file = install / "textfile" / table;
            std::string good = table == std::string("hintData.txt") ? "ヒント\n" : "タイトル\t+\t+\t+\n";
            c.spoil(file);
            // Both outlast a round: without the reset, the previous round's exit code and log
            // lines could satisfy the checks below.
            system.exitCode.reset();
            lines.clear();
            start();
            EXPECT_EQ(system.exitCode, 1);
            bool named = false;
            for (const auto& l : lines)
                named = named || l.find(std::string("textfile/") + table) != std::string::npos;
            EXPECT_TRUE(named);
            EXPECT_EQ(http.sent.size(), sentBefore) << "nothing is reported after a failed start";
            stop();
            EXPECT_EQ(savetest::SaveTest::readFile(storage / "tovDB.db"), saveBefore);
            // Copes with what any of the three cases leaves: nothing, a directory or a blank file.
            // A directory left here would block the write that follows.
            fs::remove_all(file);
            savetest::SaveTest::writeFile(file, good);
        }
    }
    // The output handler refers to the local lines, so it must be gone before they are.
    quillkit::Log::setOutput(nullptr);
}

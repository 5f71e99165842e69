// The service bases and the log, and the framework's list loader of text
// files.
#include "app_fixture.hpp"
#include "quillkit/core/BaseClass.hpp"
#include "quillkit/core/Log.hpp"
#include "system/SystemBaseClass.hpp"
#include "system/TextFileManager.hpp"

using apptest::AppTest;
using tovemarsh::SaveValue;

namespace {

// Collects the log's output lines for as long as it lives. The log has one output for the whole
// program, so two of these must not overlap.
struct Lines {
    Lines() {
        quillkit::Log::setOutput([this](const std::string& l) { all.push_back(l); });
    }
    // The output function holds a pointer to this object, so it has to be removed before the
    // object goes, also when a test ends early.
    ~Lines() { quillkit::Log::setOutput(nullptr); }
    std::vector<std::string> all;
};

// Records each call as level, message and name, so that a test can see by which method a line
// arrived. A missing name is recorded as an empty text.
class Sink : public quillkit::IFLogger {
public:
    // Calls to the general method leave no trace in got.
    void log(const std::string&, const std::string&, const std::optional<std::string>&) override {}
    void debug(const std::string& m, const std::optional<std::string>& n) override {
        got.push_back("debug " + m + " " + n.value_or(""));
    }
    void info(const std::string& m, const std::optional<std::string>& n) override {
        got.push_back("info " + m + " " + n.value_or(""));
    }
    void warning(const std::string& m, const std::optional<std::string>& n) override {
        got.push_back("warning " + m + " " + n.value_or(""));
    }
    void error(const std::string& m, const std::optional<std::string>& n) override {
        got.push_back("error " + m + " " + n.value_or(""));
    }
    std::vector<std::string> got;
};

// A service that opens its protected helpers to the test.
class Service : public tovemarsh::SystemBaseClass {
public:
    explicit Service(bool debug = false)
        : SystemBaseClass("Service", debug) {}
    using SystemBaseClass::flushDB;
    using SystemBaseClass::getFromDB;
    using SystemBaseClass::logDebug;
    using SystemBaseClass::logError;
    using SystemBaseClass::logInfo;
    using SystemBaseClass::logWarning;
    using SystemBaseClass::setForDB;
};

} // namespace

TEST(Log, WritesOneLineInTheCommonForm) {
    Lines lines;
    quillkit::Log::logInfo("A", "text");
    quillkit::Log::logWarning("B", "careful");
    quillkit::Log::logError("C", "broken");
    // An empty message still gives a line: the tag and the space after it. Info lines carry no
    // level mark.
    quillkit::Log::logInfo("D", "");
    EXPECT_EQ(lines.all,
              (std::vector<std::string>{"[A] text", "[B] <WARNING> careful", "[C] <ERROR> broken", "[D] "}));
}

TEST_F(AppTest, DebugLinesFollowTheSwitchAndReachTheSinkAsInfo) {
    start();
    // Capturing begins after start(), so lines logged during the start are not in the list, which
    // is compared as a whole below.
    Lines lines;
    auto sink = std::make_shared<Sink>();
    Service s;
    s.setLogger(sink);
    s.logDebug("hidden");
    s.logInfo("i");
    s.logWarning("w");
    s.logError("e");
    s.setDebugLogEnabled();
    s.logDebug("shown");
    // Both calls log their own name besides changing isActive, so they add two lines to the output
    // and to the sink.
    s.onDeactivate();
    EXPECT_FALSE(s.isActive);
    s.onActivate();
    EXPECT_TRUE(s.isActive);
    // The full comparison also shows that "hidden" was dropped and not kept back until the switch
    // was turned on.
    EXPECT_EQ(lines.all, (std::vector<std::string>{"[Service] i", "[Service] <WARNING> w",
                                                   "[Service] <ERROR> e", "[Service] shown",
                                                   "[Service] onDeactivate()", "[Service] onActivate()"}));
    EXPECT_EQ(sink->got, (std::vector<std::string>{"info i Service", "warning w Service", "error e Service",
                                                   "info shown Service", "info onDeactivate() Service",
                                                   "info onActivate() Service"}));
}

TEST_F(AppTest, ServicesReachTheSaveBagWithDefaults) {
    start();
    Service s;
    EXPECT_EQ(s.main, main.get());
    save().data["zero"] = 0;
    save().data["empty"] = "";
    save().data["no"] = false;
    save().data["nothing"] = nullptr;
    struct Case {
        const char* key;
        bool isDefault;
    };
    // Only null and a missing key give the default. 0, an empty text and false are values of their
    // own, so the default must not be chosen by testing whether the value is true.
    for (auto [key, isDefault] : {Case{"zero", false}, Case{"empty", false}, Case{"no", false},
                                  Case{"nothing", true}, Case{"absent", true}}) {
        SaveValue got = s.getFromDB(key, "default");
        EXPECT_EQ(got.isText() && got.asText() == "default", isDefault) << key;
    }
    // Without the flush flag nothing reaches the file until a flush.
    s.setForDB("later", 5);
    EXPECT_EQ(tovemarsh::toInt(save().data["later"]), 5);
    // Stopping does not flush: "later" was in the bag but is gone after the restart.
    stop();
    start();
    EXPECT_FALSE(save().data.count("later"));
    Service t;
    // The third argument flushes at once, so "now" is in the file before the stop.
    t.setForDB("now", 6, true);
    stop();
    start();
    EXPECT_EQ(saved("now"), "6");

    Service u;
    u.exit();
    EXPECT_EQ(u.main, nullptr);
    EXPECT_TRUE(u.isDisposed);
}

TEST_F(AppTest, TheListLoaderReportsProgressAndCompletesInOrder) {
    start();
    // The line breaks around the text are removed on loading, so this file gives just "A".
    savetest::SaveTest::writeFile(install / "textfile" / "a.txt", "\r\nA\r\n");
    savetest::SaveTest::writeFile(install / "textfile" / "b.txt", "B");
    Lines lines;
    tovemarsh::TextFileManager manager("textfile/", true, true);
    std::vector<std::pair<int, int>> progress;
    std::optional<tovemarsh::TextFileManager::Texts> texts;
    manager.setProgressCallback([&](int total, int loaded) { progress.emplace_back(total, loaded); });
    manager.setCompletionCallback([&](const auto& t) { texts = t; });
    manager.load({"b.txt", "a.txt"});
    // A second list given while the first is loading is refused with a warning, and the first list
    // goes on unchanged.
    manager.load({"a.txt"});
    EXPECT_TRUE(
        std::count(lines.all.begin(), lines.all.end(),
                   "[TextFileManager] <WARNING> startLoadingFiles() @ 既に読み込み処理が実行中です。"));
    // Completion is not reported from within load(); it needs time to pass first. Callers can
    // therefore not use the texts right after the call.
    EXPECT_FALSE(texts);
    waitMs(1);
    ASSERT_TRUE(texts);
    // The texts come in the order of the list that was given, b before a, and not sorted by name.
    EXPECT_EQ(*texts, (tovemarsh::TextFileManager::Texts{{"b.txt", "B"}, {"a.txt", "A"}}));
    // Each pair is the total followed by the number loaded so far, with one report per file.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}}));

    // A list with a file that cannot be read never completes.
    texts.reset();
    // The first list has completed, so the same manager accepts a new one.
    manager.load({"a.txt", "missing.txt"});
    waitMs(100);
    EXPECT_FALSE(texts);
    manager.dispose();
    // A second dispose() must pass without error.
    manager.dispose();
}

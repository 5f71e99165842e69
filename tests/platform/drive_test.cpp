// The drive tool: its options, its script lines (good ones, a bad line's
// number and exit code), the application's own commands and state, and the
// pictures it writes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "platform/headless/drive.hpp"

namespace {

using namespace platform::drive;

// An application with one command of its own and a field for the state line.
class EchoApp : public tovemarsh::Application {
public:
    // Must be a JSON object, because the state line carries these fields in one object with the
    // tool's own, as the first script test reads them.
    std::string stateJson() const override {
        return R"({"scene":"title","echoes":)" + std::to_string(echoes) + "}";
    }
    std::vector<tovemarsh::DriveCommand> driveCommands() override {
        // The handler reads args[0] unchecked and so relies on the tool to answer a missing word
        // with the usage text first. It returns an empty string for success and the error message
        // otherwise. It captures this, so the command must not be called after the application is
        // gone.
        return {{"echo", "echo WORD", 1, 1, [this](const std::vector<std::string>& args, std::ostream& out) {
                     ++echoes;
                     out << args[0] << "\n";
                     return std::string(args[0] == "fail" ? "echo refused" : "");
                 }}};
    }
    int echoes = 0;
};

// Each call makes a new EchoApp, so its counter starts at 0 for every platform that is started.
platform::AppFactory echoFactory() {
    return [](rt::Player&, rt::Library&) { return std::make_unique<EchoApp>(); };
}

struct ScriptRun {
    int code;
    std::string out, err;
};

class DriveScript : public ::testing::Test {
protected:
    // A new platform for each test, so the frame count in the state line starts from 0. The screen
    // is half the design size in each direction, which lets the tests tell picture pixels
    // (320x560) from stage units (640x1120).
    void SetUp() override {
        platform::HeadlessOptions options;
        options.screen = platform::ScreenSize{320, 560};
        options.storageDir = ::testing::TempDir();
        platform_ = std::make_unique<platform::HeadlessPlatform>(options);
        platform_->startApplication(echoFactory());
    }
    // Each call builds a new Script, and its line numbers start at 1 again, but the platform stays
    // the same within a test, so frames and echoes carry on from one run to the next. The
    // application's commands have to be added before the script is run, or "echo" would be
    // unknown.
    ScriptRun run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        Script s(*platform_, out, err);
        s.addApplicationCommands();
        int code = s.run(in);
        return {code, out.str(), err.str()};
    }
    std::unique_ptr<platform::HeadlessPlatform> platform_;
};

TEST_F(DriveScript, RunsEveryKindOfLine) {
    // Besides the commands, the script holds what has to be tolerated: a comment, an empty line, a
    // carriage return before the line end and spaces around a command.
    ScriptRun r = run("# a comment\n"
                      "\n"
                      "frames 3\r\n"
                      "  tap 320 560  \n"
                      "swipe 100 900 500 300\n"
                      "pause\n"
                      "resume\n"
                      "echo hello\n"
                      "state\n");
    ASSERT_EQ(r.code, kExitOk) << r.err;
    EXPECT_EQ(r.err, "");
    std::istringstream lines(r.out);
    std::string echoed, state;
    // Output comes in script order, and the commands before "echo" must print nothing, or their
    // text would be read here as the echoed word.
    std::getline(lines, echoed);
    std::getline(lines, state);
    EXPECT_EQ(echoed, "hello");
    auto j = nlohmann::json::parse(state);
    // 3 frames, a tap's press and release, a swipe's press, moves and release.
    EXPECT_EQ(j["frame"], 3 + 2 + 2 + platform::HeadlessPlatform::kSwipeMoves);
    EXPECT_EQ(j["paused"], false);
    EXPECT_EQ(j["profile"], "desktop");
    EXPECT_EQ(j["os"], "Windows 10");
    EXPECT_EQ(j["screen"], nlohmann::json::array({320, 560}));
    EXPECT_EQ(j["stageSize"], nlohmann::json::array({640, 1120}));
    EXPECT_EQ(j["scene"], "title"); // the application's own fields follow
    EXPECT_EQ(j["echoes"], 1);
}

TEST_F(DriveScript, ABadLineStopsTheScriptWithItsNumber) {
    struct Case {
        std::string script;
        int line;
        std::string message;
    } cases[] = {
        {"fly\n", 1, "unknown command 'fly'"},    {"frames 2\n\n# note\nframes\n", 4, "usage: frames N"},
        {"frames -1\n", 1, "frame count"},        {"frames 1.5\n", 1, "frame count"},
        {"tap 10\n", 1, "usage: tap X Y"},        {"tap 10 y\n", 1, "not a number: 'y'"},
        {"swipe 1 2 3 4 5\n", 1, "usage: swipe"}, {"shot picture.jpg\n", 1, ".png"},
        {"state now\n", 1, "usage: state"},       {"echo\n", 1, "usage: echo WORD"},
        {"echo fail\n", 1, "echo refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // The added "state" line is a marker: had the script gone on after the bad line, its
        // "frame" field would show up in the output.
        ScriptRun r = run(c.script + "state\n");
        EXPECT_EQ(r.code, kExitBadLine);
        EXPECT_NE(r.err.find("line " + std::to_string(c.line) + ": "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("\"frame\""), std::string::npos) << "lines after the bad one ran";
    }
}

TEST_F(DriveScript, ShotWritesAPngOfTheScreensSize) {
    auto file = std::filesystem::path(::testing::TempDir()) / "drive-shot.png";
    // A picture left by an earlier run would otherwise let the test pass without anything being
    // written.
    std::filesystem::remove(file);
    ScriptRun r = run("frames 1\nshot " + file.string() + "\n");
    ASSERT_EQ(r.code, kExitOk) << r.err;
    std::ifstream in(file, std::ios::binary);
    // The first 24 bytes of a PNG hold the 8-byte signature, the length and type of the first
    // chunk (4 bytes each), then width at 16 and height at 20.
    std::vector<unsigned char> head(24);
    in.read(reinterpret_cast<char*>(head.data()), 24);
    // The stream turns false if the file did not open or held fewer than 24 bytes, so the checks
    // below see only bytes that were read.
    ASSERT_TRUE(in) << "no picture at " << file;
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, head.begin()));
    // PNG stores numbers with the high byte first: 320 is 00 00 01 40, which gives 1 << 8 | 0x40.
    auto be32 = [&](int at) {
        return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
    };
    EXPECT_EQ(be32(16), 320);
    EXPECT_EQ(be32(20), 560);

    // The missing folder is not created; the failed write is reported like any other bad line,
    // with the same exit code.
    ScriptRun bad = run(
        "shot " + (std::filesystem::path(::testing::TempDir()) / "no-such-folder" / "x.png").string() + "\n");
    EXPECT_EQ(bad.code, kExitBadLine);
    EXPECT_NE(bad.err.find("cannot write"), std::string::npos);
}

TEST(DriveOptions, ParsesEachOptionAndRejectsBadOnes) {
    // A value may follow as the next argument or after an equals sign; both forms are mixed here.
    auto ok =
        parseOptions({"--storage", "/tmp/save", "--profile", "ios", "--screen=750x1334", "--seed", "77"});
    ASSERT_EQ(ok.error, "");
    EXPECT_EQ(ok.options.headless.storageDir, "/tmp/save");
    EXPECT_TRUE(ok.options.storageGiven);
    EXPECT_EQ(ok.options.headless.profile, platform::Profile::Ios);
    ASSERT_TRUE(ok.options.headless.screen);
    EXPECT_EQ(ok.options.headless.screen->width, 750);
    EXPECT_EQ(ok.options.headless.seed, 77u);

    struct Case {
        // "-1" has to be refused and not wrapped into a huge unsigned seed, and a script command
        // such as "frames" is no option.
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--profile", "mac"}, "--profile"}, {{"--screen", "0x100"}, "--screen"},
        {{"--screen", "640"}, "--screen"},   {{"--seed", "-1"}, "--seed"},
        {{"--seed"}, "--seed needs N"},      {{"--bogus"}, "unknown option"},
        {{"frames"}, "unknown option"},      {{"--help=yes"}, "takes no value"},
    };
    for (const auto& c : cases) {
        auto parsed = parseOptions(c.args);
        // An option wrongly accepted leaves the error empty, and nothing is found in an empty
        // text, so that fails here too.
        EXPECT_NE(parsed.error.find(c.message), std::string::npos) << c.args[0] << ": " << parsed.error;
    }
}

TEST(DriveTool, ExitCodesForHelpBadOptionsAndMissingAssets) {
    std::istringstream none;
    std::ostringstream out, err;
    EXPECT_EQ(runTool({"--help"}, echoFactory(), none, out, err), kExitOk);
    EXPECT_NE(out.str().find("swipe X1 Y1 X2 Y2"), std::string::npos);
    EXPECT_EQ(runTool({"--profile", "mac"}, echoFactory(), none, out, err), kExitBadOptions);
    // A folder without the asset index is no install to run.
    auto empty = std::filesystem::path(::testing::TempDir()) / "drive-empty-install";
    std::filesystem::create_directories(empty);
    // A stream of its own, so the message of the bad-options call above cannot satisfy the search
    // below.
    std::ostringstream err2;
    std::istringstream script("state\n");
    EXPECT_EQ(runTool({}, echoFactory(), script, out, err2, empty), kExitNoAssets);
    EXPECT_NE(err2.str().find("asset folder"), std::string::npos);
}

} // namespace

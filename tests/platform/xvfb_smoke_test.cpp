// The game as a process: without a display it says so in one line and
// fails; on a virtual X display it opens its window, takes clicks and keeps
// running. Skipped where the game or the X tools are not there.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Tests run in the build folder, beside the game.
const std::filesystem::path kGame = std::filesystem::current_path() / "tovemarsh";
const std::filesystem::path kScript =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "scripts" / "xvfb-smoke";

struct Result {
    int code = -1;
    std::string output;
};

Result runShell(const std::string& command) {
    Result r;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        r.output += buffer.data();
    int status = pclose(pipe);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

bool haveTool(const char* name) {
    return runShell(std::string("command -v ") + name).code == 0;
}

TEST(GameProcess, WithoutADisplayItSaysSoInOneLineAndFails) {
    if (!std::filesystem::exists(kGame)) GTEST_SKIP() << "no game built at " << kGame;
    Result r = runShell("env -u DISPLAY -u WAYLAND_DISPLAY '" + kGame.string() + "'");
    EXPECT_NE(r.code, 0);
    EXPECT_EQ(r.output, "tovemarsh: no display to open a window on\n");
}

TEST(GameProcess, RunsOnAVirtualDisplayAndTakesClicks) {
    if (!std::filesystem::exists(kGame)) GTEST_SKIP() << "no game built at " << kGame;
    if (!std::filesystem::exists(kGame.parent_path() / "assets" / "index.json"))
        GTEST_SKIP() << "the assets are not built";
    for (const char* tool : {"Xvfb", "import", "xdotool"})
        if (!haveTool(tool)) GTEST_SKIP() << tool << " is not installed";
    auto shot = std::filesystem::path(::testing::TempDir()) / "xvfb-smoke.png";
    Result r = runShell("'" + kScript.string() + "' --game '" + kGame.string() + "' --out '" + shot.string() +
                        "' --wait 1 --click 120 300");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace

// The game as a process: without a display it says so in one line and
// fails; on a virtual X display it opens its window on the title, and a
// click on the start button leads on while the game keeps running. Skipped
// where the game or the X tools are not there.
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
    auto after = std::filesystem::path(::testing::TempDir()) / "xvfb-smoke-after.png";
    // On the script's 1280 x 1024 screen the window is 526 x 921 pixels; the
    // close button of the maker's full-screen ad, which the title shows at its
    // start, stands at (460, 250) in it, and the title's start button at
    // (263, 723). The waits leave room for a slow build (the sanitizers') to
    // reach the title and to move on.
    Result r = runShell("'" + kScript.string() + "' --game '" + kGame.string() + "' --out '" + shot.string() +
                        "' --wait 5 --click 460 250 --click 263 723");
    ASSERT_EQ(r.code, 0) << r.output;
    ASSERT_TRUE(std::filesystem::exists(after)) << r.output;

    // The title has gone: most of the window differs from before the click
    // (the title's fireflies alone change a few pixels).
    const auto picdiff = kGame.parent_path() / "tovemarsh-picdiff";
    if (!std::filesystem::exists(picdiff)) GTEST_SKIP() << "no tovemarsh-picdiff built";
    Result diff = runShell("'" + picdiff.string() + "' '" + shot.string() + "' '" + after.string() + "'");
    ASSERT_EQ(diff.code, 0) << diff.output;
    double share = 0;
    const auto at = diff.output.find("more than 32:");
    ASSERT_NE(at, std::string::npos) << diff.output;
    ASSERT_EQ(std::sscanf(diff.output.c_str() + at, "more than 32: %lf", &share), 1) << diff.output;
    EXPECT_GT(share, 15.0) << "the start button did not lead on\n" << diff.output;
}

} // namespace

// Stage 1 played headless at the style frame's size, when the line of its
// first conversation that the frame shows has been typed out, is the style
// frame: same composition, colours and text, with differences only where the
// protagonist breathes, the leak drips and the grain and wobble fall
// differently.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path buildDir() {
    return fs::canonical("/proc/self/exe").parent_path().parent_path();
}
fs::path sourceDir() {
    return fs::path(__FILE__).parent_path().parent_path().parent_path();
}

std::pair<int, std::string> run(const std::string& command) {
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return {-1, ""};
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// "mean absolute difference: R 2.97  G 2.77  B 2.37  A 0.00": the mean of the colours.
double meanOf(const std::string& report) {
    double r = 99, g = 99, b = 99, a = 99;
    const auto at = report.find("mean absolute difference:");
    if (at == std::string::npos ||
        std::sscanf(report.c_str() + at, "mean absolute difference: R %lf G %lf B %lf A %lf", &r, &g, &b,
                    &a) != 4)
        return 99;
    return (r + g + b) / 3;
}

double shareOf(const std::string& report) {
    double share = 100;
    const auto at = report.find("more than 32:");
    if (at == std::string::npos || std::sscanf(report.c_str() + at, "more than 32: %lf", &share) != 1)
        return 100;
    return share;
}

// A shell command of quoted words.
std::string command(std::initializer_list<std::string> words) {
    std::string out;
    for (const auto& w : words) {
        if (!out.empty()) out += ' ';
        out += '\'';
        out += w;
        out += '\'';
    }
    return out;
}

TEST(StyleFrame, StageOneConversationMatchesTheFrame) {
    const fs::path compare = sourceDir() / "tools" / "assets" / "compare-frame";
    for (const char* tool : {"tovemarsh-drive", "tovemarsh-picdiff"})
        ASSERT_TRUE(fs::exists(buildDir() / tool)) << "build " << tool << " first";
    const fs::path out = fs::temp_directory_path() / ("style-frame-" + std::to_string(::getpid()));
    const auto [code, output] = run(command({compare.string(), buildDir().string(), out.string()}));
    ASSERT_EQ(code, 0) << output;

    EXPECT_LT(meanOf(output), 4.0) << output;
    EXPECT_LT(shareOf(output), 3.5) << "per cent of pixels far from the frame\n" << output;

    // The talk window on its own: the typed line must be the frame's line,
    // where the frame has it.
    const auto [regionCode, talk] = run(command(
        {(buildDir() / "tovemarsh-picdiff").string(), (out / "game.png").string(),
         (sourceDir() / "docs" / "style-frame.png").string(), "--region", "16", "875", "608", "210"}));
    ASSERT_EQ(regionCode, 0) << talk;
    EXPECT_LT(meanOf(talk), 6.0) << talk;
    fs::remove_all(out);
}

} // namespace

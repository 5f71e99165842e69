// The asset build as an artist meets it: tovemarsh-assetc run on small
// sources, and the build rules run on a small asset folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The tool sits beside the tests' folder in the build tree.
fs::path buildDir() {
    // The link names the running test binary. The first parent is the folder of the tests, the
    // second the build tree, so the result does not depend on the working directory.
    return fs::canonical("/proc/self/exe").parent_path().parent_path();
}
fs::path assetc() {
    return buildDir() / "tovemarsh-assetc";
}
fs::path sourceDir() {
    // Climbs from tests/tools/assetc_test.cpp to the root of the sources. The depth is fixed, so
    // moving this file to another level means changing the number of parents.
    return fs::path(__FILE__).parent_path().parent_path().parent_path();
}

// The exit code stays at -1 when the command could not be started or was ended by a signal, which
// keeps those cases apart from the 1 that the tool returns for a bad source.
struct Outcome {
    int exitCode = -1;
    std::string output;
};

// Runs a shell command to its end and gathers standard error together with standard output, since
// the tests search both for messages. The pipe is read until it is empty before pclose waits, so a
// command with much output cannot block on a full pipe.
Outcome run(const std::string& command) {
    Outcome r;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        r.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// A path as one word of a shell command.
std::string quoted(const fs::path& p) {
    // Single quotes keep spaces and dollar signs literal for the shell. The path itself must not
    // contain a single quote, which would end the word early.
    std::string out(1, '\'');
    out += p.string();
    out += '\'';
    return out;
}

// Replaces any earlier file of that name. The stream is a temporary, so it is flushed and closed
// when the statement ends, before a command gets to read the file.
void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

json readJson(const fs::path& path) {
    std::ifstream in(path);
    // A missing or malformed file makes parse throw, which fails the test at once.
    return json::parse(in);
}

// The canvas size that a WebP file declares.
std::pair<int, int> webpSize(const fs::path& path) {
    // The whole file is read, then the type of its first chunk decides where the size stands. That
    // type follows the 12-byte RIFF header and the chunk's data begins at byte 20. A file too
    // short for the bytes asked for throws instead of giving a false size.
    std::string b(static_cast<std::size_t>(fs::file_size(path)), '\0');
    std::ifstream(path, std::ios::binary).read(b.data(), static_cast<std::streamsize>(b.size()));
    // The step through unsigned char matters: a byte of 0x80 or more could otherwise widen as a
    // negative number and set all the higher bits in the combinations below.
    auto u8 = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(b.at(i))); };
    auto u24 = [&](std::size_t i) { return static_cast<int>(u8(i) | u8(i + 1) << 8 | u8(i + 2) << 16); };
    const std::string chunk = b.substr(12, 4);
    // The extended header stores each side less one in three bytes, low byte first: a width of 60
    // is stored as 59.
    if (chunk == "VP8X") return {u24(24) + 1, u24(27) + 1};
    if (chunk == "VP8L") {
        const unsigned bits = u8(21) | u8(22) << 8 | u8(23) << 16 | u8(24) << 24;
        // Width and height, each less one, are packed into 14 bits apiece. For 60 x 20 the low
        // bits hold 59 and the next ones 19. The masks drop the flag bits above them.
        return {static_cast<int>(bits & 0x3fff) + 1, static_cast<int>(bits >> 14 & 0x3fff) + 1};
    }
    // The lossy form stores the size itself, so nothing is added. The mask removes the two scaling
    // bits above each 14-bit side.
    if (chunk == "VP8 ")
        return {static_cast<int>((u8(26) | u8(27) << 8) & 0x3fff),
                static_cast<int>((u8(28) | u8(29) << 8) & 0x3fff)};
    // An unknown chunk gives a size that no expected picture has, so the comparison fails.
    return {0, 0};
}

// Gives each test a folder of its own and wraps the tool's three commands. Drawing and clips each
// turn one source into a fragment, and link joins the fragments into the out folder, so a source
// must be compiled before it is linked.
class AssetcTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp also keeps the test body from running, so a missing tool is
        // reported once and not as a row of odd exit codes.
        ASSERT_TRUE(fs::exists(assetc())) << "build tovemarsh-assetc first: " << assetc();
        // The process id and the test's name keep tests that run in parallel out of each other's
        // files.
        dir_ = fs::temp_directory_path() / ("assetc-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    Outcome drawing(const fs::path& svg) {
        return run(quoted(assetc()) + " drawing " + quoted(svg) + " --out " + quoted(dir_ / "out") +
                   " --fragment " + quoted(fragment(svg)));
    }
    Outcome clips(const fs::path& toml) {
        return run(quoted(assetc()) + " clips " + quoted(toml) + " --fragment " + quoted(fragment(toml)));
    }
    // Takes the sources, not their fragments, and finds the fragments by the same naming rule that
    // the two compile commands use.
    Outcome link(const std::vector<fs::path>& sources) {
        std::string cmd = quoted(assetc()) + " link --out " + quoted(dir_ / "out");
        for (const auto& s : sources) {
            cmd += ' ';
            cmd += quoted(fragment(s));
        }
        return run(cmd);
    }
    // The source's extension stays in the name: art.svg becomes art.svg.json and cannot collide
    // with art.clips.toml.json. Folders are dropped, so two sources of one test need different
    // file names.
    fs::path fragment(const fs::path& source) const {
        return dir_ / "frag" / (source.filename().string() + ".json");
    }

    fs::path dir_;
};

struct BadSource {
    const char* what;
    const char* text;
    const char* place;  // expected after the file name
    const char* reason; // expected in the message
};

TEST_F(AssetcTest, BadDrawingFailsWithFilePlaceAndReason) {
    const BadSource cases[] = {
        {"malformed",
         "<svg viewBox='0 0 10 10'>\n<g class='piece' id='a'>\n<rect width='4' height='4'>\n</g></svg>",
         ":4:", "not well-formed XML"},
        {"piece without id",
         "<svg viewBox='0 0 10 10'>\n<g class='piece'><rect width='4' height='4'/></g></svg>",
         ":2:", "needs an id"},
        {"id that is no symbol",
         "<svg viewBox='0 0 10 10'>\n\n<g class='piece' id='robo-1'><rect width='4' height='4'/></g></svg>",
         ":3:", "not a symbol name"},
        {"missing reference",
         "<svg viewBox='0 0 10 10'>\n<g class='piece' id='a'>\n<rect width='4' height='4' "
         "fill='url(#sky)'/></g></svg>",
         ":3:", "\"#sky\""},
        {"empty piece",
         "<svg viewBox='0 0 10 10'>\n<g class='piece' id='a'><rect x='40' width='4' height='4'/></g></svg>",
         ":2:", "draws nothing"},
        {"huge viewBox",
         "<svg viewBox='0 0 90000 10'>\n<g class='piece' id='a'><rect width='4' height='4'/></g></svg>",
         ":2:", "too large"},
        {"no viewBox",
         "<svg width='10' height='10'>\n<g class='piece' id='a'><rect width='4' height='4'/></g></svg>",
         ":2:", "needs a viewBox"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path svg = dir_ / "bad.svg";
        write(svg, std::string("<?xml version='1.0'?>") + c.text);
        // The declaration shares the first line, so the places above hold.
        const Outcome r = drawing(svg);
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find(svg.string() + c.place), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.reason), std::string::npos) << r.output;
        // All cases use the same file name, so a fragment written by any one of them would also
        // show up in those after it.
        EXPECT_FALSE(fs::exists(fragment(svg))) << "a failed drawing leaves no fragment";
    }
}

TEST_F(AssetcTest, BadClipSourceFailsWithFilePlaceAndReason) {
    // These faults can be told from the clip source alone. Symbol "a" exists nowhere, yet no case
    // expects a complaint about it, because names are resolved at link time. The clip that is too
    // short is reported at its frames line and not at the key on frame 4.
    const BadSource cases[] = {
        {"TOML syntax", "[walk]\nframes = = 3\n", ":2:", "error"},
        {"misspelt field", "[walk]\n[[walk.layer]]\nsymbol = \"a\"\nkeys = [ { frame = 1, scalex = 2 } ]\n",
         ":4:", "no field \"scalex\""},
        {"keys going back",
         "[walk]\n[[walk.layer]]\nsymbol = \"a\"\nkeys = [\n { frame = 5 },\n { frame = 2 },\n]\n",
         ":6:", "keys must go forward"},
        {"jump to a missing label",
         "[walk]\nlabels = { start = 1 }\nactions = { 3 = \"gotoAndPlay:stop\" }\n",
         ":3:", "no label \"stop\""},
        {"unknown motion",
         "[walk]\n[[walk.layer]]\nsymbol = \"a\"\nmotions = [ { use = \"hop\", frame = 1 } ]\n",
         ":4:", "no motion is called \"hop\""},
        {"unknown ease",
         "[walk]\n[[walk.layer]]\nsymbol = \"a\"\nkeys = [ { frame = 1, ease = \"wobbly\" } ]\n",
         ":4:", "unknown ease"},
        {"too short",
         "[walk]\nframes = 2\n[[walk.layer]]\nsymbol = \"a\"\nkeys = [ { frame = 1 }, { frame = 4 } ]\n",
         ":2:", "uses frame 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path toml = dir_ / "bad.clips.toml";
        write(toml, c.text);
        const Outcome r = clips(toml);
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find(toml.string() + c.place), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.reason), std::string::npos) << r.output;
    }
}

TEST_F(AssetcTest, LinkRejectsMissingDuplicateAndSelfContainingSymbols) {
    const fs::path svg = dir_ / "art.svg";
    write(svg, "<svg viewBox='0 0 10 10'><g class='piece' id='arm'><rect width='4' height='4'/></g></svg>");
    // The drawing is compiled once and its fragment serves all the cases; the clip source and its
    // fragment are replaced each time.
    ASSERT_EQ(drawing(svg).exitCode, 0);
    // Each fault appears only when the sources are seen together: a name that no source defines, a
    // clip that takes the name of the piece "arm", and a ring in which a holds b and b holds a.
    const BadSource cases[] = {
        {"missing piece",
         "[robo]\n[[robo.layer]]\nname = \"arm\"\nkeys = [\n { frame = 1, symbol = \"armm\" },\n]\n",
         ":5:", "nothing is called \"armm\""},
        {"defined twice", "[arm]\n[[arm.layer]]\nsymbol = \"arm\"\n", ":1:", "\"arm\" is already defined"},
        {"contains itself", "[a]\n[[a.layer]]\nsymbol = \"b\"\n[b]\n[[b.layer]]\nsymbol = \"a\"\n",
         ":1:", "contains itself"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path toml = dir_ / "robo.clips.toml";
        write(toml, c.text);
        // Compiling must succeed here, otherwise the failure would not show that link is what
        // finds the fault.
        ASSERT_EQ(clips(toml).exitCode, 0);
        const Outcome r = link({svg, toml});
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find(c.place), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.reason), std::string::npos) << r.output;
    }
}

// A piece is trimmed to what it draws and remembers where; a clip that
// places it at 0, 0 puts it back there, also when it turns about a pivot.
TEST_F(AssetcTest, PiecesKeepTheirSizeAndPlace) {
    const fs::path svg = dir_ / "tiny.svg";
    write(svg, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50">
  <g id="box" class="piece"><rect x="10.5" y="20" width="30" height="10" fill="#a8463f"/>
    <g id="dot" class="piece"><rect x="80" y="40" width="4" height="4" fill="#211d33"/></g></g>
  <g id="pose" class="piece" display="none"><rect x="60" y="5" width="8" height="6" fill="#7fd6c8"/></g>
</svg>)");
    const fs::path toml = dir_ / "tiny.clips.toml";
    write(toml, R"([tiny]
[[tiny.layer]]
symbol = "box"
[[tiny.layer]]
name = "turned"
symbol = "box"
pivot = [25.5, 25]
keys = [ { frame = 1, rotation = 180 } ]
)");
    ASSERT_EQ(drawing(svg).exitCode, 0);
    ASSERT_EQ(clips(toml).exitCode, 0);
    const Outcome linked = link({svg, toml});
    ASSERT_EQ(linked.exitCode, 0) << linked.output;

    // The value is copied out of the temporary document. A reference to it would dangle as soon as
    // this statement ends.
    const json frag = readJson(fragment(svg))["bitmaps"];
    struct Expect {
        const char* name;
        double x, y, width, height;
    };
    // The nested dot is left out of the box; the hidden pose is drawn all the same.
    for (const Expect& e :
         {Expect{"box", 10.5, 20, 30, 10}, Expect{"dot", 80, 40, 4, 4}, Expect{"pose", 60, 5, 8, 6}}) {
        SCOPED_TRACE(e.name);
        const json& b = frag.at(e.name);
        EXPECT_DOUBLE_EQ(b["x"], e.x);
        EXPECT_DOUBLE_EQ(b["y"], e.y);
        EXPECT_DOUBLE_EQ(b["width"], e.width);
        EXPECT_DOUBLE_EQ(b["height"], e.height);
        // The pictures hold two pixels for each drawing unit: the box of 30 x 10 units has to be
        // 60 x 20 pixels.
        EXPECT_EQ(webpSize(dir_ / "out" / b["file"].get<std::string>()),
                  std::make_pair(static_cast<int>(e.width * 2), static_cast<int>(e.height * 2)));
    }

    const json index = readJson(dir_ / "out" / "index.json");
    EXPECT_EQ(index["bitmaps"]["box"]["density"], 2);
    // The index names the clip's file relative to the out folder, so the test follows the index
    // instead of assuming a path.
    const json clip = readJson(dir_ / "out" / index["clips"]["tiny"]["file"].get<std::string>());
    // The first layer gives no keys, yet it gets one, holding the place where the box was drawn.
    const json& still = clip["layers"][0]["keys"][0];
    EXPECT_DOUBLE_EQ(still["x"], 10.5);
    EXPECT_DOUBLE_EQ(still["y"], 20);
    // Half a turn about the box's centre puts its top-left corner at its bottom-right.
    const json& turned = clip["layers"][1]["keys"][0];
    // The corner at 10.5, 20 lies 15 left of and 5 above the pivot at 25.5, 25. After half a turn
    // it lies as far to the right and below, at 40.5, 30. The small tolerance allows for rounding
    // in the rotation.
    EXPECT_NEAR(turned["x"].get<double>(), 40.5, 1e-9);
    EXPECT_NEAR(turned["y"].get<double>(), 30, 1e-9);
    EXPECT_EQ(turned["rotation"], 180);
}

TEST_F(AssetcTest, DrawingWithoutPiecesIsOnePictureNamedAfterTheFile) {
    const fs::path svg = dir_ / "paper_tile.svg";
    // The viewBox starts at -5, and x is still expected to be 0: places are in the drawing's own
    // coordinates, not measured from the edge of the viewBox. The data-density attribute sets one
    // pixel per unit in place of the 2 seen in the pieces above.
    write(svg, "<svg viewBox='-5 -5 20 10' data-density='1'><rect x='0' y='0' width='6' height='3'/></svg>");
    ASSERT_EQ(drawing(svg).exitCode, 0);
    const json b = readJson(fragment(svg))["bitmaps"]["paper_tile"];
    EXPECT_DOUBLE_EQ(b["x"], 0);
    EXPECT_DOUBLE_EQ(b["width"], 6);
    EXPECT_DOUBLE_EQ(b["density"], 1);
}

// Motions used by name expand into keys relative to where the layer stands.
TEST_F(AssetcTest, MotionKeysAreRelativeToTheLayer) {
    const fs::path motions = dir_ / "motions.toml";
    write(
        motions,
        "[nod]\nlength = 10\nkeys = [ { frame = 0, ease = \"inOut\" }, { frame = 5, y = -4, scale = 2 } ]\n");
    const fs::path svg = dir_ / "art.svg";
    write(svg, "<svg viewBox='0 0 10 10'><g class='piece' id='head'><rect width='4' height='4'/></g></svg>");
    const fs::path toml = dir_ / "nod.clips.toml";
    write(toml, "[nodding]\n[[nodding.layer]]\nsymbol = \"head\"\nkeys = [ { frame = 1, y = 3 } ]\n"
                "motions = [ { use = \"nod\", frame = 1, times = 2 } ]\n");
    ASSERT_EQ(drawing(svg).exitCode, 0);
    // Written out in full because the clips helper passes no motions file.
    const Outcome compiled = run(quoted(assetc()) + " clips " + quoted(toml) + " --motions " +
                                 quoted(motions) + " --fragment " + quoted(fragment(toml)));
    ASSERT_EQ(compiled.exitCode, 0) << compiled.output;
    ASSERT_EQ(link({svg, toml}).exitCode, 0);
    const json keys = readJson(dir_ / "out" / "clips" / "nodding.json")["layers"][0]["keys"];
    std::vector<std::tuple<int, double, double>> got;
    // A key may leave out a scale, so the value of the key before it is carried on, starting from
    // 1. The list then compares full states and does not depend on which fields are written.
    for (const auto& k : keys)
        got.emplace_back(k["frame"], k["y"], k.value("scaleY", got.empty() ? 1.0 : std::get<2>(got.back())));
    // The layer rests at y 3 and the motion starts on frame 1. Its key at 5 lands on frame 6 with
    // y 3 - 4 = -1; the second round begins 10 frames later, on 11, and dips on 16. The key on 21
    // closes the last round and brings the layer back to rest.
    const std::vector<std::tuple<int, double, double>> want{
        {1, 3, 1}, {6, -1, 2}, {11, 3, 1}, {16, -1, 2}, {21, 3, 1}};
    EXPECT_EQ(got, want);
}

// One edited drawing rebuilds that drawing alone; nothing else runs again.
TEST_F(AssetcTest, AnEditRebuildsOnlyTheEditedSource) {
    const fs::path project = dir_ / "project";
    const std::string drawingText =
        "<svg viewBox='0 0 10 10'><g class='piece' id='%s'><rect width='4' height='4' fill='%s'/></g></svg>";
    // Fills the id and the colour into the template. snprintf cuts off whatever exceeds the
    // buffer, so a much longer template needs a larger one.
    auto svg = [&](const char* id, const char* colour) {
        char text[256];
        std::snprintf(text, sizeof text, drawingText.c_str(), id, colour);
        return std::string(text);
    };
    write(project / "assets" / "cast" / "one.svg", svg("one", "#a8463f"));
    write(project / "assets" / "stages" / "01-x" / "two.svg", svg("two", "#a8463f"));
    write(project / "assets" / "stages" / "01-x" / "x.clips.toml", "[x]\n[[x.layer]]\nsymbol = \"two\"\n");
    // A project of its own that includes the real build rules and points them at the tool already
    // built. NONE enables no language, so configuring it needs no compiler.
    write(project / "CMakeLists.txt", "cmake_minimum_required(VERSION 3.25)\nproject(fixture NONE)\n"
                                      "set(TOVEMARSH_ASSETC " +
                                          assetc().string() +
                                          ")\n"
                                          "include(" +
                                          (sourceDir() / "tools" / "assets" / "Assets.cmake").string() +
                                          ")\n");
    const fs::path build = project / "build";
    const Outcome configured = run("cmake -S " + quoted(project) + " -B " + quoted(build) + " -G Ninja");
    ASSERT_EQ(configured.exitCode, 0) << configured.output;
    // With -v ninja prints each full command line, and the searches below rely on that to see
    // which sources were compiled.
    const std::string ninja = "ninja -C " + quoted(build) + " -v";
    const Outcome first = run(ninja);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(fs::exists(build / "assets" / "index.json"));
    // A run without an edit must find nothing to do; otherwise the run after the edit could not
    // show what the edit alone caused.
    EXPECT_NE(run(ninja).output.find("no work to do"), std::string::npos);

    // The colour changes and the id stays, so the clip that uses the other drawing has no reason
    // to be compiled again.
    write(project / "assets" / "cast" / "one.svg", svg("one", "#7fd6c8"));
    const Outcome again = run(ninja);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("drawing " + (project / "assets" / "cast" / "one.svg").string()),
              std::string::npos)
        << again.output;
    EXPECT_EQ(again.output.find("two.svg"), std::string::npos) << again.output;
    // The spaces around the word match the tool's command and not a file name such as
    // x.clips.toml.
    EXPECT_EQ(again.output.find(" clips "), std::string::npos) << again.output;
}

} // namespace

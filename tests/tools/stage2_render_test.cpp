// Stage 2's greenhouse, built: its room and its animation clips load from the
// asset folder, every animation plays from "animStart" to a later "animEnd"
// in one to three seconds, and the room and the last frame of each animation
// are drawn into pictures at the design size and on a tall phone
// (STAGE2_SHOTS names a folder for them; else they go to a temporary one).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/common/decoders.hpp"
#include "runtime/library.hpp"
#include "runtime/movieclip.hpp"
#include "runtime/render.hpp"

namespace {

namespace fs = std::filesystem;

constexpr double kDesignWidth = 640;
constexpr double kDesignHeight = 1120;
constexpr int kFps = 24;

// The clips the end and after parts start, in the order the script plays them.
constexpr const char* kAnims[] = {"mother_end_water",      "mother_after_seeds",   "mother_after_upright",
                                  "mother_after_evenings", "mother_after_whale",   "mother_after_lurch",
                                  "mother_after_roots",    "mother_after_lookdown"};

fs::path shotDir() {
    const char* env = std::getenv("STAGE2_SHOTS");
    fs::path dir = env ? fs::path(env) : fs::temp_directory_path() / ("stage2-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

// Draws a clip as a screen of `w` x `h` pixels shows the stage: the design
// width fills the screen, and the design area sits in the middle of it.
void draw(const rt::MovieClip& clip, int w, int h, const fs::path& file) {
    const double scale = w / kDesignWidth;
    const double top = (h - kDesignHeight * scale) / 2;
    rt::Canvas canvas(w, h);
    canvas.clear(0xFF14132B);
    canvas.renderTree(clip, rt::Matrix::translation(0, top) * rt::Matrix::scaling(scale, scale));
    ASSERT_TRUE(canvas.writePng(file.string())) << file;
    EXPECT_GT(fs::file_size(file), 20000u) << file << " holds next to nothing";
}

class Stage2Art : public ::testing::Test {
protected:
    void SetUp() override {
        if (!library.load()) GTEST_SKIP() << "the assets are not built";
    }
    platform::SdlDecoders decoders;
    rt::Library library{decoders, fs::current_path() / "assets", 1170 / kDesignWidth};
};

TEST_F(Stage2Art, TheRoomIsDrawnAtTheDesignSizeAndOnATallPhone) {
    const fs::path dir = shotDir();
    for (const char* name : {"mother_room", "mother_past_room"}) {
        auto room = library.createClip(name);
        ASSERT_NE(room, nullptr) << name;
        draw(*room, 640, 1120, dir / (std::string(name) + "-640x1120.png"));
        draw(*room, 1170, 2532, dir / (std::string(name) + "-1170x2532.png"));
    }
    auto room = library.createClip("mother_room");
    for (const char* instance : {"robo_1", "robo_2"})
        EXPECT_NE(room->getChildByName(instance), nullptr) << instance;
}

TEST_F(Stage2Art, TheFlowerIdlesAndTalks) {
    auto flower = library.createClip("mother_flower");
    ASSERT_NE(flower, nullptr);
    for (const char* label : {"idle", "animStart", "animEnd"})
        EXPECT_TRUE(flower->frameOfLabel(label)) << label;
}

TEST_F(Stage2Art, EachAnimationPlaysOneToThreeSecondsAndEndsDrawn) {
    const fs::path dir = shotDir();
    for (const char* name : kAnims) {
        SCOPED_TRACE(name);
        auto clip = library.createClip(name);
        ASSERT_NE(clip, nullptr);
        const auto start = clip->frameOfLabel("animStart");
        const auto end = clip->frameOfLabel("animEnd");
        ASSERT_TRUE(start && end);
        EXPECT_GE(*end - *start, kFps);
        EXPECT_LE(*end - *start, 3 * kFps);
        // It waits, drawing nothing, until the part starts it.
        EXPECT_EQ(clip->currentFrame(), 1);
        clip->gotoAndStop((*start + *end) / 2);
        draw(*clip, 640, 1120, dir / (std::string(name) + "-mid.png"));
        clip->gotoAndStop(*end);
        draw(*clip, 640, 1120, dir / (std::string(name) + "-end.png"));
    }
}

} // namespace

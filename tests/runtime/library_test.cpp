/*
 * Checks that a Library turns an asset folder into bitmaps, sounds and clips, and that one bad
 * entry does not spoil the rest. The fixture writes the JSON below into a fresh temporary folder
 * and loads the index before a test body runs; the fake decoders then answer by file name, so no
 * media files are needed. The tests look symbols up and compare the objects, decode counts and
 * timeline states with what the JSON says.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "fakes.hpp"
#include "runtime/library.hpp"

using namespace rt;
using rt::fakes::TestRig;

namespace {

namespace fs = std::filesystem;

// An asset folder written by the test: an index, clip files and nothing else
// (the fake decoders make the pixels).
struct AssetFolder {
    fs::path dir;
    AssetFolder() {
        // The test's name keeps the folders of different tests in this file apart, and remove_all
        // clears what an aborted earlier run may have left.
        dir = fs::temp_directory_path() /
              ("tovemarsh-library-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "clips");
    }
    ~AssetFolder() { fs::remove_all(dir); }
    void write(const std::string& file, const std::string& text) const { std::ofstream(dir / file) << text; }
};

// Width and height are in stage units; density 2 doubles them into pixels, so STAGE_A_1 is 640
// wide and has 1280 pixels across.
const char* kIndex = R"({
  "version": 1,
  "bitmaps": {
    "STAGE_A_1": { "file": "bitmaps/STAGE_A_1.webp", "width": 640, "height": 670, "density": 2 },
    "STAGE_A_2": { "file": "bitmaps/STAGE_A_2.webp", "width": 10, "height": 10, "density": 2 },
    "BROKEN": { "file": "bitmaps/broken.webp", "width": 10, "height": 10, "density": 2 }
  },
  "clips": {
    "scene": { "file": "clips/scene.json" },
    "robo": { "file": "clips/robo.json" },
    "damaged": { "file": "clips/damaged.json" },
    "loop": { "file": "clips/loop.json" }
  },
  "sounds": {
    "SE_UI1": { "file": "sound/se_ui1.ogg", "stream": false },
    "BGM1": { "file": "sound/bgm1.ogg", "stream": true }
  }
})";

// The second robo key gives no x or alpha, so both must carry over from frame 1; the key at 6 has
// no symbol and empties the layer. The action "bogus" on frame 3 must not keep the clip from
// playing on to frame 10.
const char* kScene = R"({
  "name": "scene", "class": "SceneClass", "frames": 10,
  "labels": { "1": "idle", "5": "talk" },
  "actions": { "10": ["gotoAndPlay:talk"], "3": ["bogus"] },
  "layers": [
    { "name": "bg", "keys": [ { "frame": 1, "symbol": "STAGE_A_1", "name": "bg" } ] },
    { "name": "robo", "keys": [
        { "frame": 1, "symbol": "robo", "name": "robo_1", "x": 10, "y": 20, "alpha": 0.5 },
        { "frame": 4, "symbol": "robo", "name": "robo_1", "y": 30, "ease": "inOut" },
        { "frame": 6 }
    ] },
    { "name": "areas", "keys": [ { "frame": 1, "symbol": "_targetArea1", "name": "_targetArea1", "mouseEnabled": false } ] },
    { "name": "round", "keys": [ { "frame": 1, "symbol": "_dot", "name": "dot", "color": [1, 1, 1, 1, 10, 0, 0, 0] } ] }
  ],
  "shapes": {
    "_targetArea1": { "rect": [0, 0, 120, 120], "color": "#ffffff", "alpha": 0 },
    "_dot": { "ellipse": [0, 0, 20, 10], "color": "#102030" }
  },
  "texts": { "_txt": { "width": 560, "height": 120, "size": 28, "color": "#3a2e2a", "align": "left", "text": "" } }
})";

// Has no "class" entry, so a class is bound to it by the symbol's own name.
const char* kRobo = R"({ "name": "robo", "frames": 2, "layers": [] })";

// A clip that places itself: data must not make the library recurse forever.
const char* kLoop = R"({ "name": "loop", "frames": 1,
  "layers": [ { "keys": [ { "frame": 1, "symbol": "loop", "name": "again" } ] } ] })";

struct Libraries : ::testing::Test {
    TestRig rig;
    AssetFolder folder;
    // Declared last: it is built from rig.decoders and folder.dir, and is destroyed before them.
    Library library{rig.decoders, folder.dir, 2};

    void SetUp() override {
        folder.write("index.json", kIndex);
        folder.write("clips/scene.json", kScene);
        folder.write("clips/robo.json", kRobo);
        // Cut off in mid-object; load() must still succeed, and only requests for this clip fail.
        folder.write("clips/damaged.json", "{ \"frames\": ");
        folder.write("clips/loop.json", kLoop);
        ASSERT_TRUE(library.load());
    }
};

// A bound class that looks at what its base constructor placed.
class SceneClass : public MovieClip {
public:
    SceneClass(const Library& lib, std::shared_ptr<const ClipSymbol> s)
        : MovieClip(lib, std::move(s)) {
        // The base constructor has placed frame 1 by now, so named children can be found; with
        // placement any later, robo would stay null.
        robo = child<MovieClip>("robo_1");
        sawArea = getChildByName("_targetArea1") != nullptr;
    }
    std::shared_ptr<MovieClip> robo;
    bool sawArea = false;
};

class RoboClass : public MovieClip {
public:
    using MovieClip::MovieClip;
};

} // namespace

TEST(LibraryIndex, MissingOrDamagedIndexIsReportedNotFatal) {
    fakes::FakeDecoders decoders;
    AssetFolder folder;
    Library missing(decoders, folder.dir / "nowhere", 1);
    EXPECT_FALSE(missing.load());
    folder.write("index.json", "[1, 2");
    Library damaged(decoders, folder.dir, 1);
    EXPECT_FALSE(damaged.load());
    // After a failed load the library can still be asked, like an empty one: lookups answer false
    // or null.
    EXPECT_FALSE(damaged.hasSymbol("anything"));
    EXPECT_EQ(damaged.createClip("anything"), nullptr);
}

TEST_F(Libraries, BoundClassSeesItsChildrenInItsConstructor) {
    // scene's JSON gives the class "SceneClass", and that is the name to bind; robo is bound under
    // its symbol name. Binding must come before createClip, and hasClass("scene") is false because
    // nothing was bound under that name.
    library.bind<SceneClass>("SceneClass");
    library.bind<RoboClass>("robo");
    auto clip = library.createClip("scene");
    auto scene = std::dynamic_pointer_cast<SceneClass>(clip);
    ASSERT_TRUE(scene);
    ASSERT_TRUE(scene->robo);
    EXPECT_TRUE(scene->sawArea);
    // Nested placements of bound classes use their factories too.
    EXPECT_TRUE(std::dynamic_pointer_cast<RoboClass>(scene->robo));
    EXPECT_TRUE(library.hasClass("robo"));
    EXPECT_FALSE(library.hasClass("scene"));
}

TEST_F(Libraries, ClipFilesBecomeTimelines) {
    // No class is bound in this test, so the "SceneClass" entry falls back to a plain MovieClip.
    auto clip = library.createClip("scene");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->totalFrames(), 10);
    EXPECT_EQ(clip->currentFrameLabel(), "idle");
    EXPECT_EQ(clip->frameOfLabel("talk"), 5);

    auto bg = clip->child<Bitmap>("bg");
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->bitmapData, library.bitmap("STAGE_A_1"));
    EXPECT_EQ(bg->localBounds(), (Rect{0, 0, 640, 670}));

    auto robo = clip->getChildByName("robo_1");
    ASSERT_TRUE(robo);
    EXPECT_EQ(robo->x, 10);
    EXPECT_EQ(robo->alpha, 0.5);

    auto area = clip->getChildByName("_targetArea1");
    ASSERT_TRUE(area);
    EXPECT_FALSE(area->mouseEnabled);
    EXPECT_TRUE(area->hitTestPoint(60, 60, true)); // alpha 0, still a tap area
    auto dot = clip->getChildByName("dot");
    EXPECT_TRUE(dot->hitTestPoint(10, 5, true));
    // (1, 1) lies in the ellipse's box but outside its curve: 0.9 squared plus 0.8 squared is
    // 1.45, above 1.
    EXPECT_FALSE(dot->hitTestPoint(1, 1, true));
    EXPECT_EQ(dot->colorTransform.redOffset, 10);

    rig.stage().addChild(clip);
    rig.frames(3); // frame 4: y from the key, x and alpha carried over
    EXPECT_EQ(robo->y, 30);
    EXPECT_EQ(robo->x, 10);
    EXPECT_EQ(robo->alpha, 0.5);
    EXPECT_EQ(clip->getChildByName("robo_1"), robo);
    rig.frames(2); // frame 6: the layer is emptied
    EXPECT_EQ(clip->getChildByName("robo_1"), nullptr);
    rig.frames(4); // frame 10 sends it to "talk"
    EXPECT_EQ(clip->currentFrame(), 5);
}

TEST_F(Libraries, BitmapKeepsItsIdentityWhilePixelsComeAndGo) {
    auto a = library.bitmap("STAGE_A_1");
    ASSERT_TRUE(a);
    EXPECT_EQ(library.bitmap("STAGE_A_1"), a);
    EXPECT_EQ(a->density(), 2);
    EXPECT_EQ(a->pixelWidth(), 1280);
    // Looking a bitmap up decodes nothing; the first pixels() call does.
    EXPECT_FALSE(a->resident());
    ASSERT_TRUE(a->pixels());
    auto b = library.bitmap("STAGE_A_2");
    ASSERT_TRUE(b->pixels());
    EXPECT_EQ(rig.decoders.decodes["STAGE_A_1.webp"], 1);

    // The argument works as a name prefix: "STAGE_A_1" leaves STAGE_A_2 alone, while "STAGE_"
    // drops both. Holders of a keep the same object and get pixels again on request.
    library.dropPixels("STAGE_A_1");
    EXPECT_FALSE(a->resident());
    EXPECT_TRUE(b->resident());
    ASSERT_TRUE(a->pixels());
    EXPECT_EQ(rig.decoders.decodes["STAGE_A_1.webp"], 2);
    EXPECT_EQ(library.bitmap("STAGE_A_1"), a);
    library.dropPixels("STAGE_");
    EXPECT_FALSE(a->resident());
    EXPECT_FALSE(b->resident());

    rig.decoders.missing.insert("broken.webp");
    // A known name whose file fails still gives a bitmap object, just without pixels; an unknown
    // name gives null.
    EXPECT_EQ(library.bitmap("BROKEN")->pixels(), nullptr);
    EXPECT_EQ(library.bitmap("NOPE"), nullptr);
}

TEST_F(Libraries, SoundsOpenOnceWithTheirStreamingFlag) {
    auto music = library.sound("BGM1");
    ASSERT_TRUE(music);
    EXPECT_TRUE(rig.decoders.lastStream);
    EXPECT_EQ(library.sound("BGM1"), music);
    EXPECT_EQ(rig.decoders.opens["bgm1.ogg"], 1);
    ASSERT_TRUE(library.sound("SE_UI1"));
    EXPECT_FALSE(rig.decoders.lastStream);
    EXPECT_EQ(library.sound("SE_NONE"), nullptr);
}

TEST_F(Libraries, BadNamesAndFilesCostOnlyThemselves) {
    EXPECT_EQ(library.createClip("nope"), nullptr);
    EXPECT_EQ(library.create("nope"), nullptr);
    EXPECT_EQ(library.createClip("damaged"), nullptr);
    EXPECT_EQ(library.clipSymbol("damaged"), nullptr);
    EXPECT_TRUE(library.createClip("robo"));
    EXPECT_TRUE(std::dynamic_pointer_cast<Bitmap>(library.create("STAGE_A_2")));
    EXPECT_TRUE(library.hasSymbol("SE_UI1"));
    // A clip that places itself stops at a depth, logged, instead of recursing.
    auto loop = library.createClip("loop");
    ASSERT_TRUE(loop);
    int depth = 0;
    // Follows "again" downwards until a level has none; depth counts the clips, the outermost
    // included. The bound of 100 leaves the library's exact limit open.
    for (DisplayObjectPtr o = loop; o; ++depth) {
        auto c = std::dynamic_pointer_cast<DisplayObjectContainer>(o);
        o = c ? c->getChildByName("again") : nullptr;
    }
    EXPECT_LT(depth, 100);
}

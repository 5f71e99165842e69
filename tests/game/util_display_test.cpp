/*
 * Exercises the small helpers behind pictures, taps, clip trees, depth order, arrays and numbers.
 * The picture test alone works on files: its fixture writes a tiny asset index to a temporary
 * folder and loads a library from it. The others build their sprites, clips and bitmaps in memory
 * and check the state a helper leaves on them or the value it returns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "lib/BitmapDataMaster.hpp"
#include "lib/Utility.hpp"
#include "quillkit/utility/McUtil.hpp"
#include "runtime/fakes.hpp"
#include "runtime/library.hpp"

using quillkit::McUtil;
using tovemarsh::BitmapDataMaster;
using tovemarsh::Utility;

namespace {

namespace fs = std::filesystem;

// A library of two pictures and a clip, in a folder of the test's own.
struct PictureLibrary : ::testing::Test {
    // Declared before library, so it is destroyed after the library that was built with its
    // decoders.
    rt::fakes::TestRig rig;
    // The running test's name is part of the path, which keeps tests of this fixture out of each
    // other's folders.
    fs::path dir =
        fs::temp_directory_path() /
        ("tovemarsh-util-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::unique_ptr<rt::Library> library;

    void SetUp() override {
        // Clears what an interrupted earlier run may have left behind.
        fs::remove_all(dir);
        fs::create_directories(dir / "clips");
        // The stream is a temporary and closes at the end of the statement, so the index is
        // complete on disk before load reads it. The two webp files it names are not written; load
        // has to succeed without them.
        std::ofstream(dir / "index.json") << R"({ "version": 1,
          "bitmaps": {
            "SELECT_BMP_1": { "file": "bitmaps/s1.webp", "width": 8, "height": 8, "density": 1 },
            "RESULT_OPENING": { "file": "bitmaps/r.webp", "width": 8, "height": 8, "density": 1 } },
          "clips": { "robo": { "file": "clips/robo.json" } } })";
        std::ofstream(dir / "clips/robo.json") << R"({ "name": "robo", "frames": 2, "layers": [] })";
        library = std::make_unique<rt::Library>(rig.decoders, dir, 1);
        // A fatal failure in SetUp keeps the test body from running on a library that did not
        // load.
        ASSERT_TRUE(library->load());
    }
    void TearDown() override { fs::remove_all(dir); }
};

// Makes a clip with the given number of frames and no artwork.
std::shared_ptr<rt::MovieClip> clipOf(int frames) {
    auto symbol = std::make_shared<rt::ClipSymbol>();
    symbol->frameCount = frames;
    // Static, like the library below, so that both outlive the clips handed out.
    static rt::fakes::FakeDecoders decoders;
    static rt::Library none(decoders, "/nonexistent", 1);
    return std::make_shared<rt::MovieClip>(none, symbol);
}

} // namespace

TEST_F(PictureLibrary, SameNameSamePictureMissingNameNothingKept) {
    BitmapDataMaster master(*library);
    auto first = master.GetBmp("SELECT_BMP_1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(master.GetBmp("SELECT_BMP_1"), first);
    // Both pictures have the same size, so only the name can tell them apart.
    EXPECT_NE(master.GetBmp("RESULT_OPENING"), first);

    // One name is in no list, one belongs to a clip instead of a bitmap, and one is empty.
    for (const char* missing : {"SELECT_BMP_2", "robo", ""}) {
        EXPECT_EQ(master.GetBmp(missing), nullptr) << missing;
        // Asked a second time because a remembered miss would show up only on a repeated request.
        EXPECT_EQ(master.GetBmp(missing), nullptr) << missing;
        EXPECT_FALSE(master.isCached(missing)) << missing;
    }
    EXPECT_TRUE(master.isCached("SELECT_BMP_1"));
}

TEST(McUtilTap, WithAndWithoutChildren) {
    auto layer = std::make_shared<rt::Sprite>();
    auto other = std::make_shared<rt::Sprite>();
    // With false the children keep their own setting; the default used further down switches them
    // off too.
    McUtil::disableTap(layer.get(), false);
    EXPECT_FALSE(layer->mouseEnabled);
    EXPECT_TRUE(layer->mouseChildren);
    McUtil::disableTap(layer.get());
    EXPECT_FALSE(layer->mouseChildren);
    McUtil::enableTap(layer.get());
    EXPECT_TRUE(layer->mouseEnabled);
    EXPECT_TRUE(layer->mouseChildren);
    McUtil::enableTap(nullptr);

    // The null in the middle must be skipped without ending the loop, which the check on other
    // proves.
    std::vector<rt::DisplayObjectContainer*> both{layer.get(), nullptr, other.get()};
    McUtil::disableTapAll(both);
    EXPECT_FALSE(layer->mouseEnabled);
    EXPECT_FALSE(other->mouseChildren);
}

TEST(McUtilClips, PlayAndStopWholeTrees) {
    // root clip > plain sprite > clip, and root clip > clip > clip.
    auto root = clipOf(3);
    auto plain = std::make_shared<rt::Sprite>();
    auto underPlain = clipOf(3);
    auto child = clipOf(3);
    auto grandchild = clipOf(3);
    root->addChild(plain);
    plain->addChild(underPlain);
    root->addChild(child);
    child->addChild(grandchild);

    // Unlike the variant with children further down, this one also reaches the clip beneath the
    // plain sprite.
    McUtil::stopAllMovieClips(root.get());
    for (const auto& c : {root, underPlain, child, grandchild})
        EXPECT_FALSE(c->isPlaying());
    McUtil::playAllMovieClips(root.get());
    for (const auto& c : {root, underPlain, child, grandchild})
        EXPECT_TRUE(c->isPlaying());

    // Both clips are moved off frame 1 first, otherwise a rewind could not be seen.
    child->gotoAndPlay(2);
    grandchild->gotoAndPlay(2);
    McUtil::stopAllMovieClipsWithChildren(root.get(), true);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    EXPECT_EQ(child->currentFrame(), 1); // a direct child is rewound
    EXPECT_FALSE(grandchild->isPlaying());
    EXPECT_EQ(grandchild->currentFrame(), 2); // below it only stopped
    EXPECT_TRUE(underPlain->isPlaying());     // not reached through a plain container

    McUtil::removeChildDontRevive(root.get());
    EXPECT_FALSE(root->visible);
    EXPECT_EQ(root->numChildren(), 0u);
    McUtil::stopAllMovieClipsWithChildren(nullptr);
}

TEST(UtilityHelpers, DepthByHeight) {
    rt::Sprite container;
    std::vector<rt::DisplayObjectPtr> kids;
    for (double y : {30.0, 0.0, 10.0, 20.0}) {
        auto s = std::make_shared<rt::Sprite>();
        s->y = y;
        container.addChild(s);
        kids.push_back(s);
    }
    // Only the first three are sorted, among the places they hold (0 to 2).
    Utility::sortY({kids[0], kids[1], kids[2]}, container);
    // The heights 30, 0 and 10 sort to 0, 10, 30, so the second child comes first. The fourth
    // keeps index 3 although its 20 is less than 30.
    EXPECT_EQ(container.getChildAt(0), kids[1]);
    EXPECT_EQ(container.getChildAt(1), kids[2]);
    EXPECT_EQ(container.getChildAt(2), kids[0]);
    EXPECT_EQ(container.getChildAt(3), kids[3]);
}

TEST(UtilityHelpers, QuarterTurnsAndNumbers) {
    const std::vector<std::vector<int>> t{{1, 2, 3}, {4, 5, 6}};
    // A clockwise quarter turn: the first column, read from the bottom, becomes the first row, and
    // two rows of three become three rows of two.
    EXPECT_EQ(Utility::around2dArray(t), (std::vector<std::vector<int>>{{4, 1}, {5, 2}, {6, 3}}));
    EXPECT_EQ(Utility::around2dArrayReverse(t), (std::vector<std::vector<int>>{{3, 6}, {2, 5}, {1, 4}}));
    EXPECT_EQ(Utility::around2dArrayReverse(Utility::around2dArray(t)), t);
    // An empty table has no first row from which to take a width.
    EXPECT_TRUE(Utility::around2dArray(std::vector<std::vector<int>>{}).empty());

    EXPECT_EQ(Utility::numberFormat_precise(1234567.25), "1,234,567.25");
    EXPECT_EQ(Utility::numberFormat_precise(0.5), "0.5");
    // The sign must survive even though the whole part is zero.
    EXPECT_EQ(Utility::numberFormat_precise(-0.5), "-0.5");
    EXPECT_EQ(Utility::numberFormat_precise(1000), "1,000");
    EXPECT_EQ(Utility::getDigit(1), 1);
    // Counts the digits of the whole part without rounding, since 1000 would give 4; the minus
    // sign below is not counted either.
    EXPECT_EQ(Utility::getDigit(999.9), 3);
    EXPECT_EQ(Utility::getDigit(-1000), 4);
    EXPECT_EQ(Utility::_abs2pt(3, -2), 5);
    EXPECT_EQ(Utility::_absXY({0, 0}, {3, 4}), 5);
}

TEST(UtilityHelpers, SlicedTilesCoverThePicture) {
    // The left half opaque, the right half clear.
    auto picture = std::make_shared<rt::BitmapData>(8, 4, 1, 0x00000000u);
    picture->fillRect({0, 0, 4, 4}, 0xFF00FF00u);
    auto tiles = Utility::bitmapSlicer(picture, 4, 2);
    // Four columns by two rows cut the 8 by 4 picture into tiles of 2 by 2.
    ASSERT_EQ(tiles.size(), 8u);
    // Tiles run row by row: index 5 is column 1 of row 1, hence x 2 and y 2. Column by column it
    // would be at x 4.
    EXPECT_EQ(tiles[5]->x, 2);
    EXPECT_EQ(tiles[5]->y, 2);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_TRUE(tiles[i]->smoothing);
        EXPECT_EQ(tiles[i]->bitmapData->width(), 2);
        // The remainder by 4 is the tile's column; columns 0 and 1 lie in the opaque half.
        EXPECT_EQ(tiles[i]->bitmapData->alphaAt({1, 1}), i % 4 < 2 ? 255 : 0) << i;
    }
}

// Bitmaps on the canvas: exact 1:1 blits, blending, colour transforms on
// translucent and clear pixels, mirroring, rotation, and the resampled copies
// used when a bitmap is shown smaller or larger than its pixels.
#include <gtest/gtest.h>

#include <memory>

#include "runtime/render.hpp"

namespace rt {
namespace {

// A bitmap of given premultiplied pixels (0xAABBGGRR) at a density.
std::shared_ptr<BitmapData> bitmapOf(int w, int h, std::vector<std::uint32_t> rgba, double density = 1) {
    // The constructor takes units, so pixel sizes are divided by density: 4 x 2 pixels at density
    // 2 make 2 x 1 units.
    auto bd = std::make_shared<BitmapData>(w / density, h / density, density);
    BitmapData::Pixels* px = bd->mutablePixels();
    px->width = w;
    px->height = h;
    // The length is not compared with w * h, which lets a test build a bitmap with too few pixels.
    px->rgba = std::move(rgba);
    return bd;
}

RenderState stateFor(const Canvas& c, Matrix m = {}) {
    RenderState s;
    s.matrix = m;
    // The clip is in canvas pixels and does not move with m.
    s.clip = {0, 0, double(c.width()), double(c.height())};
    return s;
}

constexpr std::uint32_t kRed = 0xFF0000FFu, kGreen = 0xFF00FF00u, kBlue = 0xFFFF0000u, kWhite = 0xFFFFFFFFu;
// Premultiplied white at alpha 0x80 has 0x80 in its colour bytes as well, not 0xFF.
constexpr std::uint32_t kHalfWhite = 0x80808080u;

// The cache and its counters are shared by all tests in the process. Clearing them first lets each
// test expect absolute counts.
class RenderBitmap : public ::testing::Test {
protected:
    void SetUp() override { clearBitmapCache(); }
    void TearDown() override { clearBitmapCache(); }
};

TEST_F(RenderBitmap, OneToOneBlitIsExactAndSnapsToPixels) {
    auto bd = bitmapOf(2, 2, {kRed, kGreen, kBlue, 0});
    // 1.2 and 0.8 both round to 1, so the result must equal that of a whole-pixel offset. Without
    // the snap, neighbouring pixels would be mixed.
    for (double dx : {1.0, 1.2, 0.8}) {
        Canvas c(4, 4);
        c.drawBitmap(*bd, stateFor(c, Matrix::translation(dx, 1)), true);
        EXPECT_EQ(c.pixel(1, 1), kRed) << dx;
        EXPECT_EQ(c.pixel(2, 1), kGreen) << dx;
        EXPECT_EQ(c.pixel(1, 2), kBlue) << dx;
        EXPECT_EQ(c.pixel(2, 2), 0u) << dx;
        EXPECT_EQ(c.pixel(0, 1), 0u) << dx;
    }
    EXPECT_EQ(bitmapCacheStats().builds, 0u);
}

TEST_F(RenderBitmap, DensityMapsPixelsToUnits) {
    auto bd = bitmapOf(4, 2, std::vector<std::uint32_t>(8, kRed), 2); // 2 x 1 units
    Canvas c(4, 4);
    // The 4 x 2 pixels are 2 x 1 units and land on 4 x 2 canvas pixels again. The last row is
    // therefore 1, and (3, 2) stays clear.
    c.drawBitmap(*bd, stateFor(c, Matrix::scaling(2, 2)), true); // shown at 2 px per unit: 1:1
    EXPECT_EQ(c.pixel(3, 1), kRed);
    EXPECT_EQ(c.pixel(3, 2), 0u);
    EXPECT_EQ(bitmapCacheStats().builds, 0u);
}

TEST_F(RenderBitmap, MirroredAndRotated) {
    auto bd = bitmapOf(2, 1, {kRed, kGreen});
    struct Case {
        const char* name;
        // The fields give x' = a*x + c*y + tx and y' = b*x + d*y + ty. In the quarter turn the
        // centre of red, (0.5, 0.5), goes to (3 - 0.5, 0.5), which is pixel (2, 0), and green at
        // (1.5, 0.5) goes to pixel (2, 1).
        Matrix m;
        int x0, y0, x1, y1; // where red and green land
    } cases[] = {
        {"mirrored", {-1, 0, 0, 1, 3, 0}, 2, 0, 1, 0},
        {"upside down", {1, 0, 0, -1, 0, 3}, 0, 2, 1, 2},
        {"quarter turn", {0, 1, -1, 0, 3, 0}, 2, 0, 2, 1},
    };
    for (const Case& k : cases) {
        Canvas c(4, 4);
        c.drawBitmap(*bd, stateFor(c, k.m), false);
        EXPECT_EQ(c.pixel(k.x0, k.y0), kRed) << k.name;
        EXPECT_EQ(c.pixel(k.x1, k.y1), kGreen) << k.name;
    }
}

TEST_F(RenderBitmap, BlendsTranslucentPixelsOver) {
    auto bd = bitmapOf(1, 1, {kHalfWhite});
    Canvas c(1, 1);
    c.clear(0xFF000000);
    c.drawBitmap(*bd, stateFor(c), true);
    // Each colour byte is 0x80 plus nothing from black. Alpha is 0x80 plus the remaining 0x7F of
    // the opaque background, so it stays 0xFF.
    EXPECT_EQ(c.pixel(0, 0), 0xFF808080u);
}

TEST_F(RenderBitmap, ColourTransformsKeepClearPixelsClear) {
    // Opaque green, half-transparent white and clear pixels.
    auto bd = bitmapOf(3, 1, {kGreen, kHalfWhite, 0});
    struct Case {
        const char* name;
        ColorTransform ct;
        std::uint32_t green, half, clear;
    } cases[] = {
        {"red offset", {1, 1, 1, 1, 255, 0, 0, 0}, 0xFF00FFFFu, kHalfWhite, 0},
        {"alpha", {1, 1, 1, 0.5, 0, 0, 0, 0}, 0x80008000u, 0x40404040u, 0},
        {"silhouette", {0, 0, 0, 1, 0, 0, 0, 0}, 0xFF000000u, 0x80000000u, 0},
        {"alpha offset", {1, 1, 1, 1, 0, 0, 0, 255}, kGreen, kWhite, 0xFF000000u},
    };
    // Offsets apply to colour before premultiplying and are clamped. Red + 255 turns green into
    // yellow, leaves white as it is, and vanishes on the clear pixel because its alpha is still 0.
    // An alpha offset does show there, as opaque black.
    for (const Case& k : cases) {
        Canvas c(3, 1);
        RenderState s = stateFor(c);
        s.color = k.ct;
        c.drawBitmap(*bd, s, true);
        EXPECT_EQ(c.pixel(0, 0), k.green) << k.name;
        EXPECT_EQ(c.pixel(1, 0), k.half) << k.name;
        EXPECT_EQ(c.pixel(2, 0), k.clear) << k.name;
    }
}

TEST_F(RenderBitmap, ShrinkingUsesAnAreaAveragedCopy) {
    // Three columns, white then two clear: shown at a third of its size the
    // average is a third of white; point sampling would give clear.
    auto bd = bitmapOf(3, 3, {kWhite, 0, 0, kWhite, 0, 0, kWhite, 0, 0}, 2);
    Canvas c(2, 2);
    const Matrix third = Matrix::scaling(2.0 / 3, 2.0 / 3); // 1.5 units to 1 pixel
    c.drawBitmap(*bd, stateFor(c, third), true);
    // One white column in three gives 255 / 3 = 85, or 0x55, in all four bytes.
    EXPECT_EQ(c.pixel(0, 0), 0x55555555u);
    EXPECT_EQ(c.pixel(1, 0), 0u);
    BitmapCacheStats s = bitmapCacheStats();
    EXPECT_EQ(s.builds, 1u);
    // The draw that builds a copy also counts as a hit, so one draw gives one build and one hit.
    EXPECT_EQ(s.hits, 1u);
    EXPECT_EQ(s.entries, 1u);

    // Drawn again at the same size: the same copy, not made again.
    c.drawBitmap(*bd, stateFor(c, Matrix::translation(1, 1) * third), true);
    EXPECT_EQ(c.pixel(1, 1), 0x55555555u);
    s = bitmapCacheStats();
    EXPECT_EQ(s.builds, 1u);
    EXPECT_EQ(s.hits, 2u);
}

TEST_F(RenderBitmap, ChangedPixelsAreResampledAgain) {
    auto bd = bitmapOf(2, 2, std::vector<std::uint32_t>(4, kWhite));
    Canvas c(1, 1);
    c.drawBitmap(*bd, stateFor(c, Matrix::scaling(0.5, 0.5)), true);
    EXPECT_EQ(c.pixel(0, 0), kWhite);
    // fillRect takes 0xAARRGGBB, so this is opaque red, read back below as kRed. Bitmap and size
    // are the same as before, so a stale copy would still show white.
    bd->fillRect({0, 0, 2, 2}, 0xFFFF0000);
    Canvas again(1, 1);
    again.drawBitmap(*bd, stateFor(again, Matrix::scaling(0.5, 0.5)), true);
    EXPECT_EQ(again.pixel(0, 0), kRed);
}

TEST_F(RenderBitmap, ForgottenCopiesAreGone) {
    auto bd = bitmapOf(4, 4, std::vector<std::uint32_t>(16, kWhite));
    Canvas c(2, 2);
    c.drawBitmap(*bd, stateFor(c, Matrix::scaling(0.5, 0.5)), true);
    EXPECT_EQ(bitmapCacheStats().entries, 1u);
    EXPECT_GT(bitmapCacheStats().bytes, 0u);
    forgetCachedCopies(*bd);
    EXPECT_EQ(bitmapCacheStats().entries, 0u);
    EXPECT_EQ(bitmapCacheStats().bytes, 0u);
}

TEST_F(RenderBitmap, ScaleInMotionIsSampledDirectlyUntilItHolds) {
    auto bd = bitmapOf(64, 64, std::vector<std::uint32_t>(64 * 64, kWhite));
    DisplayObject empty;
    Canvas c(64, 64);
    auto frame = [&](double s) {
        c.drawBitmap(*bd, stateFor(c, Matrix::scaling(s, s)), true);
        // Without this call the draws would not count as separate frames, and the test could not
        // tell a changing scale from a steady one.
        c.renderTree(empty, {}); // ends a frame
        // Even at the smallest scale, 0.5, the bitmap covers 32 pixels each way, so (10, 10) lies
        // inside it.
        EXPECT_EQ(c.pixel(10, 10), kWhite) << s;
    };
    for (int i = 0; i < 10; ++i)
        frame(0.5 + 0.02 * i);
    BitmapCacheStats s = bitmapCacheStats();
    EXPECT_EQ(s.builds, 1u); // the first size only
    EXPECT_EQ(s.direct, 9u);
    // The first frame at 0.7 still differs from the 0.68 before it. The second finds the scale
    // unchanged and builds the copy, and the third reuses it.
    frame(0.7);
    frame(0.7);
    frame(0.7);
    s = bitmapCacheStats();
    EXPECT_EQ(s.builds, 2u);
    EXPECT_EQ(s.hits, 3u); // the first frame, and the last two
}

TEST_F(RenderBitmap, CacheStaysWithinItsBudget) {
    // Room for three copies of 64 x 64 at 4 bytes a pixel, 49,152 bytes. The eight made below
    // would need 131,072.
    setBitmapCacheBudget(64 * 64 * 4 * 3);
    std::vector<std::shared_ptr<BitmapData>> bitmaps;
    Canvas c(64, 64);
    for (int i = 0; i < 8; ++i) {
        // Kept in the vector so that no source dies during the loop; the cache has to meet the
        // budget by giving up copies of live bitmaps.
        bitmaps.push_back(bitmapOf(128, 128, std::vector<std::uint32_t>(128 * 128, kWhite)));
        c.drawBitmap(*bitmaps.back(), stateFor(c, Matrix::scaling(0.5, 0.5)), true);
        EXPECT_LE(bitmapCacheStats().bytes, 64u * 64 * 4 * 3);
    }
    EXPECT_EQ(c.pixel(63, 63), kWhite);
    // The budget is a process-wide setting, so it must not stay this small for the tests that
    // follow.
    setBitmapCacheBudget(40u << 20);
}

TEST_F(RenderBitmap, EnlargedCopyInterpolates) {
    auto bd = bitmapOf(2, 1, {kWhite, 0});
    Canvas c(8, 2);
    c.drawBitmap(*bd, stateFor(c, Matrix::scaling(4, 2)), true);
    EXPECT_EQ(c.pixel(0, 0), kWhite);
    EXPECT_EQ(c.pixel(7, 1), 0u);
    // The centre of pixel 4 maps to 4.5 / 4 = 1.125 in the source, 0.625 of the way from the white
    // centre at 0.5 to the clear one at 1.5. That leaves about 0.375 * 255 = 96, whereas point
    // sampling would give 0.
    const std::uint32_t mid = c.pixel(4, 0) >> 24;
    EXPECT_GT(mid, 40u);
    EXPECT_LT(mid, 140u);
    EXPECT_EQ(bitmapCacheStats().builds, 1u);
}

TEST_F(RenderBitmap, DamagedPixelsDrawNothing) {
    auto bd = bitmapOf(4, 4, std::vector<std::uint32_t>(3, kWhite)); // too few pixels
    Canvas c(4, 4);
    c.drawBitmap(*bd, stateFor(c), true);
    // The halved size takes the resampling path, which must notice the short pixel data just as
    // the 1:1 path above does.
    c.drawBitmap(*bd, stateFor(c, Matrix::scaling(0.5, 0.5)), true);
    EXPECT_EQ(c.pixel(0, 0), 0u);
}

} // namespace
} // namespace rt

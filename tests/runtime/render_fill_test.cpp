// Fills on the canvas: exact coverage on the pixel grid, area-true
// anti-aliasing for round and rotated shapes, colour transforms, clips and
// glyph coverage.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "runtime/render.hpp"

namespace rt {
namespace {

constexpr std::uint32_t kOpaqueRed = 0xFF0000FFu; // premultiplied 0xAABBGGRR

RenderState stateFor(const Canvas& c, Matrix m = {}) {
    RenderState s;
    s.matrix = m;
    s.clip = {0, 0, double(c.width()), double(c.height())};
    return s;
}

// rgb is 0xRRGGBB and not premultiplied, while Canvas::pixel() returns premultiplied 0xAABBGGRR.
// The radius matters to rounded rectangles.
Graphics::Fill fill(Graphics::Fill::Kind kind, Rect r, std::uint32_t rgb = 0xFF0000, double alpha = 1,
                    double radius = 0) {
    Graphics::Fill f;
    f.kind = kind;
    f.rect = r;
    f.rgb = rgb;
    f.alpha = alpha;
    f.cornerRadius = radius;
    return f;
}

int alphaAt(const Canvas& c, int x, int y) {
    return static_cast<int>(c.pixel(x, y) >> 24);
}

// The drawn area in pixels: the sum of coverage over the canvas.
double coveredArea(const Canvas& c) {
    double sum = 0;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x)
            sum += alphaAt(c, x, y) / 255.0;
    }
    return sum;
}

TEST(RenderFill, RectangleCoverageOnThePixelGrid) {
    struct Case {
        Rect rect;
        int x, y, alpha;
    } cases[] = {
        {{1, 1, 2, 2}, 1, 1, 255},       {{1, 1, 2, 2}, 2, 2, 255},      {{1, 1, 2, 2}, 0, 0, 0},
        {{1, 1, 2, 2}, 3, 1, 0},         {{1.5, 1, 2, 2}, 1, 1, 128},    {{1.5, 1, 2, 2}, 3, 1, 128},
        {{1.5, 1.5, 2, 2}, 1, 1, 64},    {{1.25, 0, 0.5, 1}, 1, 0, 128}, {{0, 0, 4, 0.25}, 2, 0, 64},
        {{-10, -10, 30, 30}, 3, 3, 255}, // larger than the canvas
    };
    // Alpha is the covered share of the pixel times 255, rounded. A rectangle starting at x = 1.5
    // covers half of pixel 1, giving 128; starting at 1.5 both ways it covers a quarter, giving
    // 64. One from 1.25 to 1.75 lies within a single pixel and also gives 128.
    for (const Case& k : cases) {
        Canvas c(4, 4);
        c.fillShape(fill(Graphics::Fill::Kind::Rect, k.rect), stateFor(c));
        EXPECT_EQ(alphaAt(c, k.x, k.y), k.alpha)
            << k.rect.x << "," << k.rect.y << " at " << k.x << "," << k.y;
    }
    Canvas c(4, 4);
    c.fillShape(fill(Graphics::Fill::Kind::Rect, {1, 1, 2, 2}), stateFor(c));
    EXPECT_EQ(c.pixel(1, 1), kOpaqueRed);
}

TEST(RenderFill, RoundShapesHaveTheirAreaAndSoftEdges) {
    using K = Graphics::Fill::Kind;
    constexpr double kPi = std::numbers::pi;
    struct Case {
        const char* name;
        Graphics::Fill f;
        Matrix m;
        double area;
    } cases[] = {
        {"circle", fill(K::Ellipse, {4, 4, 24, 24}), {}, kPi * 144},
        {"ellipse", fill(K::Ellipse, {2, 8, 28, 12}), {}, kPi * 14 * 6},
        {"round rect", fill(K::RoundRect, {2, 2, 28, 20}, 0xFF0000, 1, 5), {}, 28 * 20 - (4 - kPi) * 25},
        {"rotated square", fill(K::Rect, {-8, -8, 16, 16}), {0.8, 0.6, -0.6, 0.8, 16, 16}, 256},
        {"scaled circle", fill(K::Ellipse, {0, 0, 8, 8}), {3, 0, 0, 3, 4, 4}, kPi * 144},
    };
    // A rounded rectangle loses (4 - pi) * r * r at its corners, here with r = 5. The matrix with
    // 0.8 and 0.6 is a pure rotation, since 0.64 + 0.36 = 1, so the square keeps its area of 16 *
    // 16 = 256.
    for (const Case& k : cases) {
        Canvas c(32, 32);
        c.fillShape(k.f, stateFor(c, k.m));
        // The sum may be off by half a percent, which leaves room for rounding each pixel to 8
        // bits.
        EXPECT_NEAR(coveredArea(c), k.area, k.area * 0.005) << k.name;
    }
    // A circle of radius 12 about (16, 16): full inside, clear outside, and
    // part-covered where its edge crosses a pixel.
    Canvas c(32, 32);
    c.fillShape(fill(K::Ellipse, {4, 4, 24, 24}), stateFor(c));
    EXPECT_EQ(alphaAt(c, 16, 16), 255);
    EXPECT_EQ(alphaAt(c, 4, 4), 0);
    const int edge = alphaAt(c, 7, 7); // (7.5, 7.5) lies 0.02 px outside the circle
    // The bounds are wide on purpose: they demand partial cover without fixing the exact value an
    // anti-aliasing method gives.
    EXPECT_GT(edge, 40);
    EXPECT_LT(edge, 215);
    // The centres of pixels 4 and 27 both lie 11.5 from the circle's centre at 16.
    EXPECT_EQ(alphaAt(c, 4, 16), alphaAt(c, 27, 16)); // symmetric
}

TEST(RenderFill, ColourTransformAndAlpha) {
    struct Case {
        const char* name;
        std::uint32_t rgb;
        double alpha;
        ColorTransform ct;
        std::uint32_t pixel;
    } cases[] = {
        {"plain", 0x336699, 1, {}, 0xFF996633u},
        {"fill alpha", 0xFFFFFF, 0.5, {}, 0x80808080u},
        {"alpha multiplier", 0xFF0000, 1, {1, 1, 1, 0.5, 0, 0, 0, 0}, 0x80000080u},
        {"red offset", 0x000000, 1, {1, 1, 1, 1, 255, 0, 0, 0}, 0xFF0000FFu},
        {"tinted to black", 0xFFFFFF, 1, {0, 0, 0, 1, 0, 0, 0, 0}, 0xFF000000u},
        {"alpha offset", 0x00FF00, 0, {1, 1, 1, 1, 0, 0, 0, 255}, 0xFF00FF00u},
        {"invisible", 0xFFFFFF, 1, {1, 1, 1, 0, 0, 0, 0, 0}, 0},
    };
    // The transform works on the fill's own alpha too. In "alpha offset" the fill has alpha 0 and
    // yet ends as opaque green, so a fill must not be skipped for zero alpha before the transform
    // has been applied.
    for (const Case& k : cases) {
        Canvas c(2, 2);
        RenderState s = stateFor(c);
        s.color = k.ct;
        c.fillShape(fill(Graphics::Fill::Kind::Rect, {0, 0, 2, 2}, k.rgb, k.alpha), s);
        EXPECT_EQ(c.pixel(0, 0), k.pixel) << k.name;
    }
}

TEST(RenderFill, BlendsOverWhatIsThere) {
    Canvas c(1, 1);
    // clear() takes 0xAARRGGBB, the reverse colour order of what pixel() returns.
    c.clear(0xFF0000FF); // opaque blue
    c.fillShape(fill(Graphics::Fill::Kind::Rect, {0, 0, 1, 1}, 0xFF0000, 0.5), stateFor(c));
    // Red at alpha 0x80 leaves 0x7F of the blue below, and 0x80 + 0x7F keeps the result opaque.
    EXPECT_EQ(c.pixel(0, 0), 0xFF7F0080u);
}

TEST(RenderFill, ClipLimitsEveryShape) {
    using K = Graphics::Fill::Kind;
    for (K kind : {K::Rect, K::Ellipse, K::RoundRect}) {
        Canvas c(8, 8);
        RenderState s = stateFor(c);
        // x, y, width, height: columns 2 to 4 and rows 3 to 4. These pixels lie wholly inside all
        // three shapes, so any value but 255 there comes from the clip and not from a soft edge.
        s.clip = {2, 3, 3, 2};
        c.fillShape(fill(kind, {0, 0, 8, 8}, 0xFFFFFF, 1, 1), s);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const bool inside = x >= 2 && x < 5 && y >= 3 && y < 5;
                EXPECT_EQ(alphaAt(c, x, y), inside ? 255 : 0) << int(kind) << " " << x << "," << y;
            }
        }
    }
}

TEST(RenderFill, DegenerateMatricesAreHarmless) {
    using K = Graphics::Fill::Kind;
    struct Case {
        const char* name;
        Matrix m;
        K kind;
        int alpha;
    } cases[] = {
        {"flat", {0, 0, 0, 0, 1, 1}, K::Ellipse, 0},
        {"not a number", {NAN, 0, 0, 1, 0, 0}, K::Rect, 0},
        {"not a number, round", {NAN, 0, 0, 1, 0, 0}, K::Ellipse, 0},
        {"infinite", {INFINITY, 0, 0, 1, 0, 0}, K::RoundRect, 0},
        {"huge", {1e12, 0, 0, 1e12, -1e11, -1e11}, K::Rect, 255},
        {"huge, rotated", {1e12, 1e11, -1e11, 1e12, -1e11, -1e11}, K::Rect, 255},
    };
    // Flat and non-finite matrices must draw nothing. The huge ones stretch the shape over the
    // whole canvas, with the canvas origin inside it, so they must fill it. Their coordinates
    // exceed the range of a 32-bit int and have to be limited before any conversion to one.
    for (const Case& k : cases) {
        Canvas c(4, 4);
        c.fillShape(fill(k.kind, {0, 0, 4, 4}, 0xFFFFFF, 1, 1), stateFor(c, k.m));
        EXPECT_EQ(alphaAt(c, 1, 1), k.alpha) << k.name;
    }
}

TEST(RenderCoverage, GlyphCoverageInAColourThroughClipAndTransform) {
    // Two columns are used per row and the third byte is padding. Read with a stride of 2, the
    // second row would start at the 0 instead of the 64.
    const std::uint8_t glyph[2 * 3] = {255, 128, 0, /* stride 3 */ 64, 255, 9};
    Canvas c(4, 4);
    RenderState s = stateFor(c);
    // Two pixels wide, so column 2 is cut off although the glyph, drawn from x = 1, reaches into
    // it.
    s.clip = {0, 0, 2, 4};
    s.color.alphaMultiplier = 0.5;
    c.drawCoverage(glyph, 2, 2, 3, 1, 1, 0xFFFFFF, s);
    EXPECT_EQ(c.pixel(1, 1), 0x80808080u);
    // Coverage 64 times the alpha multiplier of 0.5 gives 32.
    EXPECT_EQ(alphaAt(c, 1, 2), 32);
    EXPECT_EQ(alphaAt(c, 2, 1), 0); // clipped
    EXPECT_EQ(alphaAt(c, 0, 0), 0);
}

} // namespace
} // namespace rt

// Drawing the display tree: order, visibility, concatenated transforms and
// colour transforms, masks (rectangular, round, nested, by bitmap alpha),
// drawing into a bitmap, and PNG files of the canvas.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "runtime/render.hpp"

namespace rt {
namespace {

// The offset x, y goes into the drawn geometry and not into the shape's own position, so a test
// can still set x, y or scaleX on the result as a separate transform.
std::shared_ptr<Shape> box(double x, double y, double w, double h, std::uint32_t rgb, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics.beginFill(rgb, alpha);
    s->graphics.drawRect(x, y, w, h);
    s->graphics.endFill();
    return s;
}

std::shared_ptr<Shape> disc(double cx, double cy, double r) {
    auto s = std::make_shared<Shape>();
    s->graphics.beginFill(0xFFFFFF);
    s->graphics.drawCircle(cx, cy, r);
    s->graphics.endFill();
    return s;
}

// Alpha is the top byte of a canvas pixel and red the lowest: a fill of 0xFF0000 reads back as
// 0xFF0000FF.
int alphaAt(const Canvas& c, int x, int y) {
    return static_cast<int>(c.pixel(x, y) >> 24);
}

TEST(RenderTree, ChildrenInOrderThroughTransformsAndVisibility) {
    DisplayObjectContainer root;
    auto red = box(0, 0, 4, 4, 0xFF0000);
    auto green = box(0, 0, 2, 2, 0x00FF00);
    auto hidden = box(0, 0, 8, 8, 0x0000FF);
    auto clear = box(0, 0, 8, 8, 0x0000FF);
    auto holder = std::make_shared<Sprite>();
    root.addChild(red);
    root.addChild(holder);
    // The position and scale are set after addChild and still count, because the tree is only read
    // when it is rendered.
    holder->x = 1;
    holder->y = 1;
    holder->scaleX = 2;
    holder->addChild(green); // lands on [1, 5) x [1, 5) in stage units
    root.addChild(hidden);
    hidden->visible = false;
    root.addChild(clear);
    clear->alpha = 0;

    Canvas c(12, 12);
    c.renderTree(root, Matrix::scaling(2, 2)); // two pixels a unit
    EXPECT_EQ(c.pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(c.pixel(2, 2), 0xFF00FF00u); // green over red
    // Pixel (9, 3) is the point (4.5, 1.5) in stage units. Red ends at 4, so only a green box
    // stretched to twice its width can reach it.
    EXPECT_EQ(c.pixel(9, 3), 0xFF00FF00u); // scaled across
    // Pixel row 6 is unit 3. Green ends there, being 2 units high from y = 1 with no vertical
    // scale, while red goes on to 4.
    EXPECT_EQ(c.pixel(2, 6), 0xFF0000FFu); // not scaled down
    // This pixel lies at 5.5 units, inside both 8-unit boxes but beyond red and green, so any
    // trace of the hidden or clear box would show here.
    EXPECT_EQ(c.pixel(11, 11), 0u);        // hidden and clear boxes draw nothing
}

TEST(RenderTree, AlphaAndColourTransformsMultiplyDownTheTree) {
    DisplayObjectContainer root;
    auto outer = std::make_shared<Sprite>();
    auto inner = box(0, 0, 1, 1, 0xFFFFFF);
    root.addChild(outer);
    outer->addChild(inner);
    outer->alpha = 0.5;
    inner->alpha = 0.5;
    Canvas c(1, 1);
    c.renderTree(root, {});
    // The two alphas give 0.5 * 0.5 = 0.25, and 255 * 0.25 rounds to 64 = 0x40. Pixels are
    // premultiplied, so the white colour bytes shrink along with the alpha.
    EXPECT_EQ(c.pixel(0, 0), 0x40404040u);

    // A red offset on the parent turns its drawn pixels red and leaves the
    // rest of its area clear.
    outer->alpha = 1;
    inner->alpha = 1;
    // Four multipliers come first, then four offsets. White is multiplied to 0 and gets 255 added
    // to red, while alpha is kept by its multiplier of 1.
    outer->colorTransform = {0, 0, 0, 1, 255, 0, 0, 0};
    // The second pixel is outside the 1 x 1 box. It shows that an offset is not added where
    // nothing was drawn.
    Canvas d(2, 1);
    d.renderTree(root, {});
    EXPECT_EQ(d.pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(d.pixel(1, 0), 0u);
}

TEST(RenderMask, RectangleMaskLimitsAndIsNotDrawn) {
    DisplayObjectContainer root;
    auto content = box(0, 0, 8, 8, 0xFFFFFF);
    auto mask = box(2, 2, 3, 3, 0xFF0000);
    root.addChild(content);
    root.addChild(mask);
    // The mask stays a child of the root, yet its red must not appear: it only decides which of
    // the white pixels survive.
    content->setMask(mask);
    Canvas c(8, 8);
    c.renderTree(root, {});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x < 5 && y >= 2 && y < 5;
            EXPECT_EQ(c.pixel(x, y), inside ? 0xFFFFFFFFu : 0u) << x << "," << y;
        }
    }
}

TEST(RenderMask, MaskFollowsItsOwnPlaceInTheTree) {
    DisplayObjectContainer root;
    auto holder = std::make_shared<Sprite>();
    auto content = box(0, 0, 16, 16, 0xFFFFFF);
    auto mask = box(0, 0, 2, 2, 0);
    root.addChild(holder);
    holder->addChild(content);
    // The content now spans -4 to 12 and still covers the whole canvas, so the mask alone decides
    // the result. Placed by the content's parent, the mask would begin at 3 - 4 = -1 instead of 3.
    holder->x = -4; // the content moves; the mask stays
    root.addChild(mask);
    mask->x = 3;
    mask->y = 1;
    content->setMask(mask);
    Canvas c(8, 8);
    c.renderTree(root, {});
    EXPECT_EQ(alphaAt(c, 3, 1), 255);
    EXPECT_EQ(alphaAt(c, 4, 2), 255);
    EXPECT_EQ(alphaAt(c, 5, 1), 0);
    EXPECT_EQ(alphaAt(c, 2, 1), 0);
}

TEST(RenderMask, RoundMaskHasSoftEdgesAndMasksNest) {
    DisplayObjectContainer root;
    auto outer = std::make_shared<Sprite>();
    auto content = box(0, 0, 32, 32, 0xFFFFFF);
    auto round = disc(16, 16, 12);
    auto half = box(16, 0, 16, 32, 0); // right half only
    root.addChild(outer);
    outer->addChild(content);
    root.addChild(round);
    root.addChild(half);
    content->setMask(round);
    // The inner mask applies to the content and the outer one to its parent, so only their
    // intersection is left: the right half of the disc.
    outer->setMask(half);
    Canvas c(32, 32);
    c.renderTree(root, {});
    EXPECT_EQ(alphaAt(c, 20, 16), 255);  // inside both
    EXPECT_EQ(alphaAt(c, 12, 16), 0);    // inside the disc, outside the half
    EXPECT_EQ(alphaAt(c, 30, 16), 0);    // inside the half, outside the disc
    // Pixel 27 spans x 27 to 28, where the circle curves away only slightly. About 98.6% is
    // covered, giving an alpha near 251.
    const int edge = alphaAt(c, 27, 16); // the disc's edge at x = 28
    EXPECT_GT(edge, 200);
    EXPECT_LT(edge, 255);
    // The near corner (24, 8) is about 11.3 from the centre and the far corner (25, 7) about 12.7,
    // so the radius of 12 cuts through this pixel.
    const int diagonal = alphaAt(c, 24, 7);
    EXPECT_GT(diagonal, 0);
    EXPECT_LT(diagonal, 255);
}

TEST(RenderMask, EmptyMaskHidesEverything) {
    DisplayObjectContainer root;
    auto content = box(0, 0, 4, 4, 0xFFFFFF);
    auto mask = box(0, 0, 4, 4, 0);
    // Zero width leaves the mask without any area. That must hide the content, and not be taken as
    // having no mask.
    mask->scaleX = 0;
    root.addChild(content);
    root.addChild(mask);
    content->setMask(mask);
    Canvas c(4, 4);
    c.renderTree(root, {});
    EXPECT_EQ(c.pixel(1, 1), 0u);
}

TEST(RenderMask, BitmapMaskCountsByAlpha) {
    DisplayObjectContainer root;
    auto content = box(0, 0, 2, 1, 0xFFFFFF);
    auto bd = std::make_shared<BitmapData>(2, 1, 1);
    // The second pixel is half-transparent white in premultiplied form, so its alpha of 0x80
    // should come through as 128.
    bd->mutablePixels()->rgba = {0xFFFFFFFFu, 0x80808080u};
    auto mask = std::make_shared<Bitmap>(bd);
    root.addChild(content);
    root.addChild(mask);
    content->setMask(mask);
    Canvas c(2, 1);
    c.renderTree(root, {});
    EXPECT_EQ(alphaAt(c, 0, 0), 255);
    EXPECT_EQ(alphaAt(c, 1, 0), 128);
}

TEST(RenderDraw, SubtreeIntoABitmapAtItsDensity) {
    auto sprite = std::make_shared<Sprite>();
    // If this offset were applied, everything would land far outside the 3-unit-wide bitmap.
    sprite->x = 100; // the source's own transform is not applied
    sprite->graphics.beginFill(0x0000FF);
    sprite->graphics.drawRect(0, 0, 1, 1);
    sprite->graphics.endFill();
    auto child = box(0, 0, 1, 1, 0xFF0000);
    child->x = 1;
    sprite->addChild(child);

    BitmapData bd(3, 2, 2, 0xFF000000); // 6 x 4 pixels, opaque black
    // Half a unit is one pixel at density 2. The blue square fills pixels 1 to 2 both ways; the
    // child, one unit further right, fills columns 3 to 4 of the same rows.
    bd.draw(*sprite, Matrix::translation(0.5, 0.5));
    const BitmapData::Pixels* px = bd.pixels();
    ASSERT_NE(px, nullptr);
    // Rows are stored one after another, and the width here is in pixels (6), not in units (3).
    auto at = [&](int x, int y) { return px->rgba[static_cast<std::size_t>(y * px->width + x)]; };
    EXPECT_EQ(at(0, 0), 0xFF000000u);
    EXPECT_EQ(at(1, 1), 0xFFFF0000u); // blue at (0.5, 0.5) units
    EXPECT_EQ(at(3, 2), 0xFF0000FFu); // red at (1.5, 1.5)
    EXPECT_EQ(at(5, 3), 0xFF000000u);
    // alphaAt takes units: (2.9, 1.9) falls in the last pixel (5, 3), while x = 3.1 is past the
    // edge and gives 0.
    EXPECT_EQ(bd.alphaAt({2.9, 1.9}), 255);
    EXPECT_EQ(bd.alphaAt({3.1, 1}), 0);
}

TEST(RenderPng, RoundTripKeepsPremultipliedPixels) {
    Canvas c(5, 3);
    c.clear(0x00000000);
    RenderState s;
    s.clip = {0, 0, 5, 3};
    Graphics::Fill f;
    f.kind = Graphics::Fill::Kind::Ellipse;
    // The fractional edges give partly covered pixels and the 0.7 alpha keeps the rest
    // translucent. PNG stores colours without premultiplication, so such pixels test the
    // conversion both ways.
    f.rect = {0.3, 0.2, 4.4, 2.5};
    f.rgb = 0x3366CC;
    f.alpha = 0.7;
    c.fillShape(f, s);
    const auto dir = std::filesystem::temp_directory_path() / "render_png_test";
    // The folder has to exist first, since writePng does not create one, as the check with the
    // "missing" folder shows.
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "round.png").string();
    ASSERT_TRUE(c.writePng(file));
    const auto back = readPng(file);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->width, 5);
    ASSERT_EQ(back->height, 3);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(back->rgba[static_cast<std::size_t>(i)], c.data()[i]) << i;

    EXPECT_FALSE(c.writePng((dir / "missing" / "x.png").string()));
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    EXPECT_FALSE(readPng((dir / "nothing.png").string()).has_value());
    {
        std::FILE* junk = std::fopen((dir / "junk.png").string().c_str(), "wb");
        ASSERT_NE(junk, nullptr);
        // The signature is a valid one, so the reader has to reject the file by what follows it.
        // Binary mode keeps the line-end bytes in it unchanged.
        std::fputs("\x89PNG\r\n\x1a\n not really", junk);
        // Closing flushes the bytes to disk before readPng opens the file.
        std::fclose(junk);
    }
    EXPECT_FALSE(readPng((dir / "junk.png").string()).has_value());
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace rt

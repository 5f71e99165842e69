// The TrueType font engine with the game's typeface: metrics, glyph
// coverage, which characters it has, where it finds the face, and a
// paragraph drawn at two screen scales.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/fonts/font_engine.hpp"
#include "runtime/render.hpp"
#include "runtime/text.hpp"

namespace {

namespace fs = std::filesystem;
using platform::TtfFontEngine;

constexpr const char* kFamily = rt::kDefaultFontFamily;

class Fonts : public ::testing::Test {
protected:
    // One engine serves the whole suite, so its glyph cache is shared between the tests. It starts
    // its search for the typeface from the working folder.
    static void SetUpTestSuite() { engine_ = new TtfFontEngine(fs::current_path()); }
    static void TearDownTestSuite() {
        delete engine_;
        engine_ = nullptr;
    }
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so the tests may use the engine
        // without asking again.
        if (!engine_->ok()) GTEST_SKIP() << "the game's typeface is not installed";
    }
    static TtfFontEngine* engine_;
};
TtfFontEngine* Fonts::engine_ = nullptr;

TEST_F(Fonts, MetricsAndAdvancesFollowThePixelSize) {
    const auto m = engine_->metrics(kFamily, 40, false);
    EXPECT_GT(m.ascent, 30);
    EXPECT_GT(m.descent, 0);
    EXPECT_LT(m.descent, m.ascent);
    EXPECT_GE(m.lineHeight, m.ascent + m.descent - 1);
    const auto twice = engine_->metrics(kFamily, 80, false);
    // Metrics rounded to whole pixels can be off by up to 1 at size 40, and doubling makes that 2,
    // hence the tolerance.
    EXPECT_NEAR(twice.ascent, 2 * m.ascent, 2);

    // Kana and kanji are full width; Latin letters narrower.
    EXPECT_DOUBLE_EQ(engine_->advance(kFamily, 40, false, U'あ'), 40);
    EXPECT_DOUBLE_EQ(engine_->advance(kFamily, 80, false, U'漢'), 80);
    EXPECT_LT(engine_->advance(kFamily, 40, false, U'i'), 20);
    // Only "not narrower" is asked of bold, as a bold face may keep the regular advance.
    EXPECT_GE(engine_->advance(kFamily, 40, true, U'A'), engine_->advance(kFamily, 40, false, U'A'));
}

TEST_F(Fonts, GlyphCoverageSitsOnTheBaseline) {
    const rt::FontEngine::Glyph* a = engine_->glyph(kFamily, 40, false, U'A');
    ASSERT_NE(a, nullptr);
    EXPECT_GT(a->width, 10);
    EXPECT_GT(a->height, 20);
    // bearingY is the glyph's top edge measured downwards from the baseline, so it is negative for
    // ink above it. Adding the height gives the bottom edge: a top of -28 and a height of 28 would
    // end exactly on the baseline.
    EXPECT_NEAR(a->bearingY + a->height, 0, 1); // no descender
    // One coverage value for each pixel, with no padding at the row ends.
    EXPECT_EQ(a->coverage.size(), static_cast<std::size_t>(a->width * a->height));
    EXPECT_EQ(*std::max_element(a->coverage.begin(), a->coverage.end()), 255);

    const rt::FontEngine::Glyph* g = engine_->glyph(kFamily, 40, false, U'g');
    ASSERT_NE(g, nullptr);
    EXPECT_GT(g->bearingY + g->height, 4); // the descender goes below

    const rt::FontEngine::Glyph* kana = engine_->glyph(kFamily, 40, false, U'あ');
    ASSERT_NE(kana, nullptr);
    EXPECT_GE(kana->bearingX, 0);
    EXPECT_LE(kana->bearingX + kana->width, 40);
    // The same address, not just an equal glyph: the engine owns what it returns, and callers must
    // not free it.
    EXPECT_EQ(engine_->glyph(kFamily, 40, false, U'あ'), kana); // cached

    const rt::FontEngine::Glyph* space = engine_->glyph(kFamily, 40, false, U' ');
    ASSERT_NE(space, nullptr);
    EXPECT_GT(space->advance, 0);
    // A space is a valid glyph without pixels, so a caller has to check for empty coverage and
    // still move on by the advance.
    EXPECT_TRUE(space->coverage.empty());
}

TEST_F(Fonts, KnowsWhichCharactersItHas) {
    for (char32_t c : std::u32string(U"あぁアッ漢字鬱「」。ー〜ＡＢ１２AZaz09!?"))
        EXPECT_TRUE(engine_->hasGlyph(kFamily, c)) << static_cast<unsigned>(c);
    // These answers belong to the typeface in use; one with wider coverage would need other
    // examples.
    for (char32_t c : {char32_t{0xE000}, char32_t{0x1F600}, char32_t{0x3400}})
        EXPECT_FALSE(engine_->hasGlyph(kFamily, c)) << static_cast<unsigned>(c);
}

TEST_F(Fonts, UnknownFamiliesUseTheGameTypeface) {
    EXPECT_TRUE(engine_->hasGlyph("No Such Family", U'あ'));
    EXPECT_DOUBLE_EQ(engine_->advance("No Such Family", 33, false, U'W'),
                     engine_->advance(kFamily, 33, false, U'W'));
    // The lower-case name gives the same width whether it is matched or falls back, so this check
    // does not tell the two apart.
    EXPECT_DOUBLE_EQ(engine_->advance("klee one", 33, false, U'W'),
                     engine_->advance(kFamily, 33, false, U'W'));
}

TEST_F(Fonts, ThePackagedTypefaceComesFirst) {
    const fs::path dir = fs::temp_directory_path() / "tovemarsh-fonts-test";
    // Clears what an interrupted run may have left, which would make the copy below fail on an
    // existing file.
    fs::remove_all(dir);
    fs::create_directories(dir / "assets/fonts");
    fs::copy_file(engine_->defaultFontFile(), dir / "assets/fonts/KleeOne-SemiBold.ttf");
    {
        // The inner scope destroys this engine before the folder is removed, so it cannot still be
        // holding the font file open.
        TtfFontEngine packaged(dir);
        EXPECT_TRUE(packaged.ok());
        EXPECT_EQ(packaged.defaultFontFile(), dir / "assets/fonts/KleeOne-SemiBold.ttf");
        EXPECT_DOUBLE_EQ(packaged.advance(kFamily, 40, false, U'あ'), 40);
    }
    fs::remove_all(dir);
}

TEST_F(Fonts, WildPixelSizesAreHandled) {
    // NaN compares false with every number, so a check that only rejects sizes below a minimum or
    // above a maximum would let it through.
    for (double px : {0.0, -5.0, 1e9, std::nan("")}) {
        const rt::FontEngine::Glyph* g = engine_->glyph(kFamily, px, false, U'あ');
        ASSERT_NE(g, nullptr) << px;
        // The size must be capped before drawing: at 1e9 pixels an uncapped glyph could not be
        // held in memory.
        EXPECT_LE(g->width, 600) << px;
    }
}

// Rows of the canvas that hold ink darker than the paper.
std::pair<int, int> inkedRows(const rt::Canvas& canvas) {
    // Both stay -1 on a canvas without ink, which the caller tests before using the rows.
    int top = -1, bottom = -1;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const std::uint32_t px = canvas.data()[y * canvas.width() + x];
            // Every channel of the ink colour is 0x3A or less and every channel of the paper 0xDD
            // or more, so 0x80 separates them and faint glyph edges do not count.
            if ((px & 0xFF) < 0x80) { // red channel, little-endian RGBA words
                if (top < 0) top = y;
                bottom = y;
                break;
            }
        }
    return {top, bottom};
}

TEST_F(Fonts, ParagraphIsSharpAndLaidOutAlikeAtEveryScale) {
    // Set before the field is made, so that its text is measured with this typeface. The pointer
    // is global to the runtime.
    rt::setFontEngine(engine_);
    auto field = std::make_shared<rt::TextField>();
    field->defaultTextFormat.size = 27;
    field->defaultTextFormat.color = 0x3A2E2A;
    field->wordWrap = true;
    field->multiline = true;
    // The width is chosen close to a limit: an eleventh full-width character would need 11 * 27 =
    // 297 units, one more than the text area has.
    field->setFieldSize(300, 200);
    field->setText(
        "「きのう、沼のほとりで灯りを見たの。」\n小さな声でそう言うと、ロボは首をかしげた。Klee 2024.");
    auto root = std::make_shared<rt::Sprite>();
    field->x = 10;
    field->y = 10;
    root->addChild(field);

    std::vector<std::string> lines;
    int previousInk = 0;
    double firstInkTop = -1;
    for (double scale : {1.17, 1.83}) {
        rt::Canvas canvas(static_cast<int>(320 * scale), static_cast<int>(220 * scale));
        canvas.clear(0xFFF4ECDD);
        canvas.renderTree(*root, rt::Matrix::scaling(scale, scale));
        const std::string file = "text_paragraph_" + std::to_string(static_cast<int>(scale * 100)) + ".png";
        EXPECT_TRUE(canvas.writePng(file));
        // Positions in units do not move with the scale.
        if (lines.empty()) lines = field->lineTexts();
        EXPECT_EQ(field->lineTexts(), lines);
        const auto [top, bottom] = inkedRows(canvas);
        ASSERT_GE(top, 0) << "nothing drawn at " << scale;
        // The ink must cover more rows at the larger scale, which shows that the glyphs grew with
        // it.
        EXPECT_GT(bottom - top, previousInk);
        previousInk = bottom - top;
        // The ink starts at the same place in units at either scale, inside the field.
        if (firstInkTop < 0) firstInkTop = top / scale;
        // One pixel row is 1 / 1.17 = 0.85 units at the smaller scale, so the tolerance absorbs
        // rounding to rows but not a shifted line.
        EXPECT_NEAR(top / scale, firstInkTop, 1.5);
        EXPECT_GT(top / scale, 12);
    }
    // Ten squares of 27 fit the 296-unit text area; the comma stays with the
    // character before it, which goes down with it.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"「きのう、沼のほとり", "で灯りを見たの。」", "小さな声でそう言う",
                                        "と、ロボは首をかしげ", "た。Klee 2024."}));
    // The suite deletes the engine after its last test, so the runtime must let go of it first.
    rt::setFontEngine(nullptr);
}

} // namespace

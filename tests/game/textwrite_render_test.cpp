// The typewriter in the real talk window with the game's typeface: a line
// half typed out, drawn at the density of a 750-pixel-wide phone, stays
// inside the speech field, and the whole text fits its lines.
#include <gtest/gtest.h>

#include <filesystem>

#include "MCScript/TalkWindow.hpp"
#include "common/TextWrite.hpp"
#include "platform/common/decoders.hpp"
#include "platform/fonts/font_engine.hpp"
#include "runtime/library.hpp"
#include "runtime/render.hpp"
#include "runtime/text.hpp"

namespace tovemarsh {
namespace {

namespace fs = std::filesystem;

constexpr double kScale = 1.17;
// The part of the design area that the talk window covers, in units.
constexpr double kTop = 790;
constexpr double kHeight = 230;
constexpr double kWidth = 640;

// Ink darker than the paper: the box of such pixels, in canvas pixels.
struct InkBox {
    int left = -1, top = -1, right = -1, bottom = -1;
};
InkBox inkIn(const rt::Canvas& canvas, int x0, int y0, int x1, int y1) {
    InkBox box;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t px = canvas.pixel(x, y);
            const int r = static_cast<int>(px & 0xFF), g = static_cast<int>((px >> 8) & 0xFF);
            if (r + g > 160) continue;
            if (box.left < 0 || x < box.left) box.left = x;
            if (box.top < 0) box.top = y;
            box.right = std::max(box.right, x);
            box.bottom = y;
        }
    return box;
}

TEST(TypewriterRendered, HalfTypedLineInTheTalkWindow) {
    platform::TtfFontEngine fonts(fs::current_path());
    if (!fonts.ok()) GTEST_SKIP() << "the game's typeface is not installed";
    platform::SdlDecoders decoders;
    rt::Library library(decoders, fs::current_path() / "assets", kScale);
    if (!library.load()) GTEST_SKIP() << "the assets are not built";
    rt::setFontEngine(&fonts);

    auto window = library.createClip("TalkWindow");
    ASSERT_NE(window, nullptr);
    auto frame = window->child<rt::MovieClip>("_talkFrame");
    ASSERT_NE(frame, nullptr);
    auto field = frame->child<rt::TextField>("_talkText");
    ASSERT_NE(field, nullptr);
    if (auto next = frame->getChildByName("_touchUI")) next->visible = false;

    TextWrite writer(field);
    writer.clearText();
    writer.setFontSize(27);
    writer.addText("ランタンの灯りが、まだ ゆれている。だれかが さっきまで ここにいたんだ。\n"
                   "「だれ？」と きいても、<返事>は ない。");
    writer.writeStart();
    for (int i = 0; i < 26; ++i)
        writer.writeLoop();
    const std::vector<std::string> half = field->lineTexts();
    ASSERT_EQ(half.size(), 2u);
    EXPECT_EQ(half[0], "ランタンの灯りが、まだ ゆれている。だれか");
    EXPECT_EQ(half[1], "が さっき");

    rt::Canvas canvas(static_cast<int>(kWidth * kScale), static_cast<int>(kHeight * kScale));
    canvas.clear(0xFF14132B);
    canvas.renderTree(*window,
                      rt::Matrix::translation(0, -kTop * kScale) * rt::Matrix::scaling(kScale, kScale));
    EXPECT_TRUE(canvas.writePng("textwrite_half_typed_117.png"));

    // The ink of the typed lines lies inside the speech field.
    const rt::Point fieldTopLeft = field->localToGlobal({0, 0});
    const auto toCanvas = [](double units, double origin) {
        return static_cast<int>((units - origin) * kScale);
    };
    const int x0 = toCanvas(fieldTopLeft.x, 0), y0 = toCanvas(fieldTopLeft.y, kTop);
    const int x1 = toCanvas(fieldTopLeft.x + field->fieldWidth(), 0);
    const int y1 = toCanvas(fieldTopLeft.y + field->fieldHeight(), kTop);
    const InkBox ink = inkIn(canvas, x0, y0, x1, y1);
    ASSERT_GE(ink.top, 0) << "nothing typed is drawn";
    EXPECT_LT(ink.right, x1 - 2);
    // Half typed: the second line stops well short of the first.
    const InkBox lowerLine = inkIn(canvas, x0, (ink.top + ink.bottom) / 2 + 4, x1, y1);
    EXPECT_LT(lowerLine.right, ink.right - 100);

    // The whole text: every line within the field, no more lines than fit.
    writer.textAllWrite();
    const std::vector<std::string> all = field->lineTexts();
    EXPECT_LE(static_cast<int>(all.size()), writer.lineMax());
    EXPECT_LE(field->textWidth(), field->fieldWidth() - 3);
    EXPECT_EQ(all.back(), "「だれ？」と きいても、<返事>は ない。");
    canvas.clear(0xFF14132B);
    canvas.renderTree(*window,
                      rt::Matrix::translation(0, -kTop * kScale) * rt::Matrix::scaling(kScale, kScale));
    EXPECT_TRUE(canvas.writePng("textwrite_all_typed_117.png"));
    EXPECT_LT(inkIn(canvas, x0, y0, x1, y1).bottom, y1) << "the last line is cut off";
    EXPECT_EQ(inkIn(canvas, x0, y1, x1, y1 + 8).top, -1) << "ink below the field";
    rt::setFontEngine(nullptr);
}

// Every speaker's name fits its plate: a short one at the usual size, and the
// longest names of the scenario, which the plate could not hold at the long
// names' size, set smaller until they do.
TEST(TypewriterRendered, EveryNameFitsItsPlate) {
    platform::TtfFontEngine fonts(fs::current_path());
    if (!fonts.ok()) GTEST_SKIP() << "the game's typeface is not installed";
    platform::SdlDecoders decoders;
    rt::Library library(decoders, fs::current_path() / "assets", kScale);
    if (!library.load()) GTEST_SKIP() << "the assets are not built";
    rt::setFontEngine(&fonts);

    TalkWindow window(library, library.clipSymbol(TalkWindow::SYMBOL));
    struct Case {
        const char* name;
        bool usualSize;
    };
    for (const Case& c : {Case{"主人公", true}, Case{"髪の長い人形", false}, Case{"三つ編みの人形", false},
                          Case{"少年ロボット", false}}) {
        window.SetTexts(c.name, "……。");
        const auto& field = window.nameText();
        EXPECT_LE(field->textWidth(), field->fieldWidth() - 6) << c.name;
        EXPECT_EQ(field->numLines(), 1) << c.name;
        if (c.usualSize)
            EXPECT_EQ(field->defaultTextFormat.size.value_or(0), TalkWindow::sizeNameDef) << c.name;
        else
            EXPECT_GE(field->defaultTextFormat.size.value_or(0), TalkWindow::sizeNameFloor) << c.name;
    }
    rt::setFontEngine(nullptr);
}

} // namespace
} // namespace tovemarsh

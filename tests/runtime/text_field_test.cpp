// Text fields on the stage: drawing at a screen scale, keyboard focus from
// the pointer, typed text from the player, and the caret.
#include <gtest/gtest.h>

#include "runtime/player.hpp"
#include "runtime/render.hpp"
#include "runtime/text.hpp"
#include "runtime/text_fixed_font.hpp"

namespace {

using rt::TextField;

constexpr std::uint32_t kPaper = 0xFFFFFFFF;

// Whether the canvas pixel is inked (darker than the paper).
bool inked(const rt::Canvas& c, int x, int y) {
    return (c.data()[y * c.width() + x] & 0xFF) < 0x80;
}

int inkedInColumn(const rt::Canvas& c, int x) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        n += inked(c, x, y);
    return n;
}

TEST(TextDrawing, GlyphsSitAtLayoutPositionsTimesTheScale) {
    rt::testing::FixedFont font;
    rt::setFontEngine(&font);
    auto field = std::make_shared<TextField>();
    field->defaultTextFormat.size = 10;
    field->setFieldSize(40, 12); // room for one line: the second is cut off
    field->setText("あ い\nう");
    rt::Canvas canvas(120, 80);
    canvas.clear(kPaper);
    canvas.renderTree(*field, rt::Matrix::scaling(2, 2));
    // At 2 pixels a unit: あ covers x 4..24, the space 24..34, い 34..54; the
    // glyph boxes are 16 pixels high with their base at (2 + 8) * 2.
    EXPECT_EQ(inkedInColumn(canvas, 3), 0);
    EXPECT_EQ(inkedInColumn(canvas, 4), 16);
    EXPECT_EQ(inkedInColumn(canvas, 23), 16);
    EXPECT_EQ(inkedInColumn(canvas, 28), 0);
    EXPECT_EQ(inkedInColumn(canvas, 34), 16);
    EXPECT_FALSE(inked(canvas, 10, 3));
    EXPECT_TRUE(inked(canvas, 10, 4));
    EXPECT_TRUE(inked(canvas, 10, 19));
    EXPECT_FALSE(inked(canvas, 10, 20));
    // う lies below the field's box and is clipped away.
    for (int y = 24; y < 80; ++y)
        EXPECT_FALSE(inked(canvas, 10, y)) << y;
    rt::setFontEngine(nullptr);
}

class TextInput : public ::testing::Test {
protected:
    TextInput()
        : player_(ports()) {
        player_.setScreen(640, 1120);
        field_ = std::make_shared<TextField>();
        field_->type = TextField::Type::Input;
        field_->defaultTextFormat.size = 10;
        field_->setFieldSize(100, 20);
        field_->x = 100;
        field_->y = 100;
        player_.stage().addChild(field_);
    }
    rt::Ports ports() {
        rt::Ports p;
        p.fonts = &font_;
        return p;
    }
    void press(double x, double y) {
        player_.pointerDown({x, y});
        player_.pointerUp({x, y});
    }

    rt::testing::FixedFont font_;
    rt::Player player_;
    std::shared_ptr<TextField> field_;
};

TEST_F(TextInput, PressFocusesAndTypedTextArrives) {
    int changes = 0;
    auto sub = field_->on(rt::EventType::Change, [&](rt::Event&) { ++changes; });
    player_.textInput("x"); // not focused yet
    EXPECT_EQ(field_->text(), "");

    press(110, 105);
    EXPECT_TRUE(field_->focused());
    EXPECT_EQ(player_.focus(), field_);
    player_.textInput("ab");
    player_.textInput("あ");
    player_.keyBackspace();
    EXPECT_EQ(field_->text(), "ab");
    EXPECT_EQ(changes, 3);

    // A press elsewhere takes the focus away, and typing goes nowhere.
    press(400, 600);
    EXPECT_FALSE(field_->focused());
    EXPECT_EQ(player_.focus(), nullptr);
    player_.textInput("c");
    EXPECT_EQ(field_->text(), "ab");

    press(110, 105);
    EXPECT_TRUE(field_->focused());
    player_.stage().removeChild(field_); // leaving the stage ends the focus
    EXPECT_FALSE(field_->focused());
    EXPECT_EQ(rt::focusedTextField(), nullptr);
}

TEST_F(TextInput, CaretIsDrawnWhileFocused) {
    auto caretColumns = [&] {
        rt::Canvas canvas(640, 1120);
        canvas.clear(kPaper);
        player_.render(canvas);
        // The caret is one pixel wide after the text, a line high.
        std::vector<int> columns;
        for (int x = 100; x < 200; ++x)
            if (inkedInColumn(canvas, x) > 0) columns.push_back(x);
        return columns;
    };
    player_.stage().color = 0xFFFFFF;
    EXPECT_TRUE(caretColumns().empty());
    field_->focus();
    EXPECT_EQ(caretColumns(), std::vector<int>{102});
    field_->insertTyped("a");
    const auto columns = caretColumns(); // the glyph box and the caret after it
    ASSERT_FALSE(columns.empty());
    EXPECT_EQ(columns.back(), 107);
    field_->blur();
    EXPECT_EQ(caretColumns().size(), 5u);
}

} // namespace

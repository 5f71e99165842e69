// Text field layout, markup and input against a font of fixed-width glyphs,
// so that every line break and size is exact.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "runtime/text.hpp"
#include "runtime/text_fixed_font.hpp"

namespace {

using rt::TextField;
using rt::TextFormat;
using Lines = std::vector<std::string>;
using rt::testing::FixedFont;

class TextLayout : public ::testing::Test {
protected:
    void SetUp() override { rt::setFontEngine(&font_); }
    void TearDown() override { rt::setFontEngine(nullptr); }

    // A wrapping field whose text area is `columns` squares of size 10.
    std::shared_ptr<TextField> wrapping(double columns) {
        auto f = std::make_shared<TextField>();
        f->defaultTextFormat.size = 10;
        f->wordWrap = true;
        f->multiline = true;
        f->setFieldSize(columns * 10 + 4, 200);
        return f;
    }

    FixedFont font_;
};

TEST(TextRules, ListedCharactersAreForbiddenAtLineStartAndEnd) {
    for (char32_t c :
         std::u32string(U"。、，．」』）］｝〉》ー・：；？！ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"))
        EXPECT_TRUE(rt::forbiddenAtLineStart(c)) << static_cast<unsigned>(c);
    for (char32_t c : std::u32string(U"「『（［｛〈《")) {
        EXPECT_TRUE(rt::forbiddenAtLineEnd(c)) << static_cast<unsigned>(c);
        EXPECT_FALSE(rt::forbiddenAtLineStart(c)) << static_cast<unsigned>(c);
    }
    for (char32_t c : std::u32string(U"あア漢Aa1"))
        EXPECT_FALSE(rt::forbiddenAtLineStart(c) || rt::forbiddenAtLineEnd(c)) << static_cast<unsigned>(c);
}

TEST_F(TextLayout, WrapsByJapaneseLineBreakingRules) {
    struct Case {
        const char* text;
        Lines lines;
    };
    const Case cases[] = {
        {"あいうえおかき", {"あいうえお", "かき"}},
        // Closing punctuation, small kana and the long-vowel mark take the
        // character before them down to the next line.
        {"あいうえお。かき", {"あいうえ", "お。かき"}},
        {"あいうえおっか", {"あいうえ", "おっか"}},
        {"あいうえおーか", {"あいうえ", "おーか"}},
        {"あいうえ」」か", {"あいう", "え」」か"}},
        {"あいうえお、」かき", {"あいうえ", "お、」かき"}},
        // An opening bracket goes down with what it opens.
        {"あいうえ「お」", {"あいうえ", "「お」"}},
        {"あいう『「えお", {"あいう", "『「えお"}},
        // Latin words and digit runs stay whole where they fit; spaces hang.
        {"abc defgh ijk", {"abc defgh ", "ijk"}},
        {"あいう12345", {"あいう", "12345"}},
        {"あいう２０２４年", {"あいう", "２０２４年"}},
        {"abcdefghijkl", {"abcdefghij", "kl"}},
        // Paired ellipses stay together.
        {"あいうえ…………", {"あいうえ", "…………"}},
        // Nothing to break at: the line breaks where it overflows.
        {"ーーーーーーー", {"ーーーーー", "ーー"}},
    };
    for (const Case& c : cases) {
        auto f = wrapping(5);
        f->setText(c.text);
        EXPECT_EQ(f->lineTexts(), c.lines) << c.text;
        EXPECT_EQ(f->numLines(), static_cast<int>(c.lines.size())) << c.text;
    }
}

TEST_F(TextLayout, CharacterTooWideForAnyLineStandsAlone) {
    const std::pair<const char*, Lines> cases[] = {
        {"あ〓い", {"あ", "〓", "い"}},
        {"〓〓", {"〓", "〓"}},
        {"〓。", {"〓", "。"}},
    };
    for (const auto& [text, lines] : cases) {
        auto f = wrapping(3);
        f->setText(text);
        EXPECT_EQ(f->lineTexts(), lines) << text;
    }
}

TEST_F(TextLayout, HardBreaksInTextAndMarkup) {
    auto f = wrapping(20);
    f->setText("a\nb\r\nc\rd");
    EXPECT_EQ(f->lineTexts(), (Lines{"a", "b", "c", "d"}));
    EXPECT_EQ(f->text(), "a\nb\nc\nd");

    f->setHtmlText("あ<br>い<BR/>う<br />え");
    EXPECT_EQ(f->lineTexts(), (Lines{"あ", "い", "う", "え"}));

    f->setText("a\n\nb\n");
    EXPECT_EQ(f->lineTexts(), (Lines{"a", "", "b", ""}));
    EXPECT_DOUBLE_EQ(f->textHeight(), 40);

    // Without word wrap only hard breaks end lines.
    f->wordWrap = false;
    f->setText("あいうえおかきくけこさしすせそたちつてとなにぬねの\nは");
    EXPECT_EQ(f->numLines(), 2);
    EXPECT_DOUBLE_EQ(f->textWidth(), 250);
}

TEST_F(TextLayout, LetterSpacingAndLeadingCountInMeasuredSize) {
    auto f = wrapping(20);
    f->defaultTextFormat.letterSpacing = 2;
    f->defaultTextFormat.leading = 5;
    f->setText("あいう\nab\nc");
    // Spacing goes between characters, leading between lines.
    EXPECT_DOUBLE_EQ(f->textWidth(), 34);
    EXPECT_DOUBLE_EQ(f->textHeight(), 3 * 10 + 2 * 5);

    // Spacing takes room when wrapping too: 5 squares hold only 4 spaced ones.
    auto narrow = wrapping(5);
    narrow->defaultTextFormat.letterSpacing = 2;
    narrow->setText("あいうえお");
    EXPECT_EQ(narrow->lineTexts(), (Lines{"あいうえ", "お"}));
}

TEST_F(TextLayout, MeasuresEachRunInItsOwnSize) {
    auto f = wrapping(20);
    f->setHtmlText("あ<FONT SIZE=\"20\">い</FONT>");
    EXPECT_DOUBLE_EQ(f->textWidth(), 30);
    EXPECT_DOUBLE_EQ(f->textHeight(), 20); // the tallest run sets the line
}

TEST_F(TextLayout, AutoSizeGrowsFromItsAnchor) {
    struct Case {
        TextField::AutoSize mode;
        double leftAfterShort, leftAfterLong;
    };
    // A 100-unit box; 3 squares make a 34-unit box, 5 squares a 54-unit one.
    const Case cases[] = {
        {TextField::AutoSize::Left, 0, 0},
        {TextField::AutoSize::Center, 33, 23},
        {TextField::AutoSize::Right, 66, 46},
    };
    for (const Case& c : cases) {
        TextField f;
        f.defaultTextFormat.size = 10;
        f.setFieldSize(100, 50);
        f.autoSize = c.mode;
        f.setText("あいう");
        EXPECT_DOUBLE_EQ(f.fieldWidth(), 34);
        EXPECT_DOUBLE_EQ(f.fieldHeight(), 14);
        EXPECT_DOUBLE_EQ(f.localBounds().x, c.leftAfterShort);
        f.setText("あいうえお\nか");
        EXPECT_DOUBLE_EQ(f.fieldWidth(), 54);
        EXPECT_DOUBLE_EQ(f.fieldHeight(), 24);
        EXPECT_DOUBLE_EQ(f.localBounds().x, c.leftAfterLong);
    }

    // A wrapping field keeps its width and grows down.
    TextField log;
    log.defaultTextFormat.size = 10;
    log.setFieldSize(54, 10);
    log.wordWrap = true;
    log.autoSize = TextField::AutoSize::Left;
    log.setText("あいうえおかきくけこさ");
    EXPECT_DOUBLE_EQ(log.fieldWidth(), 54);
    EXPECT_DOUBLE_EQ(log.fieldHeight(), 34);

    // Without auto-size the box stays as set, and centred lines sit in it.
    TextField fixed;
    fixed.defaultTextFormat.size = 10;
    fixed.defaultTextFormat.align = TextFormat::Align::Center;
    fixed.setFieldSize(100, 50);
    fixed.setText("あいう");
    EXPECT_EQ(fixed.localBounds(), (rt::Rect{0, 0, 100, 50}));
}

TEST_F(TextLayout, MarkupReadsBackInOneCanonicalForm) {
    struct Case {
        const char* markup;
        const char* canonical;
    };
    const Case cases[] = {
        {"あ",
         R"(<P ALIGN="LEFT" LEADING="0"><FONT FACE="Klee One" SIZE="10" COLOR="#000000" LETTERSPACING="0">あ</FONT></P>)"},
        {"",
         R"(<P ALIGN="LEFT" LEADING="0"><FONT FACE="Klee One" SIZE="10" COLOR="#000000" LETTERSPACING="0"></FONT></P>)"},
        {R"(<p align='center' leading=4><font color="#ff0000" size=12.5 letterSpacing="1">a<b>b</b></font>c</p>)",
         R"(<P ALIGN="CENTER" LEADING="4"><FONT FACE="Klee One" SIZE="12.5" COLOR="#FF0000" LETTERSPACING="1">a</FONT>)"
         R"(<FONT FACE="Klee One" SIZE="12.5" COLOR="#FF0000" LETTERSPACING="1"><B>b</B></FONT>)"
         R"(<FONT FACE="Klee One" SIZE="10" COLOR="#000000" LETTERSPACING="0">c</FONT></P>)"},
        // Nested fonts inherit, relative sizes add, short colours widen.
        {R"(<FONT SIZE="20" COLOR="#abc">x<FONT SIZE="+4">y</FONT><FONT SIZE="-5" FACE="Other">z</FONT></FONT>)",
         R"(<P ALIGN="LEFT" LEADING="0"><FONT FACE="Klee One" SIZE="20" COLOR="#AABBCC" LETTERSPACING="0">x</FONT>)"
         R"(<FONT FACE="Klee One" SIZE="24" COLOR="#AABBCC" LETTERSPACING="0">y</FONT>)"
         R"(<FONT FACE="Other" SIZE="15" COLOR="#AABBCC" LETTERSPACING="0">z</FONT></P>)"},
        // A break keeps the formats in force; an empty line keeps its size.
        {R"(<FONT SIZE="20">a<br><br>b</FONT>)",
         R"(<P ALIGN="LEFT" LEADING="0"><FONT FACE="Klee One" SIZE="20" COLOR="#000000" LETTERSPACING="0">a</FONT></P>)"
         R"(<P ALIGN="LEFT" LEADING="0"><FONT FACE="Klee One" SIZE="20" COLOR="#000000" LETTERSPACING="0"></FONT></P>)"
         R"(<P ALIGN="LEFT" LEADING="0"><FONT FACE="Klee One" SIZE="20" COLOR="#000000" LETTERSPACING="0">b</FONT></P>)"},
        // Unknown tags go, their text stays; bad values are ignored.
        {R"(<i>x</i><font size="big" color="red">y</font>)",
         R"(<P ALIGN="LEFT" LEADING="0"><FONT FACE="Klee One" SIZE="10" COLOR="#000000" LETTERSPACING="0">xy</FONT></P>)"},
    };
    for (const Case& c : cases) {
        TextField f;
        f.defaultTextFormat.size = 10;
        f.setHtmlText(c.markup);
        EXPECT_EQ(f.htmlText(), c.canonical) << c.markup;
        TextField again;
        again.setHtmlText(f.htmlText());
        EXPECT_EQ(again.htmlText(), f.htmlText()) << c.markup;
        EXPECT_EQ(again.text(), f.text()) << c.markup;
    }
}

// Any markup, however broken, reads without harm, and what is read back is a
// fixed point: setting it again gives the same markup and text.
TEST_F(TextLayout, ReadBackIsAFixedPointForAnyMarkup) {
    const char* pieces[] = {"<p>",
                            "</p>",
                            "<P ALIGN=\"right\" LEADING=\"-2\">",
                            "<font size=\"14\">",
                            "<font color='#123'>",
                            "<FONT FACE=\"Other\" LETTERSPACING=\"0.25\">",
                            "</font>",
                            "<b>",
                            "</b>",
                            "<br>",
                            "<br/>",
                            "&amp;",
                            "&lt;",
                            "&#x3042;",
                            "&bogus;",
                            "<",
                            ">",
                            "&",
                            "\"",
                            "a",
                            " ",
                            "あ",
                            "。",
                            "\n",
                            "\r\n",
                            "<i>",
                            "</i>",
                            "<font",
                            "\xE3\x81",
                            "\xFF"};
    std::mt19937 random(12345);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1), length(0, 24);
    for (int round = 0; round < 400; ++round) {
        std::string markup;
        for (std::size_t n = length(random); n > 0; --n)
            markup += pieces[pick(random)];
        TextField f;
        f.setHtmlText(markup);
        const std::string once = f.htmlText();
        TextField g;
        g.setHtmlText(once);
        ASSERT_EQ(g.htmlText(), once) << markup;
        ASSERT_EQ(g.text(), f.text()) << markup;
        ASSERT_EQ(g.numLines(), f.numLines()) << markup;
    }
}

TEST_F(TextLayout, EscapesAndReadsSpecialCharacters) {
    TextField f;
    f.setText("1 < 2 & 3 > \"x\"");
    const std::string markup = f.htmlText();
    EXPECT_NE(markup.find("1 &lt; 2 &amp; 3 &gt; \"x\""), std::string::npos) << markup;
    TextField g;
    g.setHtmlText(markup);
    EXPECT_EQ(g.text(), "1 < 2 & 3 > \"x\"");

    const std::pair<const char*, const char*> cases[] = {
        {"1 < 2", "1 < 2"}, // a "<" that starts no tag
        {"a &b; &amp;c &#12354;&#x3044;", "a &b; &c あい"},
        {"<font color=\"#f00\">unclosed", "unclosed"},
        {"<font color=\"#f00>x", "<font color=\"#f00>x"}, // an open quote: no tag
        {"\xE3\x81", "\xEF\xBF\xBD"},                     // a cut-off character
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
    };
    for (const auto& [markup2, plain] : cases) {
        TextField h;
        h.setHtmlText(markup2);
        EXPECT_EQ(h.text(), plain) << markup2;
    }
}

// What a character-by-character writer does: probe the markup around one
// character, then set the lines in it with single characters coloured.
TEST_F(TextLayout, MarkupCanBeProbedAndFilledAgain) {
    auto f = wrapping(20);
    f->defaultTextFormat.color = 0x3A2E2A;
    f->defaultTextFormat.size = 28;
    f->setHtmlText("あ");
    const std::string full = f->htmlText();
    const auto at = full.find("あ");
    ASSERT_NE(at, std::string::npos);
    const std::string start = full.substr(0, at), end = full.substr(at + std::string("あ").size());
    EXPECT_NE(start.find("SIZE=\"28\""), std::string::npos);

    f->setHtmlText(start + "いう<br>" + "<FONT COLOR=\"#ff0000\" SIZE=\"30\">え</FONT>お" + end);
    EXPECT_EQ(f->lineTexts(), (Lines{"いう", "えお"}));
    const std::string expected =
        R"(<P ALIGN="LEFT" LEADING="0"><FONT FACE="Klee One" SIZE="28" COLOR="#3A2E2A" LETTERSPACING="0">いう</FONT></P>)"
        R"(<P ALIGN="LEFT" LEADING="0"><FONT FACE="Klee One" SIZE="30" COLOR="#FF0000" LETTERSPACING="0">え</FONT>)"
        R"(<FONT FACE="Klee One" SIZE="28" COLOR="#3A2E2A" LETTERSPACING="0">お</FONT></P>)";
    EXPECT_EQ(f->htmlText(), expected);
    f->setHtmlText(f->htmlText());
    EXPECT_EQ(f->htmlText(), expected);
}

TEST_F(TextLayout, FormatsApplyToTextAlreadySetOrSetLater) {
    TextField f;
    f.defaultTextFormat.size = 10;
    f.setHtmlText("a<FONT COLOR=\"#00ff00\">b</FONT>\n");
    TextFormat big;
    big.size = 45;
    big.letterSpacing = 10;
    big.leading = 30;
    f.setTextFormat(big);
    const std::string m = f.htmlText();
    EXPECT_EQ(m.find("SIZE=\"10\""), std::string::npos) << m;
    EXPECT_NE(m.find("COLOR=\"#00FF00\""), std::string::npos) << m; // what it does not set stays
    EXPECT_NE(m.find("LEADING=\"30\""), std::string::npos) << m;
    EXPECT_DOUBLE_EQ(f.textHeight(), 45 + 30 + 45);

    // The default format is for text set afterwards.
    f.defaultTextFormat.size = 20;
    EXPECT_DOUBLE_EQ(f.textHeight(), 45 + 30 + 45);
    f.setText("x");
    EXPECT_DOUBLE_EQ(f.textHeight(), 20);
}

TEST_F(TextLayout, ReportsMissingGlyphs) {
    TextField f;
    f.setText("あ A\n漢");
    EXPECT_TRUE(f.allGlyphsAvailable());
    f.appendText("\xEE\x80\x80"); // U+E000
    EXPECT_FALSE(f.allGlyphsAvailable());
}

TEST_F(TextLayout, InputFieldsTakeTypedTextWithinTheirRules) {
    struct Case {
        const char* restrict;
        int maxChars;
        const char* typed;
        const char* result;
    };
    const Case cases[] = {
        {"", 0, "abcあ1", "abcあ1"},    {"", 4, "abcdef", "abcd"},
        {"0-9A-Z", 0, "a1B2-c", "1B2"}, {"^a-c", 0, "abcdef", "def"},
        {"0-9\\-", 0, "1-2^3", "1-23"}, {"", 0, "a\x01\tb", "ab"}, // controls are not typed
    };
    for (const Case& c : cases) {
        auto f = std::make_shared<TextField>();
        f->type = TextField::Type::Input;
        f->restrict = c.restrict;
        f->maxChars = c.maxChars;
        f->insertTyped(c.typed);
        EXPECT_EQ(f->text(), c.result) << c.restrict << " " << c.typed;
    }

    auto f = std::make_shared<TextField>();
    f->type = TextField::Type::Input;
    f->maxChars = 3;
    int changes = 0;
    auto sub = f->on(rt::EventType::Change, [&](rt::Event&) { ++changes; });
    f->insertTyped("ab");
    f->insertTyped("cd");
    f->insertTyped("e"); // full: no change
    EXPECT_EQ(f->text(), "abc");
    f->backspace();
    EXPECT_EQ(f->text(), "ab");
    EXPECT_EQ(changes, 3);
    f->setText(""); // pasting or clearing is no typing
    f->backspace();
    EXPECT_EQ(changes, 3);

    // A dynamic field takes neither focus nor typing.
    auto label = std::make_shared<TextField>();
    label->insertTyped("x");
    label->focus();
    EXPECT_EQ(label->text(), "");
    EXPECT_FALSE(label->focused());
}

TEST_F(TextLayout, FocusMovesBetweenInputFields) {
    auto a = std::make_shared<TextField>();
    auto b = std::make_shared<TextField>();
    a->type = b->type = TextField::Type::Input;
    a->focus();
    EXPECT_EQ(rt::focusedTextField(), a);
    b->focus();
    EXPECT_FALSE(a->focused());
    EXPECT_EQ(rt::focusedTextField(), b);
    b.reset(); // a field that goes away takes its focus with it
    EXPECT_EQ(rt::focusedTextField(), nullptr);
    a->focus();
    rt::clearTextFocus();
    EXPECT_FALSE(a->focused());
}

} // namespace

// The typewriter's lines: the probe of the field, wrapping, line breaks,
// scrolling, whole characters, text shown as text, font size and coloured
// words.
#include "textwrite_fixture.hpp"

namespace tovemarsh::testing {
namespace {

using Lines = std::vector<std::string>;

// The lines shown once the whole text has been typed out frame by frame.
Lines typeOut(TextWrite& writer, const rt::TextField& field, const std::string& text) {
    writer.clearText();
    writer.addText(text);
    writer.writeStart();
    for (int i = 0; i < 10000 && writer.isStart(); ++i)
        writer.writeLoop();
    return field.lineTexts();
}

TEST_F(TypewriterTest, ProbesTheFieldsMarkupAndLines) {
    auto field = makeField();
    field->setHtmlText("<font color='#445566'>まえ</font>");
    const std::string before = field->htmlText();
    TextWrite writer(field);
    EXPECT_EQ(field->htmlText(), before) << "the field's content stays";
    EXPECT_FALSE(field->wordWrap);
    EXPECT_EQ(writer.tagStart(), "<P ALIGN=\"LEFT\" LEADING=\"0\"><FONT FACE=\"Klee One\" SIZE=\"10\" "
                                 "COLOR=\"#112233\" LETTERSPACING=\"0\">");
    EXPECT_EQ(writer.tagEnd(), "</FONT></P>");
    EXPECT_EQ(writer.defFontSize(), 10);
    EXPECT_EQ(writer.lineMax(), 3);

    // A field lower than one line still takes one line.
    TextWrite low(makeField(56, 5));
    EXPECT_EQ(low.lineMax(), 1);
}

TEST_F(TypewriterTest, WrapsWhereTheNextCharacterWouldOverflow) {
    auto field = makeField();
    TextWrite writer(field);
    struct Case {
        std::string text;
        Lines lines;
    } cases[] = {
        {"あいうえおかきくけこさ", {"あいうえお", "かきくけこ", "さ"}},
        {"abcdefghijk", {"abcdefghij", "k"}},
        {"あいうえaか", {"あいうえa", "か"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(typeOut(writer, *field, c.text), c.lines) << c.text;

    // The character that wraps comes in its own frame, on the new line.
    writer.clearText();
    writer.addText("あいうえおか");
    writer.writeStart();
    for (int i = 0; i < 5; ++i)
        writer.writeLoop();
    EXPECT_EQ(shown(*field), (Lines{"あいうえお"}));
    EXPECT_EQ(writer.writeLoop(), TextWrite::PROCESS_OUTPUTTING);
    EXPECT_EQ(shown(*field), (Lines{"あいうえお", "か"}));
}

TEST_F(TypewriterTest, LineBreaks) {
    auto field = makeField();
    TextWrite writer(field);
    struct Case {
        std::string text;
        Lines lines;
    } cases[] = {
        {"あ\r\nい", {"あ", "い"}},       {"あ\nい", {"あ", "い"}},
        {"あ\rい", {"あ", "い"}},         {"あΘい", {"あ", "い"}},
        {"あ\n\nい", {"あ", "", "い"}},   {"あ\r\n\r\nい", {"あ", "", "い"}},
        {"あ\r\r\nい", {"あ", "", "い"}}, {"\nあ", {"あ"}},
        {"\n\nあ", {"", "あ"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(typeOut(writer, *field, c.text), c.lines) << c.text;
}

TEST_F(TypewriterTest, ScrollsByDroppingTheTopLine) {
    auto field = makeField();
    TextWrite writer(field);
    struct Case {
        std::string text;
        Lines lines;
    } cases[] = {
        {"一\n二\n三\n四", {"二", "三", "四"}},
        {"一\n二\n三\n\nあ", {"三", "", "あ"}},
        {"あいうえおかきくけこさしすせそた", {"かきくけこ", "さしすせそ", "た"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(typeOut(writer, *field, c.text), c.lines) << c.text;

    // Never more lines than fit, at any frame.
    writer.clearText();
    writer.addText("一\n\n\n二\n三\n\n\n\n四五六七八九十一二三");
    writer.writeStart();
    for (int i = 0; i < 100 && writer.isStart(); ++i) {
        writer.writeLoop();
        ASSERT_LE(field->numLines(), 3) << "frame " << i;
    }
}

TEST_F(TypewriterTest, AddedTextStartsOnANewLine) {
    auto field = makeField();
    TextWrite writer(field);
    writer.addText("あ");
    writer.addText("い");
    writer.addText("う", false);
    writer.writeStart();
    EXPECT_EQ(writer.writeLoop(), 1);
    EXPECT_EQ(writer.writeLoop(), 1); // the line break
    for (int i = 0; i < 8; ++i)
        writer.writeLoop();
    EXPECT_EQ(shown(*field), (Lines{"あ", "いう"}));
}

TEST_F(TypewriterTest, TextIsShownAsText) {
    auto field = makeField(200, 34);
    TextWrite writer(field);
    for (const std::string text : {"a<b>&c", "&lt;&amp;", "<font color='#ff0000'>x</font>", "<br>"})
        EXPECT_EQ(typeOut(writer, *field, text), (Lines{text})) << text;
}

TEST_F(TypewriterTest, NeverShowsHalfACharacter) {
    auto field = makeField(200, 34);
    TextWrite writer(field);
    // An emoji outside the basic plane, a kana with a combining voiced mark,
    // a skin-tone sequence, a flag, and a joined family.
    const std::vector<std::string> characters = {"😀", "か\u3099", "👍🏽", "🇯🇵", "👩\u200D👧", "a"};
    std::string text;
    for (const std::string& c : characters)
        text += c;
    writer.addText(text);
    writer.writeStart();
    std::string expected;
    for (const std::string& c : characters) {
        EXPECT_EQ(writer.getLastChar(), c);
        EXPECT_EQ(writer.writeLoop(), TextWrite::PROCESS_OUTPUTTING);
        expected += c;
        EXPECT_EQ(field->text(), expected);
    }
    EXPECT_EQ(writer.writeLoop(), TextWrite::PROCESS_WAIT_AFTER_OUTPUT);

    // Broken bytes stand for one replacement character each.
    // A stray byte and a cut-off character each read as one U+FFFD, as the
    // text field reads them.
    EXPECT_EQ(typeOut(writer, *field, "a\xFF\xE3\x81"), (Lines{"a\uFFFD\uFFFD"}));
}

TEST_F(TypewriterTest, ACharacterTooWideForAnyLineStandsAlone) {
    auto field = makeField();
    TextWrite writer(field);
    writer.setFontSize(12); // "〓" is 60 units wide, the line 53
    EXPECT_EQ(typeOut(writer, *field, "あ〓い"), (Lines{"あ", "〓", "い"}));
    EXPECT_EQ(typeOut(writer, *field, "〓〓"), (Lines{"〓", "〓"}));
    EXPECT_FALSE(writer.isStart());
}

TEST_F(TypewriterTest, FontSize) {
    auto field = makeField();
    TextWrite writer(field);
    const std::string opening = writer.tagStart();
    writer.setFontSize(10);
    EXPECT_EQ(writer.tagStart(), opening);

    writer.addText("あいうえお");
    writer.writeStart();
    writer.writeLoop();
    writer.setFontSize(20);
    EXPECT_NE(writer.tagStart().find("SIZE=\"20\""), std::string::npos);
    EXPECT_EQ(writer.tagStart().find("SIZE=\"10\""), std::string::npos);
    // Shown lines change with the next character, not before.
    EXPECT_NE(field->htmlText().find("SIZE=\"10\""), std::string::npos);
    writer.writeLoop();
    EXPECT_NE(field->htmlText().find("SIZE=\"20\" COLOR=\"#112233\" LETTERSPACING=\"0\">あい<"),
              std::string::npos)
        << field->htmlText();
    // Wrapping follows the size: two characters of 20 fit the line.
    while (writer.isStart())
        writer.writeLoop();
    EXPECT_EQ(shown(*field), (Lines{"あい", "うえ", "お"}));

    writer.setDefaultFontSize();
    EXPECT_EQ(writer.tagStart(), opening);
}

TEST_F(TypewriterTest, ColoursRegisteredWords) {
    auto field = makeField(200, 34);
    TextWrite writer(field);
    // The end of the field's run of `text` in `colour`.
    const auto run = [](const std::string& colour, const std::string& text) {
        return "COLOR=\"" + colour + "\" LETTERSPACING=\"0\">" + text + "</FONT>";
    };
    writer.setColor("赤い", "#FF0000");
    writer.setColor("赤い", "#0000FF"); // registered already: keeps red
    writer.setColor("", "#00FF00");
    writer.setColor("花", "#00FF00", 14);
    typeOut(writer, *field, "赤い花と赤い実と赤");
    std::string markup = field->htmlText();
    EXPECT_NE(markup.find(run("#FF0000", "赤い")), std::string::npos) << markup;
    EXPECT_NE(markup.find("SIZE=\"14\" " + run("#00FF00", "花")), std::string::npos) << markup;
    EXPECT_NE(
        markup.find(run("#112233", "と") + "<FONT FACE=\"Klee One\" SIZE=\"10\" " + run("#FF0000", "赤い")),
        std::string::npos)
        << markup;
    // The last "赤" is not a whole word.
    EXPECT_NE(markup.find(run("#112233", "実と赤")), std::string::npos) << markup;

    // Wait characters inside a word are stepped over; a word spread over two
    // added texts is not coloured.
    writer.setMachiNoDisp("＠", 0);
    writer.clearText();
    writer.addText("赤＠い");
    writer.addText("赤", true);
    writer.addText("い", false);
    writer.writeStart();
    writer.textAllWrite();
    markup = field->htmlText();
    EXPECT_NE(markup.find(run("#FF0000", "赤い")), std::string::npos) << markup;
    EXPECT_NE(markup.find(run("#112233", "赤い")), std::string::npos) << markup;

    // Overlapping words: the one registered last wins.
    writer.setColor("い花", "#00FFFF");
    typeOut(writer, *field, "赤い花");
    markup = field->htmlText();
    EXPECT_NE(
        markup.find(run("#FF0000", "赤") + "<FONT FACE=\"Klee One\" SIZE=\"10\" " + run("#00FFFF", "い花")),
        std::string::npos)
        << markup;

    writer.clearColor();
    typeOut(writer, *field, "赤い花");
    EXPECT_NE(field->htmlText().find(run("#112233", "赤い花")), std::string::npos);
}

} // namespace
} // namespace tovemarsh::testing

/*
 * Checks the text helpers of Str: trimming and line breaks, padding and grouping of numbers, small
 * conversions, and date and duration texts. Each check passes fixed input and compares the whole
 * result, so the tests share no state and can run in any order. Japanese text is used throughout
 * to show that characters are counted and not bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "quillkit/utility/Str.hpp"

using quillkit::Str;

namespace {

const std::string kIdeo = "\xE3\x80\x80"; // U+3000

struct Case {
    std::string in;
    std::string out;
};

} // namespace

TEST(StrTrim, LinesLoseTheirEdgeBlanks) {
    const Case cases[] = {
        {"  a  ", "a"},
        {"a\n\nb", "ab"}, // an empty line between two lines joins them
        {"a \nb", "a\nb"},
        {"a\n b", "a\nb"},
        {"a\nb", "a\nb"},
        {"\ta\t\n\tb\t", "a\nb"},
        {kIdeo + "謎" + kIdeo + "|", "謎"},
        {"a b", "a b"},
        {"   \n  \n", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Str::trim(c.in), c.out) << c.in;
    // With true the lines are joined and the blanks inside them go as well, along with the closing
    // bar.
    EXPECT_EQ(Str::trim(" a " + kIdeo + "b\n c|", true), "abc");
}

TEST(StrLineBreaks, NormaliseAndTrimTheEnds) {
    // A mixed run of \r and \n counts as one break, however many characters it has.
    EXPECT_EQ(Str::normalizeCRLF("a\r\n\rb"), "a\nb");
    EXPECT_EQ(Str::normalizeCRLF("a\rb\n\rc", "<br>"), "a<br>b<br>c");
    // The ends lose line breaks, spaces and U+3000, but a tab stops the trimming.
    EXPECT_EQ(Str::trimLineBreaks("\r\n " + kIdeo + "\tx\t\n" + kIdeo), "\tx\t");
}

TEST(StrNumbers, PaddingAndGrouping) {
    EXPECT_EQ(Str::zeroPadding(11, 3), "011");
    EXPECT_EQ(Str::zeroPadding(303, 3), "303");
    EXPECT_EQ(Str::zeroPadding(1234, 3), "1234");
    EXPECT_EQ(Str::zeroPadding(7, 2), "07");
    EXPECT_EQ(Str::zeroPadding(-5, 3), "0-5"); // the sign counts and stays where it is
    EXPECT_EQ(Str::zeroPadding(1.5, 5), "001.5");
    EXPECT_EQ(Str::padding("謎", 3, "*"), "**謎"); // characters, not bytes
    // The pad is added whole until the width is reached: three characters are missing, so two
    // copies go in and the result has six.
    EXPECT_EQ(Str::padding("ab", 5, "xy"), "xyxyab");
    // An empty pad can never fill the width, so the text comes back as it is.
    EXPECT_EQ(Str::padding("ab", 5, ""), "ab");

    EXPECT_EQ(Str::numberFormat(999), "999");
    EXPECT_EQ(Str::numberFormat(1000), "1,000");
    EXPECT_EQ(Str::numberFormat(-1234567), "-1,234,567");
    EXPECT_EQ(Str::numberFormat(49999999), "49,999,999");
    EXPECT_EQ(Str::numberFormat(1234.5678), "1,234.5,678"); // each run of digits by itself

    // Each letter stands for a factor of 1000, with A below 1000. Two decimals are cut and not
    // rounded: 999999 is 999.999B and must not become 1000.00B. 1150 tests the cut itself, as 1.15
    // * 100 comes out just under 115 in a double. Z is 1000^25 = 1e75, so 1e78 would need a 27th
    // letter and is held at the top.
    const Case units[] = {
        {"0", "0.00A"},       {"999", "999.00A"},    {"1000", "1.00B"},   {"1150", "1.15B"},
        {"1234567", "1.23C"}, {"999999", "999.99B"}, {"1e78", "999.99Z"}, // past the last unit letter
        {"12.345", "12.34A"},
    };
    for (const auto& c : units)
        EXPECT_EQ(Str::numToAlphabetFormat(std::stod(c.in)), c.out) << c.in;
}

TEST(StrText, SmallHelpers) {
    EXPECT_EQ(Str::halfToFull("A1 ~'\"\\."), "Ａ１\u3000￣’”￥.");
    EXPECT_EQ(Str::halfToFull("謎z"), "謎ｚ");
    EXPECT_EQ(Str::repeat("ab", 3), "ababab");
    EXPECT_EQ(Str::repeat("ab", 0), "");
    EXPECT_EQ(Str::splitAndTrim(" a , b ,,c"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(Str::emptyToNull(""), std::nullopt);
    EXPECT_EQ(Str::nullToEmpty(std::nullopt), "");
    // Matches are taken from the left and do not overlap: the first two letters become b, and the
    // last a remains.
    EXPECT_EQ(Str::replaceAll("aaa", "aa", "b"), "ba");
    // The numbers index the list, in any order and repeatedly; one past its end stays in the text.
    EXPECT_EQ(Str::format("{1}/{0}/{1}/{2}", {"a", "b"}), "b/a/b/{2}");
    EXPECT_EQ(Str::format(std::nullopt, {"a"}), "");
    EXPECT_EQ(Str::colorToUint("#3a2e2A"), 0x3A2E2Au);
    // Without the leading # the text is not read as a colour and gives 0, just as bad digits do.
    EXPECT_EQ(Str::colorToUint("3a2e2a"), 0u);
    EXPECT_EQ(Str::colorToUint("#zz"), 0u);
    EXPECT_EQ(Str::uintToColor(0xff), "#0000ff");
}

TEST(StrTime, DatesAndDurations) {
    // The last field is milliseconds. No weekday is passed in, so E has to work it out from the
    // date; this day is a Sunday.
    const Str::DateTime d{2024, 4, 7, 21, 5, 9, 42};
    EXPECT_EQ(Str::dateFormat(d), "2024-04-07 21:05:09");
    EXPECT_EQ(Str::dateFormat(d, "yyyy年M月d日(E) a h時"), "2024年4月7日(日) 午後 9時");
    EXPECT_EQ(Str::dateFormat(d, "yy/MM/dd EEEE HH:mm:ss.SSS"), "24/04/07 日曜日 21:05:09.042");
    EXPECT_EQ(Str::dateFormat(d, "'at' HH 'o''clock'"), "at 21 o'clock");
    // Midnight is 12 on the twelve-hour clock, not 0.
    EXPECT_EQ(Str::dateFormat({2000, 1, 1, 0, 0, 0, 0}, "E h a"), "土 12 午前");

    EXPECT_EQ(Str::secToTimeString(3725), "01:02:05");
    // Leaving out the hours drops them and does not carry them over: 3725 s gives 02-05, not
    // 62-05.
    EXPECT_EQ(Str::secToTimeString(3725, "-", false), "02-05");
    EXPECT_EQ(Str::secToTimeString(3725, ":", true, false), "01:02");
    EXPECT_EQ(Str::secToTimeString(360000), "100:00:00");
    EXPECT_EQ(Str::secToTimeString(-3), "00:00:00");
}

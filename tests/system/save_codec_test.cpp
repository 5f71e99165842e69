// The typed encoding of save values, the conversions readers use, and the
// string helpers and Base64 that the save code leans on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "quillkit/utility/Str.hpp"
#include "system/Base64.hpp"
#include "system/SaveCodec.hpp"
#include "system/SaveValue.hpp"

using namespace tovemarsh;
using quillkit::Str;

namespace {

// Takes its value by copy because encodeValue works on a reference and may blank elements in it.
// Temporaries and const table entries can thus be passed, and the caller's value stays as it was.
EncodedValue enc(SaveValue v) {
    return encodeValue(v);
}

} // namespace

TEST(SaveCodec, EncodesEachKindWithItsTag) {
    struct Case {
        SaveValue value;
        std::string tag;
        std::string text;
    };
    // An absent element is written as an empty line, unlike nullptr in the row above, which
    // becomes the word "null".
    SaveArray hole{SaveValue(), 2};
    // The tag doubles its letter as soon as one element is itself an array. Cells of an inner
    // array end in a tab and its row in a line feed, so {1, "a"} gives "1\ta\t\n" and an empty
    // inner array just "\n". A scalar beside an inner array gets a row without a tab. In typed
    // vectors NaN turns into 0 and the text "undefined" into an empty row.
    const Case cases[] = {
        {SaveArray{1, 2}, "A", "1\n2\n"},
        {SaveArray{}, "A", ""},
        {SaveArray{true, "x", nullptr, 0.5}, "A", "true\nx\nnull\n0.5\n"},
        {hole, "A", "\n2\n"},
        {SaveArray{SaveArray{1, "a"}, SaveArray{}}, "AA", "1\ta\t\n\n"},
        {SaveArray{"top", SaveArray{1}}, "AA", "top\n1\t\n"},
        {SaveVector::of(VecType::Int, {1, -2}), "VI", "1\n-2\n"},
        {SaveVector::of(VecType::UInt, {7}), "VUI", "7\n"},
        {SaveVector::of(VecType::Number, {0.25, std::nan("")}), "VN", "0.25\n0\n"},
        {SaveVector::of(VecType::Bool, {true, false}), "VB", "true\nfalse\n"},
        {SaveVector::of(VecType::Text, {"a", nullptr, "undefined"}), "VS", "a\nnull\n\n"},
        {SaveVector::nestedOf(VecType::Int, {{1, 2}, {}}), "VVI", "1\t2\t\n\n"},
        {SaveVector::nestedOf(VecType::Text, {{"x"}}), "VVS", "x\t\n"},
    };
    for (const auto& c : cases) {
        EncodedValue e = enc(c.value);
        EXPECT_EQ(e.tag, c.tag) << c.text;
        EXPECT_EQ(e.text, c.text) << c.tag;
    }
}

TEST(SaveCodec, BlanksAbsentElementsInTheBagItself) {
    // Calls encodeValue directly, since enc would change a copy. An absent element, NaN and the
    // text "undefined" are replaced by empty text in v itself, while the 3 keeps its kind.
    SaveValue v = SaveArray{SaveValue(), std::nan(""), "undefined", 3};
    encodeValue(v);
    const auto& a = v.array();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(a[i].isText() && a[i].asText().empty()) << i;
    EXPECT_EQ(a[3].asNumber(), 3);
}

TEST(SaveCodec, ScalarsAreBoundByKind) {
    // 100 is bound as an integer and 0.35 as a real. 1e300 is whole too, but lies far beyond an
    // integer's range, so it has to stay a real.
    EXPECT_EQ(enc(100).bind, EncodedValue::Bind::Integer);
    EXPECT_EQ(enc(100).integer, 100);
    EXPECT_EQ(enc(0.35).bind, EncodedValue::Bind::Real);
    // A bool and the text "true" encode alike, so their kinds cannot be told apart once stored.
    // Decoding yields a bool for both.
    EXPECT_EQ(enc(true).text, "true");
    EXPECT_EQ(enc("true").text, "true");
    EXPECT_EQ(enc(1e300).bind, EncodedValue::Bind::Real);
    EXPECT_EQ(enc("text").tag, "P");
}

TEST(SaveCodec, DecodesRowsAsTheyWereWritten) {
    auto a = decodeValue("A", std::string("1\ntrue\n\nlast"));
    ASSERT_TRUE(a && a->isArray());
    ASSERT_EQ(a->array().size(), 3u); // the piece after the last line feed is dropped
    // Under "A" a number comes back as text and is left for the reader to convert. The words true
    // and false do become bools.
    EXPECT_EQ(a->array()[0].asText(), "1");
    EXPECT_TRUE(a->array()[1].asBool());
    EXPECT_EQ(a->array()[2].asText(), "");

    // Only the first CR LF pair becomes a line feed.
    auto crlf = decodeValue("A", std::string("a\r\nb\r\n"));
    ASSERT_EQ(crlf->array().size(), 2u);
    EXPECT_EQ(crlf->array()[0].asText(), "a");
    EXPECT_EQ(crlf->array()[1].asText(), "b\r");

    // The row "top" holds no tab, and a cell counts once its tab is reached, so it decodes to an
    // empty array. A scalar stored beside inner arrays is therefore lost on the way back.
    auto aa = decodeValue("AA", std::string("top\n1\tx\t\n"));
    ASSERT_EQ(aa->array().size(), 2u);
    EXPECT_TRUE(aa->array()[0].isArray() && aa->array()[0].array().empty());
    EXPECT_EQ(aa->array()[1].array()[1].asText(), "x");

    // An empty or unreadable row of an integer vector keeps its place as 0, so later elements do
    // not shift.
    auto vi = decodeValue("VI", std::string("5\n\nabc\n"));
    ASSERT_TRUE(vi && vi->isVector());
    EXPECT_EQ(vi->vector().type, VecType::Int);
    EXPECT_EQ(vi->vector().items[0].asNumber(), 5);
    EXPECT_EQ(vi->vector().items[1].asNumber(), 0);
    EXPECT_EQ(vi->vector().items[2].asNumber(), 0);

    // The whole row must match for a null: "null" and "undefined" do, while "null " with its blank
    // stays text.
    auto vs = decodeValue("VS", std::string("null\nundefined\nnull \n"));
    EXPECT_TRUE(vs->vector().items[0].isNull());
    EXPECT_TRUE(vs->vector().items[1].isNull());
    EXPECT_EQ(vs->vector().items[2].asText(), "null ");

    auto vvb = decodeValue("VVB", std::string("true\tnull\t\n"));
    ASSERT_TRUE(vvb->vector().nested);
    EXPECT_TRUE(vvb->vector().items[0].vector().items[0].asBool());
    EXPECT_FALSE(vvb->vector().items[0].vector().items[1].asBool());

    // Under "P" missing text is a valid null value. The last two checks look at the outer optional
    // instead: an unknown tag, or an array tag without text, gives no value.
    EXPECT_TRUE(decodeValue("P", std::nullopt)->isNull());
    EXPECT_TRUE(decodeValue("P", std::string("false"))->isBool());
    EXPECT_FALSE(decodeValue("X", std::string("1")));
    EXPECT_FALSE(decodeValue("A", std::nullopt));
}

TEST(SaveCodec, RoundTripsEveryVectorKind) {
    // These values survive unchanged. NaN and the text "undefined" are left out because encoding
    // replaces them. 4000000000 does not fit a signed 32-bit integer, so it shows that UInt keeps
    // its upper half.
    const SaveValue values[] = {
        SaveVector::of(VecType::Int, {3, -4}),
        SaveVector::of(VecType::UInt, {4000000000u}),
        SaveVector::of(VecType::Number, {0.1, -2.5e-7}),
        SaveVector::of(VecType::Bool, {false, true}),
        SaveVector::of(VecType::Text, {"あ", nullptr}),
        SaveVector::nestedOf(VecType::Number, {{1.5}, {2, 3}}),
        SaveVector::nestedOf(VecType::UInt, {{1}}),
    };
    for (const auto& v : values) {
        // Encoding may alter its argument, so a copy goes in and the result is compared with the
        // untouched original.
        SaveValue copy = v;
        EncodedValue e = encodeValue(copy);
        auto back = decodeValue(e.tag, e.text);
        ASSERT_TRUE(back) << e.tag;
        EXPECT_TRUE(sameContent(*back, v)) << e.tag << " " << e.text;
    }
}

TEST(SaveValues, LooseEqualityOfScalars) {
    struct Case {
        SaveValue a, b;
        bool equal;
    };
    // A text or bool is turned into a number when the kinds differ, so "" equals 0 and true equals
    // "1", but "true" is no number and differs from true. Two texts compare as text, hence "1" is
    // not "1.0". Null equals an absent value, but neither 0 nor "null".
    const Case cases[] = {
        {"5", 5, true},
        {"", 0, true},
        {"0", 0, true},
        {"abc", 0, false},
        {true, 1, true},
        {true, "1", true},
        {false, "", true},
        {"true", true, false},
        {"a", "a", true},
        {"1", "1.0", false},
        {1.0, 1, true},
        {std::nan(""), std::nan(""), false},
        {nullptr, SaveValue(), true},
        {nullptr, 0, false},
        {nullptr, "null", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(looselyEqual(c.a, c.b), c.equal) << toText(c.a) << " vs " << toText(c.b);
}

TEST(SaveValues, SameContentComparesKindsPlaceByPlace) {
    // Numbers match by value, so 1 and 1.0 agree. A different kind, vector type or inner length
    // makes the contents differ, even where both would be written as the same text.
    EXPECT_TRUE(sameContent(SaveArray{1, "a"}, SaveArray{1.0, "a"}));
    EXPECT_FALSE(sameContent(SaveArray{1}, SaveArray{"1"}));
    EXPECT_FALSE(sameContent(SaveArray{nullptr}, SaveArray{"null"}));
    EXPECT_FALSE(sameContent(SaveArray{1}, SaveVector::of(VecType::Int, {1})));
    EXPECT_FALSE(sameContent(SaveVector::of(VecType::Int, {1}), SaveVector::of(VecType::Number, {1})));
    EXPECT_FALSE(sameContent(SaveArray{SaveArray{1}}, SaveArray{SaveArray{1, 2}}));
}

TEST(SaveValues, ReadersConvertLikeTheRuntime) {
    EXPECT_EQ(toInt("5"), 5);
    EXPECT_EQ(toInt(""), 0);
    EXPECT_EQ(toInt("abc"), 0);
    EXPECT_EQ(toInt(" 7 "), 7);
    // Fractions are cut toward zero, so 3.9 gives 3 and -3.9 gives -3. Unreadable text gives 0.
    EXPECT_EQ(toInt("3.9"), 3);
    EXPECT_EQ(toInt("-3.9"), -3);
    EXPECT_EQ(toInt("0x10"), 16);
    EXPECT_EQ(toInt(true), 1);
    EXPECT_EQ(toInt(SaveValue()), 0);
    // 4294967297 is 2^32 + 1 and wraps round to 1 instead of stopping at the largest int.
    EXPECT_EQ(toInt(4294967297.0), 1);
    EXPECT_EQ(toInt("1e3"), 1000);
    // strtod would accept both of these texts, so the conversion has to refuse them itself.
    EXPECT_TRUE(std::isnan(toNumber("inf")));
    EXPECT_TRUE(std::isnan(toNumber("0x1p3")));
}

TEST(SaveValues, NumbersInTheirShortestForm) {
    struct Case {
        double n;
        const char* text;
    };
    // The pairs sit on the limits of plain notation: 1e20 is spelled out and 1e21 gets an
    // exponent, 0.000001 stays plain and 1e-7 does not. Minus zero loses its sign, and 0.1 + 0.2
    // keeps the 17 digits needed to read back the same double.
    const Case cases[] = {{100, "100"},
                          {0.35, "0.35"},
                          {-0.0, "0"},
                          {1e21, "1e+21"},
                          {1e20, "100000000000000000000"},
                          {1e-7, "1e-7"},
                          {0.000001, "0.000001"},
                          {1.5e-10, "1.5e-10"},
                          {-12.5, "-12.5"},
                          {0.1 + 0.2, "0.30000000000000004"}};
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.n), c.text);
    EXPECT_EQ(numberText(std::numeric_limits<double>::infinity()), "Infinity");
}

TEST(Str, TrimAndLineBreaks) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Blanks beside a line break go as well as those at the ends, and a doubled line feed vanishes
    // entirely. The bytes E3 80 80 are the wide space U+3000, which is stripped like a blank, as
    // is a closing "|".
    const Case trims[] = {
        {"  a  ", "a"},   {"a\n\nb", "ab"},        {"a \nb", "a\nb"}, {"a\n b", "a\nb"}, {"\ta\t", "a"},
        {"a\nb", "a\nb"}, {"\xE3\x80\x80x|", "x"}, {"", ""},          {" \n \n", ""},
    };
    for (const auto& c : trims)
        EXPECT_EQ(Str::trim(c.in), c.out) << c.in;
    // With the flag set, blanks and line breaks are removed inside the text too.
    EXPECT_EQ(Str::trim(" a b \n c", true), "abc");
    // The run "\r\n\r" collapses into one line feed, and "\n\r" below counts as a single break as
    // well.
    EXPECT_EQ(Str::normalizeCRLF("a\r\n\rb"), "a\nb");
    EXPECT_EQ(Str::normalizeCRLF("a\rb\n\rc"), "a\nb\nc");
    // Stripping stops at the first tab from either end, so the tabs around the x remain.
    EXPECT_EQ(Str::trimLineBreaks("\r\n \xE3\x80\x80\tx\t\n "), "\tx\t");
    EXPECT_EQ(Str::numberFormat(999), "999");
    EXPECT_EQ(Str::numberFormat(1000), "1,000");
    EXPECT_EQ(Str::numberFormat(-1234567), "-1,234,567");
    EXPECT_EQ(Str::numberFormat(49999999), "49,999,999");
}

TEST(Base64, RoundTripsAndRefusesGarbage) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<std::uint8_t>(i));
    // Lengths 0 to 3 meet each padding case, and 256 covers every byte value.
    for (std::size_t n : {0u, 1u, 2u, 3u, 256u}) {
        std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + n);
        auto back = base64Decode(base64Encode(part));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, part);
    }
    EXPECT_EQ(base64Encode({'M', 'a'}), "TWE=");
    ASSERT_TRUE(base64Decode("T+WE"));
    EXPECT_EQ(base64Decode("T WE"), base64Decode("T+WE")); // a blank is a "+"
    // Refused are a character after the padding, a lone character, whose 6 bits cannot fill a
    // byte, and characters outside the alphabet.
    EXPECT_FALSE(base64Decode("TWE=x"));
    EXPECT_FALSE(base64Decode("T"));
    EXPECT_FALSE(base64Decode("<html>"));
}

/*
 * Checks the MyUtil helpers: random integers, number and time texts, the splitting of text fields,
 * and the lightness change of a sprite. xGetRandom draws from the source held by quillkit::Random,
 * which is shared state, so that test puts its own source in and takes it out again before it
 * ends. The other tests work on local objects alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/MyUtil.hpp"
#include "quillkit/utility/Random.hpp"
#include "runtime/ports.hpp"
#include "runtime/text.hpp"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

using tovemarsh::MyUtil;

namespace {

class FixedRandom : public rt::RandomSource {
public:
    explicit FixedRandom(double v)
        : value(v) {}
    double next() override { return value; }
    double value;
};

} // namespace

TEST(MyUtilHelpers, RandomEnds) {
    FixedRandom r(0);
    quillkit::Random::setSource(&r);
    EXPECT_EQ(MyUtil::xGetRandom(1, 1000), 1);
    // The largest double below 1, the top of what a source may give; it must reach 1000 and not
    // pass it.
    r.value = std::nextafter(1.0, 0.0);
    EXPECT_EQ(MyUtil::xGetRandom(1, 1000), 1000);
    quillkit::Random::setSource(nullptr);
}

TEST(MyUtilHelpers, NumberTexts) {
    EXPECT_EQ(MyUtil::numberFormatJP(6789), "6789");
    EXPECT_EQ(MyUtil::numberFormatJP(123456789), "1億2345万6789");
    EXPECT_EQ(MyUtil::numberFormatJP(100000000), "1億0000万0000");
    // 10^16 is one more than four groups of four digits can show, so the text stops at the largest
    // that fits.
    EXPECT_EQ(MyUtil::numberFormatJP(10000000000000000.0), "9999兆9999億9999万9999");
    EXPECT_EQ(MyUtil::formatZero(7, 3), "007");
    // The width cuts whole digits from the left, 12345 to 345, and keeps sign and fraction.
    EXPECT_EQ(MyUtil::formatZero(-12345.5, 3), "-345.5");
    EXPECT_EQ(MyUtil::secToArray(3725), (std::vector<std::string>{"01", "02", "05"}));
    EXPECT_EQ(MyUtil::secToArray(0), (std::vector<std::string>{"00", "00", "00"}));
    EXPECT_EQ(MyUtil::Han2Zen("a1"), "a１");
    // Spaces and line breaks go from both ends, but a tab stops the trimming.
    EXPECT_EQ(MyUtil::trim(" \r\n\ta b\t\n "), "\ta b\t");
}

TEST(MyUtilHelpers, FieldTextToLists) {
    rt::TextField field;
    field.setText(" a,b,,c \n");
    EXPECT_EQ(MyUtil::textFieldToArray(field, ",", 0), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(MyUtil::textFieldToArray(field, ",", 1), (std::vector<std::string>{"", "a", "b"}));

    field.setText("x|y\r\rz|w");
    const auto rows = MyUtil::textFieldToArrayArray(field, "|", 1, 0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], (std::vector<std::string>{"x", "y"}));
}

TEST(MyUtilHelpers, LightnessKeepsAlpha) {
    rt::Sprite clip;
    clip.colorTransform.alphaMultiplier = 0.5;
    MyUtil::meidoChange(clip, 0.25);
    EXPECT_EQ(clip.colorTransform.redMultiplier, 0.75);
    EXPECT_EQ(clip.colorTransform.blueOffset, 255 * 0.25);
    EXPECT_EQ(clip.colorTransform.alphaMultiplier, 0.5);
    // The second call replaces the first: compounding would give 0.75 * 0.5 = 0.375.
    MyUtil::meidoChange(clip, -0.5);
    EXPECT_EQ(clip.colorTransform.greenMultiplier, 0.5);
    EXPECT_EQ(clip.colorTransform.greenOffset, 0);
}

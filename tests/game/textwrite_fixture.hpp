// A talk field for typewriter tests, laid out with fixed-width glyphs: at
// size 10 a kana is 10 units wide and a line 10 units high, so the 56-unit
// field holds five kana a line and its 34 units three lines.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/TextWrite.hpp"
#include "runtime/text.hpp"
#include "runtime/text_fixed_font.hpp"

namespace tovemarsh::testing {

class TypewriterTest : public ::testing::Test {
protected:
    void SetUp() override { rt::setFontEngine(&font_); }
    void TearDown() override { rt::setFontEngine(nullptr); }

    static std::shared_ptr<rt::TextField> makeField(double width = 56, double height = 34) {
        auto field = std::make_shared<rt::TextField>();
        field->defaultTextFormat.size = 10;
        field->defaultTextFormat.color = 0x112233;
        field->multiline = true;
        field->wordWrap = true;
        field->setFieldSize(width, height);
        return field;
    }

    // Steps the writer `frames` times; the answers as a row of digits.
    static std::string run(TextWrite& writer, int frames) {
        std::string out;
        for (int i = 0; i < frames; ++i)
            out += static_cast<char>('0' + writer.writeLoop());
        return out;
    }

    // Steps the writer until it is idle again (at most a long while).
    static std::string runToEnd(TextWrite& writer) {
        std::string out;
        for (int i = 0; i < 10000 && (i == 0 || writer.isStart()); ++i)
            out += static_cast<char>('0' + writer.writeLoop());
        return out;
    }

    // What the field shows, line by line.
    static std::vector<std::string> shown(const rt::TextField& field) { return field.lineTexts(); }

    rt::testing::FixedFont font_;
};

} // namespace tovemarsh::testing

// A font of fixed-width glyphs for text field tests: every line break and
// size comes out exact, and each glyph draws as a solid box.
#pragma once

#include <string>

#include "runtime/ports.hpp"

namespace rt::testing {

// Wide characters take a square of the pixel size, narrow ones half of it;
// 〓 is five squares wide; U+E000 has no glyph. Ascent 0.8 and descent 0.2 of
// the size: a line of size 10 is 10 units high.
class FixedFont : public FontEngine {
public:
    Metrics metrics(const std::string&, double px, bool) override { return {px * 0.8, px * 0.2, px}; }
    bool hasGlyph(const std::string&, char32_t c) override { return c != 0xE000; }
    const Glyph* glyph(const std::string& family, double px, bool bold, char32_t c) override {
        glyph_ = Glyph{};
        glyph_.advance = advance(family, px, bold, c);
        glyph_.width = static_cast<int>(glyph_.advance);
        glyph_.height = static_cast<int>(px * 0.8);
        glyph_.bearingY = -glyph_.height;
        glyph_.coverage.assign(static_cast<std::size_t>(glyph_.width * glyph_.height), 255);
        return &glyph_;
    }
    double advance(const std::string&, double px, bool, char32_t c) override {
        if (c == U'〓') return 5 * px;
        return c >= 0x2E80 ? px : px / 2;
    }

private:
    Glyph glyph_;
};

} // namespace rt::testing

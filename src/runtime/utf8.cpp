/*
 * Converts between UTF-8 bytes and code points one character at a time; the whole-string functions
 * only loop over the single-character ones. Reading moves a caller-held position forward by at
 * least one byte per call, so a loop over broken input still ends. Both directions put U+FFFD in
 * place of what is not a character.
 */
#include "utf8.hpp"

namespace rt {

char32_t nextCodePoint(std::string_view s, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    std::size_t length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
    } else {
        ++pos;
        return kReplacementCharacter;
    }
    // A sequence cut short by the end or by a byte that does not continue it
    // reads as one U+FFFD for the bytes that did belong to it.
    for (std::size_t i = 1; i < length; ++i) {
        // `pos` stops on the byte that broke the sequence, so that byte is read afresh: E2 82 41
        // gives U+FFFD, then "A".
        if (pos + i >= s.size() || (byte(pos + i) & 0xC0) != 0x80) {
            pos += i;
            return kReplacementCharacter;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        c = (c << 6) | (byte(pos + i) & 0x3F);
    }
    // Two-byte forms need no test here, since the leads C0 and C1 were already refused.
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return kReplacementCharacter;
    }
    pos += length;
    return c;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) c = kReplacementCharacter;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    // Enough for the whole result, as no byte yields more than one code point.
    out.reserve(s.size());
    for (std::size_t pos = 0; pos < s.size();)
        out += nextCodePoint(s, pos);
    return out;
}

std::string encodeUtf8(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s)
        appendUtf8(out, c);
    return out;
}

} // namespace rt

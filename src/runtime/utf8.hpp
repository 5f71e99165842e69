// UTF-8 in and out, shared by the text fields, the typewriter and the string
// helpers. A byte that cannot begin a character, a sequence cut short, an
// overlong form, a surrogate or a value past the last plane reads as U+FFFD,
// so that broken text never stops a reader.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point at `pos` and moves `pos` past it.
char32_t nextCodePoint(std::string_view s, std::size_t& pos);
// Appends one code point; one that is not a character is written as U+FFFD.
void appendUtf8(std::string& out, char32_t c);
std::u32string decodeUtf8(std::string_view s);
std::string encodeUtf8(std::u32string_view s);

} // namespace rt

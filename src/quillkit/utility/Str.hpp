// String helpers of the in-house library: trimming (the ideographic space
// included), line-break normalising and number formats.
#pragma once

#include <string>
#include <string_view>

namespace quillkit {

class Str {
public:
    static constexpr const char* VERSION = "1.1.0";

    // Every line loses its leading and trailing blanks (space, tab, CR, LF,
    // form feed, U+3000, "|"), and lines of blanks alone disappear; with
    // `all`, every such character anywhere goes.
    static std::string trim(std::string_view text, bool all = false);
    // Every CR LF, LF CR, CR and LF becomes `replacement`, pass by pass.
    static std::string normalizeCRLF(std::string_view text, std::string_view replacement = "\n");
    // Removes spaces, U+3000, CR and LF at both ends; tabs stay.
    static std::string trimLineBreaks(std::string_view text);
    // The number with a comma after every digit followed by a multiple of
    // three digits of its run: 1234567 gives "1,234,567".
    static std::string numberFormat(double value);
    static std::string numberFormat(std::string_view digits);
    static std::string replaceAll(std::string_view text, std::string_view search,
                                  std::string_view replacement);
};

} // namespace quillkit

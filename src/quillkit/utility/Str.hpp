// String helpers of the in-house library: trimming (the ideographic space
// included), line-break normalising, padding, half-width to full-width
// letters, and number, colour, date and time formats. Texts are UTF-8;
// lengths count characters, not bytes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillkit {

class Str {
public:
    static constexpr const char* VERSION = "1.1.0";

    // The unit letters of numToAlphabetFormat: "A" for ones, "B" for
    // thousands and so on to "Z".
    static constexpr std::array<const char*, 26> UNITS{"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                       "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                       "S", "T", "U", "V", "W", "X", "Y", "Z"};

    // A local date and time, as the date format writes it.
    struct DateTime {
        int year = 1970;
        int month = 1; // 1 to 12
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
        int millisecond = 0;
        // The local time of a moment given in seconds since the Unix epoch.
        static DateTime local(std::int64_t unixSeconds);
        // 0 for Sunday to 6 for Saturday.
        int weekday() const;
    };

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
    // Every occurrence, left to right, without overlap; an empty search
    // changes nothing.
    static std::string replaceAll(std::string_view text, std::string_view search,
                                  std::string_view replacement);

    // The number's decimal text ("0" in front up to `digits` characters,
    // the sign and point counted); a longer text stays whole.
    static std::string zeroPadding(double value, int digits);
    // `pad` put in front, again and again, until the text has at least
    // `digits` characters; an empty pad changes nothing.
    static std::string padding(std::string_view text, int digits, std::string_view pad = " ");
    static std::optional<std::string> emptyToNull(std::string_view text);
    static std::string nullToEmpty(const std::optional<std::string>& text);
    static std::string repeat(std::string_view text, int count);
    // The pieces between the delimiters, each trimmed (with `all` as trim).
    static std::vector<std::string> splitAndTrim(std::string_view text, std::string_view delimiter = ",",
                                                 bool all = false);
    // ASCII letters, digits and signs in their full-width forms; the full
    // stop stays.
    static std::string halfToFull(std::string_view text);

    // Pattern letters: y year, M month (MMM and longer: "1月"), d day,
    // H hour 0-23, h hour 1-12, m minute, s second, S fraction, E weekday
    // ("日", EEEE "日曜日"), a "午前" or "午後"; doubled letters pad with
    // zeros; text in single quotes is written as it stands ('' is a quote).
    static std::string dateFormat(const DateTime& date, std::string_view pattern = "yyyy-MM-dd HH:mm:ss");
    // Hours, minutes and seconds, two digits each; a negative time counts as 0.
    static std::string secToTimeString(double seconds, std::string_view delimiter = ":", bool useHour = true,
                                       bool useSec = true);
    // 1234567 gives "1.23C": divided by 1000 while 1000 or more (at most 25
    // times), rounded down to two decimals, and the unit letter.
    static std::string numToAlphabetFormat(double value);
    // "#rrggbb" to 0xRRGGBB; 0 for a text that is no colour.
    static std::uint32_t colorToUint(std::string_view code);
    // 0xRRGGBB to "#rrggbb".
    static std::string uintToColor(std::uint32_t value);
    // {0}, {1} ... replaced by the values in order; a null text gives "".
    static std::string format(const std::optional<std::string>& text, const std::vector<std::string>& values);

    // A number as the game writes it: whole numbers without a point, others
    // in their shortest exact form.
    static std::string numberText(double value);
    // The count of characters (code points) of a UTF-8 text.
    static std::size_t length(std::string_view text);
};

} // namespace quillkit

/*
 * Trims, splits, pads and replaces UTF-8 text, and turns numbers, colours and dates into text. The
 * functions keep no state and return new strings, so they can be called in any order. Most work
 * byte by byte, which suits UTF-8 because the bytes of a longer character never equal an ASCII
 * one; only length has to tell characters from bytes. Larger helpers rest on smaller ones:
 * splitting uses trim, line-break normalising and format use replaceAll, and number padding and
 * grouping start from numberText.
 */
#include "quillkit/utility/Str.hpp"

#include "runtime/utf8.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace quillkit {

namespace {

// U+3000 takes three bytes in UTF-8, hence the steps of 3 wherever it is skipped.
constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
// Whole numbers below this are written out in full, larger ones with an
// exponent.
constexpr double kWholeLimit = 1e21;
// Added after scaling by 100, so it lifts values less than about 1e-9 below a step of two
// decimals.
constexpr double kCutTolerance = 1e-7;

// Sunday comes first, because DateTime::weekday indexes this array.
constexpr std::array<const char*, 7> kWeekdays{"日", "月", "火", "水", "木", "金", "土"};

std::string twoDigits(std::int64_t n) {
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

// Only ever adds zeros: a value longer than the width is not cut, so 2024 at width 1 stays "2024".
std::string padded(long value, std::size_t width) {
    std::string s = std::to_string(value);
    while (s.size() < width)
        s.insert(0, "0");
    return s;
}

// One run of a pattern letter, such as "yyyy" or "d".
std::string dateField(const Str::DateTime& d, char letter, std::size_t run) {
    switch (letter) {
    case 'y':
        if (run == 2) return padded(d.year % 100, 2);
        return padded(d.year, run);
    case 'M':
        if (run >= 3) return std::to_string(d.month) + "月";
        return padded(d.month, run);
    case 'd':
        return padded(d.day, run);
    case 'H':
        return padded(d.hour, run);
    case 'h':
        // Hours 0 and 12 both show as 12, and 15 shows as 3.
        return padded(d.hour % 12 == 0 ? 12 : d.hour % 12, run);
    case 'm':
        return padded(d.minute, run);
    case 's':
        return padded(d.second, run);
    case 'S': {
        // Fraction digits of the second, cut to the run's length.
        std::string ms = padded(d.millisecond, 3);
        while (ms.size() < run)
            ms += '0';
        return ms.substr(0, run);
    }
    case 'E': {
        const std::string day = kWeekdays[static_cast<std::size_t>(d.weekday())];
        return run >= 4 ? day + "曜日" : day;
    }
    case 'a':
        return d.hour < 12 ? "午前" : "午後";
    default:
        // Separators such as "-" and ":", and the bytes of longer UTF-8 characters, come through
        // here unchanged.
        return std::string(run, letter);
    }
}

// The length of the trim character at `p`, 0 when there is none.
std::size_t trimCharAt(std::string_view s, std::size_t p) {
    if (p >= s.size()) return 0;
    char c = s[p];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '|') return 1;
    if (s.substr(p, 3) == kIdeographicSpace) return 3;
    return 0;
}

bool lineStartAt(std::string_view s, std::size_t p) {
    return p == 0 || s[p - 1] == '\n';
}

} // namespace

// With `all` false, "a  \n b" gives "a\nb": the spaces after "a" go by rule 2, the line break is
// then copied, and the space after it goes by rule 1. A blank between two words of a line meets
// neither rule and is kept.
std::string Str::trim(std::string_view s, bool all) {
    std::string out;
    std::size_t p = 0;
    while (p < s.size()) {
        std::size_t n = trimCharAt(s, p);
        if (n == 0) {
            out += s[p++];
            continue;
        }
        if (all) {
            p += n;
            continue;
        }
        // The run of trim characters from p, and where its last part that
        // ends at a line end stops.
        std::size_t end = p;
        std::size_t lastLineEnd = std::string_view::npos;
        while (true) {
            std::size_t m = trimCharAt(s, end);
            // Tested before the break, so that a run reaching the end of the text also counts as
            // ending a line; otherwise trailing blanks on the last line would stay.
            if (end == s.size() || s[end] == '\n') lastLineEnd = end;
            if (m == 0) break;
            end += m;
        }
        if (lineStartAt(s, p)) {
            p = end; // rule 1: the whole run goes
        } else if (lastLineEnd != std::string_view::npos && lastLineEnd > p) {
            p = lastLineEnd; // rule 2: up to the last line end within the run
        } else {
            out += s[p++];
        }
    }
    return out;
}

std::string Str::replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
    if (search.empty()) return std::string(text);
    std::string out;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(search, start);
        if (at == std::string_view::npos) break;
        out.append(text.substr(start, at - start));
        out.append(replacement);
        // The search goes on behind the match in the source text, so a replacement that contains
        // the search text is not replaced again.
        start = at + search.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string Str::normalizeCRLF(std::string_view text, std::string_view replacement) {
    // The pairs go before the single characters; otherwise the one break in "a\r\nb" would be
    // replaced twice.
    std::string s = replaceAll(text, "\r\n", replacement);
    s = replaceAll(s, "\n\r", replacement);
    s = replaceAll(s, "\r", replacement);
    return replaceAll(s, "\n", replacement);
}

std::string Str::trimLineBreaks(std::string_view s) {
    auto edgeChar = [&](std::size_t p) -> std::size_t {
        if (p >= s.size()) return 0;
        char c = s[p];
        if (c == ' ' || c == '\r' || c == '\n') return 1;
        if (s.substr(p, 3) == kIdeographicSpace) return 3;
        return 0;
    };
    std::size_t b = 0;
    while (std::size_t n = edgeChar(b))
        b += n;
    std::size_t e = s.size();
    // The bound b keeps a text made only of blanks from being cut past its start; it gives "".
    while (e > b) {
        if (s[e - 1] == ' ' || s[e - 1] == '\r' || s[e - 1] == '\n') {
            --e;
        } else if (e - b >= 3 && s.substr(e - 3, 3) == kIdeographicSpace) {
            e -= 3;
        } else {
            break;
        }
    }
    return std::string(s.substr(b, e - b));
}

std::string Str::numberFormat(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] < '0' || text[i] > '9') {
            out += text[i++];
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9')
            ++j;
        for (std::size_t k = i; k < j; ++k) {
            out += text[k];
            // The number of digits still to come in this run. In "12345" it is 3 after the 2,
            // which gives "12,345"; the check for more than 0 keeps a comma from following the
            // last digit.
            std::size_t rest = j - k - 1;
            if (rest > 0 && rest % 3 == 0) out += ',';
        }
        i = j;
    }
    return out;
}

std::string Str::numberFormat(double value) {
    return numberFormat(std::string_view(numberText(value)));
}

std::string Str::numberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which "%.0f" would write as "-0".
    if (value == 0) return "0";
    char buf[64];
    if (value == std::trunc(value) && std::fabs(value) < kWholeLimit) {
        std::snprintf(buf, sizeof buf, "%.0f", value);
        return buf;
    }
    // Gives the shortest text that reads back as the same double, such as "0.1".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, ec == std::errc{} ? end : buf);
}

// Skips UTF-8 continuation bytes (10xxxxxx), so "日本", six bytes long, counts 2.
std::size_t Str::length(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string Str::padding(std::string_view text, int digits, std::string_view pad) {
    std::string out(text);
    if (pad.empty()) return out;
    std::size_t have = length(out);
    const std::size_t padLength = length(pad);
    std::string front;
    // The test for digits > 0 comes first because a negative count would turn into a huge unsigned
    // one. The pad is added whole and may overshoot: "x" padded to 4 with "ab" gives "ababx".
    while (digits > 0 && have < static_cast<std::size_t>(digits)) {
        front.insert(0, pad);
        have += padLength;
    }
    return front + out;
}

std::string Str::zeroPadding(double value, int digits) {
    return padding(numberText(value), digits, "0");
}

std::optional<std::string> Str::emptyToNull(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return std::string(text);
}

std::string Str::nullToEmpty(const std::optional<std::string>& text) {
    return text ? *text : std::string();
}

std::string Str::repeat(std::string_view text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += text;
    return out;
}

std::vector<std::string> Str::splitAndTrim(std::string_view text, std::string_view delimiter, bool all) {
    std::vector<std::string> pieces;
    // An empty delimiter would be found at every position without moving on, and the loop below
    // would not end.
    if (delimiter.empty()) {
        pieces.push_back(trim(text, all));
        return pieces;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(delimiter, start);
        // Empty pieces are kept: "a,,b" gives three pieces, and an empty text gives one empty
        // piece.
        pieces.push_back(trim(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start), all));
        if (at == std::string_view::npos) return pieces;
        start = at + delimiter.size();
    }
}

std::string Str::halfToFull(std::string_view text) {
    std::string out;
    // A full-width form takes three bytes, so this is the most the result can need.
    out.reserve(text.size() * 3);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        char32_t full = 0;
        switch (c) {
        case ' ':
            full = 0x3000;
            break;
        case '\'':
            full = 0x2019;
            break;
        case '"':
            full = 0x201D;
            break;
        case '~':
            full = 0xFFE3;
            break;
        case '\\':
            full = 0xFFE5;
            break;
        case '.':
            break;
        default:
            // Shifts printable ASCII to its full-width twin: "A" (0x41) becomes U+FF21. Bytes from
            // 0x80 up leave `full` at 0 and are copied, which keeps longer characters whole.
            if (c >= 33 && c <= 126) full = c + 0xFEE0;
        }
        if (full)
            rt::appendUtf8(out, full);
        else
            out += ch;
    }
    return out;
}

std::string Str::secToTimeString(double seconds, std::string_view delimiter, bool useHour, bool useSec) {
    // 3725.9 counts as 3725 and gives "01:02:05". NaN fails the comparison and counts as 0.
    const auto total = seconds > 0 ? static_cast<std::int64_t>(std::floor(seconds)) : std::int64_t{0};
    std::vector<std::string> parts;
    if (useHour) parts.push_back(twoDigits(total / 3600));
    parts.push_back(twoDigits(total / 60 % 60));
    if (useSec) parts.push_back(twoDigits(total % 60));
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += delimiter;
        out += parts[i];
    }
    return out;
}

std::string Str::numToAlphabetFormat(double value) {
    std::size_t unit = 0;
    // Stops at the last unit, so the index into UNITS stays in range however large the value is.
    while (value >= 1000 && unit < UNITS.size() - 1) {
        value /= 1000;
        ++unit;
    }
    // A hair above the cut, so that 1.15 (stored as 1.1499...) keeps its 5.
    double cut = std::floor(value * 100 + kCutTolerance) / 100;
    char buf[64];
    if (cut > 999)
        std::snprintf(buf, sizeof buf, "999.99");
    else
        std::snprintf(buf, sizeof buf, "%.2f", cut);
    return std::string(buf) + UNITS[unit];
}

std::uint32_t Str::colorToUint(std::string_view code) {
    if (code.size() < 2 || code[0] != '#') return 0;
    std::uint32_t value = 0;
    auto [end, ec] = std::from_chars(code.data() + 1, code.data() + code.size(), value, 16);
    // The whole text has to be read: a stray character after valid digits, or a number too large
    // for 32 bits, gives 0.
    if (ec != std::errc{} || end != code.data() + code.size()) return 0;
    return value;
}

std::string Str::uintToColor(std::uint32_t value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%06x", static_cast<unsigned>(value));
    return buf;
}

std::string Str::format(const std::optional<std::string>& text, const std::vector<std::string>& values) {
    if (!text) return {};
    std::string out = *text;
    // Each pass works on the result of the one before, so a value that contains a later
    // placeholder has it filled in too. Placeholders without a value stay as written.
    for (std::size_t i = 0; i < values.size(); ++i)
        out = replaceAll(out, "{" + std::to_string(i) + "}", values[i]);
    return out;
}

Str::DateTime Str::DateTime::local(std::int64_t unixSeconds) {
    const auto t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    // std::tm counts years from 1900 and months from 0. The input has whole seconds only, so the
    // milliseconds are 0.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, 0};
}

// Years are counted from March, which puts the leap day at the end of the year. For 2000-03-01,
// era is 5 and doe is 0, so days is 11017 and the result 3, a Wednesday.
int Str::DateTime::weekday() const {
    // Days from 1970-01-01 (a Thursday) by the civil calendar.
    const int y = month <= 2 ? year - 1 : year;
    // Subtracting 399 makes the division round down for negative years as well.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int mp = (month + 9) % 12;
    const int doy = (153 * mp + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long days = static_cast<long>(era) * 146097 + doe - 719468;
    // For dates before 1970 the remainder can be as low as -6; adding 11 makes it positive and
    // also sets day 0 to 4, Thursday.
    return static_cast<int>(((days % 7) + 11) % 7);
}

std::string Str::dateFormat(const DateTime& date, std::string_view pattern) {
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\'') {
            // Quoted text; '' is a quote, inside or outside.
            std::size_t j = i + 1;
            if (j < pattern.size() && pattern[j] == '\'') {
                out += '\'';
                i = j + 1;
                continue;
            }
            while (j < pattern.size()) {
                if (pattern[j] == '\'') {
                    if (j + 1 < pattern.size() && pattern[j + 1] == '\'') {
                        out += '\'';
                        j += 2;
                        continue;
                    }
                    break;
                }
                out += pattern[j++];
            }
            // Steps over the closing quote. If there is none, the rest of the pattern has been
            // copied as text, and i lands past the end, which ends the loop.
            i = j + 1;
            continue;
        }
        // Equal neighbouring letters form one field, so "MM/dd" on 5 March splits into "MM", "/"
        // and "dd" and gives "03/05".
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        out += dateField(date, c, run);
        i += run;
    }
    return out;
}

} // namespace quillkit

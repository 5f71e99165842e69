/*
 * Converts save values between kinds and compares them. Texts become numbers through parseNumber,
 * and containers take the way over their joined text; the integer conversions then wrap that
 * number to 32 bits. coerceTo picks the conversion for an element type, and the vector builders
 * use it on what they are given. Of the two comparisons, the loose one converts scalars first,
 * while the strict one demands equal kinds and walks into containers.
 */
#include "system/SaveValue.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tovemarsh {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view stripBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal literal: sign, digits with an optional fraction (at least one
// digit in all), optional exponent. Nothing else, so that strtod's own
// extensions (hexadecimal floats, "inf", "nan") stay out.
bool isDecimalLiteral(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    // The whole text must be used up: "5." and ".5" pass, while ".", "1e" and "12px" do not.
    return i == s.size();
}

// Brings a number into the range 0 to 4294967295 by dropping its fraction and taking the remainder
// by 2^32. fmod keeps the sign of its input, so -1 first gives -1 and then 4294967295. Casting an
// out-of-range double directly would be undefined.
double wrapToUInt32(double n) {
    if (!std::isfinite(n)) return 0;
    double t = std::trunc(n);
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return m;
}

} // namespace

double parseNumber(std::string_view text) {
    std::string_view s = stripBlanks(text);
    if (s.empty()) return 0;
    if (s == "Infinity" || s == "+Infinity") return std::numeric_limits<double>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
    // Hexadecimal takes no sign: "0x1F" gives 1 * 16 + 15 = 31, but "-0x1F" falls through to the
    // decimal check and gives not-a-number, as does "0x" alone.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        double v = 0;
        for (char c : s.substr(2)) {
            int d = isDigit(c)               ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
            if (d < 0) return std::numeric_limits<double>::quiet_NaN();
            v = v * 16 + d;
        }
        return v;
    }
    if (!isDecimalLiteral(s)) return std::numeric_limits<double>::quiet_NaN();
    // strtod needs a terminating zero, which a string_view does not promise.
    std::string copy(s);
    return std::strtod(copy.c_str(), nullptr);
}

std::string numberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero also ends here and loses its sign.
    if (value == 0) return "0";
    // The shortest digits that read back as the value, then laid out as the
    // runtime writes numbers: plain up to 21 integer digits, exponent beyond.
    std::array<char, 64> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
    std::string sci(buf.data(), res.ptr);
    bool negative = sci[0] == '-';
    if (negative) sci.erase(0, 1);
    // The scientific form is split into bare digits and an exponent. 1234.5 comes as "1.2345e+03",
    // which gives the digits "12345", k = 5 and n = 4, and so "1234" + "." + "5".
    std::size_t e = sci.find('e');
    std::string digits = sci.substr(0, e);
    int exponent = std::atoi(sci.c_str() + e + 1);
    if (digits.size() > 1) digits.erase(1, 1); // the decimal point
    int k = static_cast<int>(digits.size());
    int n = exponent + 1; // position of the decimal point after the first digit
    std::string out;
    // A whole number, filled up with zeros: 1500 has the digits "15" and n = 4, so two zeros
    // follow.
    if (k <= n && n <= 21) {
        out = digits + std::string(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out =
            digits.substr(0, static_cast<std::size_t>(n)) + "." + digits.substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        // Small fractions: 0.05 has the digit "5" and n = -1, so one zero goes between the point
        // and the digit. 0.000001 is still written this way, 0.0000001 becomes "1e-7".
        out = "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
    } else {
        out = digits.substr(0, 1);
        if (k > 1) out += "." + digits.substr(1);
        out += 'e';
        out += (n - 1 >= 0) ? "+" : "-";
        out += std::to_string(std::abs(n - 1));
    }
    return negative ? "-" + out : out;
}

double toNumber(const SaveValue& v) {
    switch (v.kind()) {
    case SaveValue::Kind::Undefined:
        return std::numeric_limits<double>::quiet_NaN();
    case SaveValue::Kind::Null:
        return 0;
    case SaveValue::Kind::Boolean:
        return v.asBool() ? 1 : 0;
    case SaveValue::Kind::Number:
        return v.asNumber();
    case SaveValue::Kind::Text:
        return parseNumber(v.asText());
    case SaveValue::Kind::Array:
    case SaveValue::Kind::Vector:
        // An empty container joins to "" and gives 0, one holding just 7 gives 7, and one holding
        // 1 and 2 gives "1,2", which is not-a-number.
        return parseNumber(toText(v));
    }
    return 0;
}

std::uint32_t toUInt(const SaveValue& v) {
    return static_cast<std::uint32_t>(wrapToUInt32(toNumber(v)));
}

std::int32_t toInt(const SaveValue& v) {
    double m = wrapToUInt32(toNumber(v));
    // The upper half of the unsigned range stands for the negative numbers: 4294967295 becomes -1
    // and 2147483648 becomes -2147483648.
    if (m >= 2147483648.0) m -= 4294967296.0;
    return static_cast<std::int32_t>(m);
}

bool toBool(const SaveValue& v) {
    switch (v.kind()) {
    case SaveValue::Kind::Undefined:
    case SaveValue::Kind::Null:
        return false;
    case SaveValue::Kind::Boolean:
        return v.asBool();
    case SaveValue::Kind::Number:
        return v.asNumber() != 0 && !std::isnan(v.asNumber());
    case SaveValue::Kind::Text:
        // Only the empty text is false; "0" and "false" are true.
        return !v.asText().empty();
    case SaveValue::Kind::Array:
    case SaveValue::Kind::Vector:
        // Containers are true even when empty.
        return true;
    }
    return false;
}

std::string toText(const SaveValue& v) {
    switch (v.kind()) {
    case SaveValue::Kind::Undefined:
        return "undefined";
    case SaveValue::Kind::Null:
        return "null";
    case SaveValue::Kind::Boolean:
        return v.asBool() ? "true" : "false";
    case SaveValue::Kind::Number:
        return numberText(v.asNumber());
    case SaveValue::Kind::Text:
        return v.asText();
    case SaveValue::Kind::Array:
    case SaveValue::Kind::Vector: {
        const auto& items = v.isArray() ? v.array() : v.vector().items;
        std::string out;
        // Inner containers are joined with the same comma, so nesting is lost: 1, null and a row
        // of 2 and 3 give "1,,2,3".
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i) out += ',';
            // Absent elements of a joined list are written as nothing.
            if (!items[i].isNullish()) out += toText(items[i]);
        }
        return out;
    }
    }
    return {};
}

SaveValue coerceTo(VecType type, const SaveValue& v) {
    switch (type) {
    case VecType::Int:
        return toInt(v);
    case VecType::UInt:
        return toUInt(v);
    case VecType::Number:
        return toNumber(v);
    case VecType::Bool:
        return toBool(v);
    case VecType::Text:
        // Undefined becomes null too, so an absent element of a Text vector stays absent and does
        // not turn into the word "undefined".
        if (v.isNullish()) return nullptr;
        return toText(v);
    }
    return v;
}

SaveVector SaveVector::of(VecType type, const std::vector<SaveValue>& values) {
    SaveVector out{type, false, {}};
    out.items.reserve(values.size());
    for (const auto& v : values)
        out.items.push_back(coerceTo(type, v));
    return out;
}

SaveVector SaveVector::of(VecType type, std::initializer_list<SaveValue> values) {
    // The explicit vector selects the other overload; passing the list on as it is would call this
    // one again without end.
    return of(type, std::vector<SaveValue>(values));
}

SaveVector SaveVector::nestedOf(VecType type, std::initializer_list<std::initializer_list<SaveValue>> rows) {
    SaveVector out{type, true, {}};
    for (const auto& row : rows)
        out.items.push_back(of(type, row));
    return out;
}

void SaveVector::push(const SaveValue& value) {
    if (nested) {
        // A vector is appended as it is, without coercing its items; any other value adds an empty
        // row.
        items.push_back(value.isVector() ? value : SaveValue(of(type, {})));
    } else {
        items.push_back(coerceTo(type, value));
    }
}

bool looselyEqual(const SaveValue& a, const SaveValue& b) {
    using K = SaveValue::Kind;
    // Must come before the number comparisons: null equals neither 0 nor false, although toNumber
    // makes it 0.
    if (a.isNullish() || b.isNullish()) return a.isNullish() && b.isNullish();
    // A boolean is replaced by 1 or 0 and compared anew, so true equals "1". The second call no
    // longer sees a boolean on that side, which ends the recursion.
    if (a.isBool()) return looselyEqual(SaveValue(a.asBool() ? 1 : 0), b);
    if (b.isBool()) return looselyEqual(a, SaveValue(b.asBool() ? 1 : 0));
    if (a.kind() == K::Text && b.kind() == K::Text) return a.asText() == b.asText();
    if (a.kind() == K::Number && b.kind() == K::Number) return a.asNumber() == b.asNumber();
    if (a.kind() == K::Text && b.kind() == K::Number) return parseNumber(a.asText()) == b.asNumber();
    if (a.kind() == K::Number && b.kind() == K::Text) return a.asNumber() == parseNumber(b.asText());
    // Reached only when a container is involved. A container against a scalar is unequal, since
    // their kinds differ.
    return sameContent(a, b);
}

bool sameContent(const SaveValue& a, const SaveValue& b) {
    using K = SaveValue::Kind;
    // Also guards the accessors below, which throw when the value is of another kind.
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
    case K::Undefined:
    case K::Null:
        return true;
    case K::Boolean:
        return a.asBool() == b.asBool();
    case K::Number:
        // Not-a-number counts as equal to itself here, or a value holding one would differ from
        // its own copy.
        return a.asNumber() == b.asNumber() || (std::isnan(a.asNumber()) && std::isnan(b.asNumber()));
    case K::Text:
        return a.asText() == b.asText();
    case K::Array: {
        const auto& x = a.array();
        const auto& y = b.array();
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (!sameContent(x[i], y[i])) return false;
        return true;
    }
    case K::Vector: {
        const auto& x = a.vector();
        const auto& y = b.vector();
        // Type and nesting count even without items: an empty Int vector differs from an empty
        // Text vector.
        if (x.type != y.type || x.nested != y.nested || x.items.size() != y.items.size()) return false;
        for (std::size_t i = 0; i < x.items.size(); ++i)
            if (!sameContent(x.items[i], y.items[i])) return false;
        return true;
    }
    }
    return false;
}

} // namespace tovemarsh

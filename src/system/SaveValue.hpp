// The values of the save bag: undefined, null, booleans, numbers, texts,
// arrays (of any of these, nested) and typed vectors of int, text, boolean,
// number or unsigned int, or of vectors of one of these. Values are plain
// values: copying one copies all of its nesting, and a writer may change an
// array or vector of the bag in place.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tovemarsh {

enum class VecType { Int, Text, Bool, Number, UInt };

class SaveValue;
using SaveArray = std::vector<SaveValue>;

// A typed vector. A nested vector holds vectors of `type` (each item a
// SaveValue holding a SaveVector that is not nested).
struct SaveVector {
    VecType type = VecType::Int;
    bool nested = false;
    std::vector<SaveValue> items;

    // A vector of `type` with the values coerced to it, as a typed vector
    // coerces what is put into it.
    static SaveVector of(VecType type, std::initializer_list<SaveValue> values);
    static SaveVector of(VecType type, const std::vector<SaveValue>& values);
    // A vector of vectors of `type`, each row coerced.
    static SaveVector nestedOf(VecType type, std::initializer_list<std::initializer_list<SaveValue>> rows);
    // Appends one value, coerced to the element type.
    void push(const SaveValue& value);
};

class SaveValue {
public:
    enum class Kind { Undefined, Null, Boolean, Number, Text, Array, Vector };

    SaveValue() = default; // undefined
    SaveValue(std::nullptr_t)
        : v_(Null{}) {}
    SaveValue(bool b)
        : v_(b) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) SaveValue(T n)
        : v_(static_cast<double>(n)) {}
    SaveValue(double n)
        : v_(n) {}
    SaveValue(const char* s)
        : v_(std::string(s)) {}
    SaveValue(std::string s)
        : v_(std::move(s)) {}
    SaveValue(std::string_view s)
        : v_(std::string(s)) {}
    SaveValue(SaveArray a)
        : v_(std::move(a)) {}
    SaveValue(SaveVector v)
        : v_(std::move(v)) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isUndefined() const { return kind() == Kind::Undefined; }
    bool isNull() const { return kind() == Kind::Null; }
    // Null or undefined: an absent value.
    bool isNullish() const { return isUndefined() || isNull(); }
    bool isBool() const { return kind() == Kind::Boolean; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isVector() const { return kind() == Kind::Vector; }
    bool isContainer() const { return isArray() || isVector(); }

    // Direct access; the value must be of that kind.
    bool asBool() const { return std::get<bool>(v_); }
    double asNumber() const { return std::get<double>(v_); }
    const std::string& asText() const { return std::get<std::string>(v_); }
    SaveArray& array() { return std::get<SaveArray>(v_); }
    const SaveArray& array() const { return std::get<SaveArray>(v_); }
    SaveVector& vector() { return std::get<SaveVector>(v_); }
    const SaveVector& vector() const { return std::get<SaveVector>(v_); }

private:
    struct Undefined {};
    struct Null {};
    std::variant<Undefined, Null, bool, double, std::string, SaveArray, SaveVector> v_;
};

// The save bag: text keys to values.
using SaveBag = std::map<std::string, SaveValue>;

// Conversions as the game's readers make them. A text is read as a decimal
// or 0x-hexadecimal number (surrounding blanks ignored, the empty text 0);
// anything else that is no number gives not-a-number.
double toNumber(const SaveValue& value);
// The number cut to a whole 32-bit integer; not-a-number and infinities give 0.
std::int32_t toInt(const SaveValue& value);
std::uint32_t toUInt(const SaveValue& value);
bool toBool(const SaveValue& value);
// Texts as they are, numbers in their shortest form, arrays joined by ",".
std::string toText(const SaveValue& value);

// A number in its shortest decimal form that reads back as the same number.
std::string numberText(double value);
double parseNumber(std::string_view text);

// Loose equality of two scalars: text against number as numbers, a boolean
// as 1 or 0, null equal to undefined only.
bool looselyEqual(const SaveValue& a, const SaveValue& b);
// Equality of content: same kind of container, same length, and place by
// place values of the same kind and value (numbers by value). Scalars
// compare strictly.
bool sameContent(const SaveValue& a, const SaveValue& b);

// Coerces a value to a vector's element type.
SaveValue coerceTo(VecType type, const SaveValue& value);

} // namespace tovemarsh

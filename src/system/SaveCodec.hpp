// The typed encoding of the save table: each bag value becomes a type tag and
// a text ("P" scalars, "A" and "AA" arrays, "VI" ... "VVUI" vectors), and
// back. Elements are written one a line, cells of a row ended by a tab.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "system/SaveValue.hpp"

namespace tovemarsh {

struct EncodedValue {
    std::string tag;
    // How the value column is bound: scalar numbers go in as numbers, so
    // that the column stores the database's own text of the number.
    enum class Bind { Text, Integer, Real };
    Bind bind = Bind::Text;
    std::string text;
    std::int64_t integer = 0;
    double real = 0;
};

// Encodes a present (not null, not undefined) value. Before an array or a
// vector is written, its elements that are not-a-number, undefined or the
// text "undefined" are replaced by the empty text in the value itself (0 in
// a vector of numbers).
EncodedValue encodeValue(SaveValue& value);

// Decodes a row; none for an unknown tag or an array row without a value.
std::optional<SaveValue> decodeValue(std::string_view tag, const std::optional<std::string>& text);

// The tag of a vector kind.
std::string vectorTag(const SaveVector& vector);

} // namespace tovemarsh

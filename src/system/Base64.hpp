// Base64 of bytes, with padding and without line breaks. Reading skips line
// breaks and takes a blank for "+" (a "+" that a form decoder turned into a
// blank on the way).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovemarsh {

std::string base64Encode(const std::vector<std::uint8_t>& bytes);
// None when the text is no Base64.
std::optional<std::vector<std::uint8_t>> base64Decode(std::string_view text);

} // namespace tovemarsh

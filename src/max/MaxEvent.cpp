/*
 * Turns a status text into an event and its revenue text into a number. `parse` tidies the commas,
 * splits the text at them and looks for the nine keys in each part; values stay as text until
 * `revenue` is called. Nothing here reports an error: an unusable part is passed over, and
 * unusable revenue comes back as not-a-number.
 */
#include "max/MaxEvent.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace tovemarsh {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Every comma with the blanks directly around it becomes a single comma.
std::string squeezeCommas(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ',') {
            out += text[i];
            continue;
        }
        // Blanks before the comma are already in `out`, so they are taken back here; those after
        // it are skipped below. "a , b" becomes "a,b", while blanks inside a value stay.
        while (!out.empty() && isBlank(out.back()))
            out.pop_back();
        out += ',';
        while (i + 1 < text.size() && isBlank(text[i + 1]))
            ++i;
    }
    return out;
}

// The parts between runs of commas, after one comma at each end is dropped.
std::vector<std::string> splitParts(std::string text) {
    if (!text.empty() && text.front() == ',') text.erase(0, 1);
    if (!text.empty() && text.back() == ',') text.pop_back();
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // At the last part `comma` is npos and the length is huge; `substr` cuts it to what is
        // left. An empty text gives one empty part.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        // Skips a whole run of commas, so "a,,b" gives two parts. A run that reaches the end gives
        // a last empty part, which holds no key.
        start = text.find_first_not_of(',', comma);
        if (start == std::string::npos) {
            parts.emplace_back();
            break;
        }
    }
    return parts;
}

} // namespace

MaxEvent::MaxEvent(std::string type, std::string adUnitID, std::string adNetworkName, std::string placement,
                   std::string creativeId, std::string dspName, std::string adFormat, std::string revenue,
                   std::string errorCode, std::string errorMessage)
    : type_(std::move(type))
    , adUnitID_(std::move(adUnitID))
    , adNetworkName_(std::move(adNetworkName))
    , placement_(std::move(placement))
    , creativeId_(std::move(creativeId))
    , dspName_(std::move(dspName))
    , adFormat_(std::move(adFormat))
    , revenue_(std::move(revenue))
    , errorCode_(std::move(errorCode))
    , errorMessage_(std::move(errorMessage)) {}

MaxEvent MaxEvent::parse(std::string code, std::string_view statusText) {
    MaxEvent e(std::move(code), "", "", "", "", "", "", "");
    // The pointers lead into `e`, so it must stay in place until the loop is done.
    const std::array<std::pair<const char*, std::string*>, 9> fields{{
        {KEY_AD_UNIT_ID, &e.adUnitID_},
        {KEY_AD_NETWORK_NAME, &e.adNetworkName_},
        {KEY_PLACEMENT, &e.placement_},
        {KEY_CREATIVE_ID, &e.creativeId_},
        {KEY_DSP_NAME, &e.dspName_},
        {KEY_AD_FORMAT, &e.adFormat_},
        {KEY_REVENUE, &e.revenue_},
        {KEY_ERROR_CODE, &e.errorCode_},
        {KEY_ERROR_MESSAGE, &e.errorMessage_},
    }};
    for (const std::string& part : splitParts(squeezeCommas(statusText))) {
        // There is no break after a match: every key is tried on every part, and a later part with
        // the same key replaces the earlier value.
        for (const auto& [key, field] : fields) {
            const std::string_view k(key);
            const std::size_t at = part.find(k);
            if (at == std::string::npos) continue;
            std::string value = part;
            // Cuts out just the key, so "AdUnitID:abc" leaves "abc".
            value.erase(at, k.size());
            *field = std::move(value);
        }
    }
    return e;
}

double MaxEvent::revenue() const {
    std::size_t first = 0;
    std::size_t last = revenue_.size();
    while (first < last && isBlank(revenue_[first]))
        ++first;
    while (last > first && isBlank(revenue_[last - 1]))
        --last;
    if (first == last) return 0;
    // `from_chars` does not accept a leading plus sign, so it is stepped over first.
    if (revenue_[first] == '+') ++first;
    double value = 0;
    const char* begin = revenue_.data() + first;
    const char* end = revenue_.data() + last;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // The number must fill the whole trimmed text: "1.5" passes, "1.5x" stops early and gives
    // not-a-number.
    if (ptr != end || begin == end) return std::numeric_limits<double>::quiet_NaN();
    // Too large or too small for a double: infinity or zero, as a number reads.
    if (ec == std::errc::result_out_of_range) return std::strtod(std::string(begin, end).c_str(), nullptr);
    if (ec != std::errc{}) return std::numeric_limits<double>::quiet_NaN();
    return value;
}

} // namespace tovemarsh

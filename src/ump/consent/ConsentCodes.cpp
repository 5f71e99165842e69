/*
 * Maps the native answers for consent status and privacy options to fixed texts. Unrecognised
 * values are logged as warnings and become unknown, so a caller cannot tell them from a genuine
 * unknown.
 */
#include "ump/consent/ConsentCodes.hpp"

#include <cmath>

#include "quillkit/utility/Device.hpp"
#include "ump/UMPLog.hpp"

namespace ump {

namespace {
std::string valueText(const rt::ExtValue& v) {
    if (const auto* d = std::get_if<double>(&v)) {
        if (std::floor(*d) == *d) return std::to_string(static_cast<long long>(*d));
        return std::to_string(*d);
    }
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    return "null";
}
} // namespace

std::string ConsentStatus::convert(int value) {
    const bool android = quillkit::Device::isAndroid();
    switch (value) {
    case 0:
        return UNKNOWN;
    case 1:
        // The same number has opposite meanings by platform: 1 is not required on Android but
        // required elsewhere, and 2 is the reverse.
        return android ? NOT_REQUIRED : REQUIRED;
    case 2:
        return android ? REQUIRED : NOT_REQUIRED;
    case 3:
        return OBTAINED;
    default:
        UMPLog::w("ConsentStatus.convert() @ Unsupported value => " + std::to_string(value));
        return UNKNOWN;
    }
}

std::string PrivacyOptionsRequirementStatus::convert(const rt::ExtValue& value) {
    if (const auto* d = std::get_if<double>(&value)) {
        if (*d == 0) return UNKNOWN;
        if (*d == 1) return NOT_REQUIRED;
        if (*d == 2) return REQUIRED;
    } else if (const auto* s = std::get_if<std::string>(&value)) {
        if (*s == "UNKNOWN") return UNKNOWN;
        if (*s == "NOT_REQUIRED") return NOT_REQUIRED;
        if (*s == "REQUIRED") return REQUIRED;
    }
    // Values of the right type that match nothing, such as 1.5 or "required", arrive here too, as
    // does a bool.
    UMPLog::w("PrivacyOptionsRequirementStatus.convert() @ Unsupported value => " + valueText(value));
    return UNKNOWN;
}

} // namespace ump

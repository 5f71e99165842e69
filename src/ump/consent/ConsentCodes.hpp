// The consent status and the privacy-options requirement as texts, read from
// the numbers (or texts) that the native half answers.
#pragma once

#include <string>

#include "runtime/extension.hpp"

namespace ump {

struct ConsentStatus {
    static constexpr const char* UNKNOWN = "unknown";
    static constexpr const char* NOT_REQUIRED = "not_required";
    static constexpr const char* REQUIRED = "required";
    static constexpr const char* OBTAINED = "obtained";
    // Android numbers 1 and 2 the other way round from iOS.
    static std::string convert(int value);
};

struct PrivacyOptionsRequirementStatus {
    static constexpr const char* UNKNOWN = "unknown";
    static constexpr const char* NOT_REQUIRED = "not_required";
    static constexpr const char* REQUIRED = "required";
    // A number 0 to 2 or one of the upper-case names, compared strictly.
    static std::string convert(const rt::ExtValue& value);
};

} // namespace ump

// The form's availability and the error codes of form and request failures,
// as texts read from the native numbers.
#pragma once

#include <string>

namespace ump {

struct FormStatus {
    static constexpr const char* UNKNOWN = "unknown";
    static constexpr const char* AVAILABLE = "available";
    static constexpr const char* UNAVAILABLE = "unavailable";
    static std::string convert(int value);
};

// Android and iOS number their form errors differently; every other
// platform reads each number as "other".
struct FormErrorCode {
    static constexpr const char* INTERNAL_ERROR = "internal_error";
    static constexpr const char* INTERNET_ERROR = "internet_error";
    static constexpr const char* INVALID_OPERATION = "invalid_operation";
    static constexpr const char* TIMEOUT = "timeout";
    static constexpr const char* ALREADY_USED = "already_used";
    static constexpr const char* UNAVAILABLE = "unavailable";
    static constexpr const char* INVALID_VIEW_CONTROLLER = "invalid_view_controller";
    static constexpr const char* OTHER = "other";
    static std::string convert(int value);
};

} // namespace ump

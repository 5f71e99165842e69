/*
 * Turns raw status events, a code and a level text, into typed consent events. The converters
 * compare the code where several are possible, and read the level of a failure with `readError`,
 * which looks the number up in a code table chosen by the caller. The `createErrorEvent` functions
 * build the same event types for failures found in the wrapper itself, so listeners handle both
 * kinds alike.
 */
#include "ump/UMPEvents.hpp"

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>

#include "quillkit/utility/Device.hpp"
#include "ump/form/ConsentForm.hpp"
#include "ump/form/FormCodes.hpp"
#include "ump/request/ConsentRequest.hpp"

namespace ump {

namespace {

using CodeTable = std::function<std::string(int)>;

// The JSON error of a failure's level: {"error_code": n, "message": text}.
// A level that is not such an object still gives an error, made by the
// wrapper, so that the failure is reported and its caller called back.
FormError readError(const std::string& level, const CodeTable& table) {
    // With exceptions turned off, malformed text gives a discarded value that is no object, and so
    // ends at the fallback below.
    const auto j = nlohmann::json::parse(level, nullptr, false);
    if (j.is_object()) {
        const auto code = j.find("error_code");
        if (code != j.end() && code->is_number()) {
            const double n = code->get<double>();
            const int number = std::isfinite(n) ? static_cast<int>(n) : -1;
            const auto message = j.find("message");
            std::string text = message != j.end() && message->is_string() ? message->get<std::string>() : "";
            // A missing or non-text message does not spoil the error: {"error_code": 2} gives 2,
            // the table's text for 2 and an empty message.
            return FormError(number, table(number), std::move(text));
        }
    }
    // The raw level is kept in the message for diagnosis: "timeout" becomes "Unreadable error
    // data: timeout" with code -1.
    return FormError(-1, "", level.empty() ? "No error data." : "Unreadable error data: " + level);
}

std::string formErrorCode(int n) {
    return FormErrorCode::convert(n);
}

} // namespace

std::string FormError::describe() const {
    return "ErrorCode: " + code_ + ", Message: " + message_ +
           ", OriginalCode: " + std::to_string(originalCode_);
}

std::optional<ConsentInformationEvent>
ConsentInformationEvent::convertFromStatusEvent(const rt::ExtStatus& s) {
    if (s.code == CONSENT_INFO_UPDATE_SUCCESS) return ConsentInformationEvent(CONSENT_INFO_UPDATE_SUCCESS);
    // An empty result tells `UMP::onStatusEventHandler` to log the code as unsupported.
    if (s.code != CONSENT_INFO_UPDATE_FAILURE) return std::nullopt;
    const CodeTable table = quillkit::Device::isIos() ? CodeTable(RequestErrorCode::convert) : formErrorCode;
    return ConsentInformationEvent(CONSENT_INFO_UPDATE_FAILURE, readError(s.level, table));
}

std::optional<ConsentFormLoadEvent> ConsentFormLoadEvent::convertFromStatusEvent(const rt::ExtStatus& s) {
    if (s.code == CONSENT_FORM_LOAD_SUCCESS) {
        ConsentFormLoadEvent e(CONSENT_FORM_LOAD_SUCCESS);
        // A successful load carries a new form object; on a failure event `consentForm` stays
        // null.
        e.consentForm = std::make_shared<ConsentForm>();
        return e;
    }
    if (s.code != CONSENT_FORM_LOAD_FAILURE) return std::nullopt;
    const CodeTable table = quillkit::Device::isIos() ? CodeTable(FormStatus::convert) : formErrorCode;
    return ConsentFormLoadEvent(CONSENT_FORM_LOAD_FAILURE, readError(s.level, table));
}

ConsentFormLoadEvent ConsentFormLoadEvent::createErrorEvent(const std::string& message) {
    return ConsentFormLoadEvent(CONSENT_FORM_LOAD_FAILURE, FormError(-1, "", message));
}

ConsentFormEvent ConsentFormEvent::convertFromStatusEvent(const rt::ExtStatus& s) {
    // An empty level means the form closed normally. Any other level yields an error, even "{}",
    // which has no code and so gives -1; listeners must look at `error`, as the type is the same.
    if (s.level.empty()) return ConsentFormEvent(CONSENT_FORM_DISMISSED);
    return ConsentFormEvent(CONSENT_FORM_DISMISSED, readError(s.level, formErrorCode));
}

ConsentFormEvent ConsentFormEvent::createErrorEvent(const std::string& message) {
    return ConsentFormEvent(CONSENT_FORM_DISMISSED, FormError(-1, "", message));
}

} // namespace ump

// The consent wrapper's typed events, made from the native half's status
// events (a code and a level text), and the error record they carry.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/extension.hpp"

namespace ump {

class ConsentForm;

// An error of a request, a form load or a form: the native code number, its
// text from the code table of its kind, and the message. An error made by
// the wrapper itself carries -1 and an empty code text.
class FormError {
public:
    FormError(int originalCode, std::string code, std::string message)
        : originalCode_(originalCode)
        , code_(std::move(code))
        , message_(std::move(message)) {}
    int getOriginalErrorCode() const { return originalCode_; }
    const std::string& getErrorCode() const { return code_; }
    const std::string& getMessage() const { return message_; }
    // "ErrorCode: " + code + ", Message: " + message + ", OriginalCode: " + number.
    std::string describe() const;

private:
    int originalCode_;
    std::string code_;
    std::string message_;
};

struct UMPEvent {
    explicit UMPEvent(std::string t, std::optional<FormError> e = std::nullopt)
        : type(std::move(t))
        , error(std::move(e)) {}
    virtual ~UMPEvent() = default;
    std::string type;
    std::optional<FormError> error;
};

struct ConsentInformationEvent : UMPEvent {
    static constexpr const char* CONSENT_INFO_UPDATE_SUCCESS = "consent_info_update_success";
    static constexpr const char* CONSENT_INFO_UPDATE_FAILURE = "consent_info_update_failure";
    using UMPEvent::UMPEvent;
    // None for a code of this kind that is neither of the two.
    static std::optional<ConsentInformationEvent> convertFromStatusEvent(const rt::ExtStatus& status);
};

struct ConsentFormLoadEvent : UMPEvent {
    static constexpr const char* CONSENT_FORM_LOAD_SUCCESS = "consent_form_load_success";
    static constexpr const char* CONSENT_FORM_LOAD_FAILURE = "consent_form_load_failure";
    using UMPEvent::UMPEvent;
    std::shared_ptr<ConsentForm> consentForm;
    static std::optional<ConsentFormLoadEvent> convertFromStatusEvent(const rt::ExtStatus& status);
    static ConsentFormLoadEvent createErrorEvent(const std::string& message);
};

struct ConsentFormEvent : UMPEvent {
    static constexpr const char* CONSENT_FORM_DISMISSED = "consent_form_dismissed";
    using UMPEvent::UMPEvent;
    static ConsentFormEvent convertFromStatusEvent(const rt::ExtStatus& status);
    static ConsentFormEvent createErrorEvent(const std::string& message);
};

struct UserMessagingPlatformEvent {
    static constexpr const char* CONSENT_FORM_DISMISSED = "consent_form_dismissed";
};

} // namespace ump

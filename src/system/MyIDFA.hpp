// The player's tracking authorisation and the advertising identifier that
// the ad start needs, through the platform's tracking extension. On Windows
// the identifier is a dummy that arrives 1000 ms after it is asked for, and
// the status reads authorised, so the desktop never prompts.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/events.hpp"
#include "runtime/extension.hpp"
#include "system/SystemBaseClass.hpp"

namespace tovemarsh {

class MyIDFA : public SystemBaseClass {
public:
    static constexpr const char* CLASS_NAME = "MyIDFA";
    static constexpr const char* EXTENSION_ID = "system.tracking";
    // The extension's status texts; every other text counts as decided
    // against tracking (denied, restricted and the like).
    static constexpr const char* STATUS_AUTHORISED = "authorised";
    static constexpr const char* STATUS_NOT_DETERMINED = "not_determined";
    static constexpr const char* STATUS_UNSUPPORTED = "unsupported";
    // Status events of the extension.
    static constexpr const char* EVENT_AUTHORISATION = "authorisation";
    static constexpr const char* EVENT_STATUS_CHANGED = "status_changed";
    static constexpr const char* EVENT_IDFA_COMPLETE = "idfa_complete";
    static constexpr const char* EVENT_IDFA_ERROR = "idfa_error";

    static constexpr const char* DUMMY_IDFA = "dummy-idfa";
    static constexpr double DUMMY_DELAY_MS = 1000;
    static constexpr const char* ZERO_IDFA = "00000000-0000-0000-0000-000000000000";

    explicit MyIDFA(bool enableDebugLog = false, std::shared_ptr<quillkit::IFLogger> logger = nullptr);
    ~MyIDFA() override;

    const std::optional<std::string>& idfa() const { return idfa_; }
    bool hasAuthorisation();
    std::string authorisationStatus();
    bool isAuthorisationRequired();
    bool hasIDFA() const { return idfa_.has_value(); }
    bool hasValidIDFA() const;

    void requestAuthorisation(std::function<void()> callback);
    void getIDFA(std::function<void()> callback);

private:
    rt::ExtValue callNative(const std::string& operation);
    void onStatus(const rt::ExtStatus& status);
    void onFetchComplete(const std::string& level);
    void onFetchError(const std::string& level);

    std::optional<std::string> idfa_;
    rt::Subscription dummyGetIDFATimer_;
    std::function<void()> authorisationCallback_;
    std::function<void()> idfaCallback_;
    std::unique_ptr<rt::ExtensionContext> context_;
    bool listeningStatus_ = false;
    bool listeningFetch_ = false;
};

} // namespace tovemarsh

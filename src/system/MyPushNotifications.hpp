// The push service: sets up the platform's push extension, answers the
// opt-in chain's questions about push permission, registers the device for
// remote notifications once per run and hands the push token to the
// servers: on Android to the push-token host (again when it changes and at
// least every 7 days), on iOS through the maker's own registration, once per
// install. Incoming notifications are only logged.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/extension.hpp"
#include "system/SystemBaseClass.hpp"

namespace tovemarsh {

class ApiHelper;
class KvPushIOS;

class MyPushNotifications : public SystemBaseClass {
public:
    static constexpr const char* CLASS_NAME = "MyPushNotifications";
    static constexpr const char* EXTENSION_ID = "system.push";
    static constexpr int TOKEN_RESEND_DAYS = 7;
    static constexpr const char* TOKEN_PATH = "/api/v1/firebase_token";
    static constexpr const char* DEV_MARKER = "dev.env";
    // A token is tried this many times more after the first failure.
    static constexpr int TOKEN_RETRIES = 2;

    static constexpr const char* KEY_TOKEN = "System.FCMToken";
    static constexpr const char* KEY_SENT_AT = "System.FCMTokenSentAt";
    static constexpr const char* KEY_KV_PUSH = "System.KvPushFlg";

    // The extension's authorisation texts.
    static constexpr const char* STATUS_AUTHORISED = "authorised";
    static constexpr const char* STATUS_NOT_DETERMINED = "not_determined";
    static constexpr const char* STATUS_UNSUPPORTED = "unsupported";

    // Status events of the extension.
    static constexpr const char* EVENT_AUTHORISATION_CHANGED = "authorisation_changed";
    static constexpr const char* EVENT_TOKEN_CHANGED = "token_changed";
    static constexpr const char* EVENT_REGISTERING = "registering";
    static constexpr const char* EVENT_REGISTERED = "registered";
    static constexpr const char* EVENT_REGISTRATION_FAILED = "registration_failed";
    static constexpr const char* EVENT_ERROR = "error";
    static constexpr const char* EVENT_UNREGISTERED = "unregistered";
    static constexpr const char* EVENT_NOTIFICATION = "notification";
    static constexpr const char* EVENT_NOTIFICATION_SELECTED = "notification_selected";
    static constexpr const char* EVENT_ACTION = "action";
    static constexpr const char* EVENT_GROUP_SELECTED = "group_selected";

    explicit MyPushNotifications(bool enableDebugLog = false,
                                 std::shared_ptr<quillkit::IFLogger> logger = nullptr);
    ~MyPushNotifications() override;

    void initialize(bool notificationsWhenActive = false, bool sandboxMode = false);
    bool isSupported() const { return isSupportedPlatform; }
    std::string authorisationStatus();
    bool isAuthorisationRequired();
    bool hasAuthorisation();
    std::optional<std::string> fcmToken() const;
    void requestAuthorisation(std::function<void()> callback);
    // Registers for remote notifications (`register` is a keyword in C++).
    void register_(std::function<void()> callback = nullptr);
    void checkAuthStatusUpdate();
    bool canOpenDeviceSettings();
    void openDeviceSettings();
    void dispose() override;

    // The query of a token send, without the helper's "rnd" value.
    std::string tokenQuery(const std::string& token, const std::optional<std::string>& oldToken) const;
    // A query value: kept as it is unless it holds what would change the
    // query (a separator, an escape, a blank, a byte outside printable ASCII).
    static std::string queryValue(const std::string& value);

    const std::string& baseUrl() const { return baseUrl_; }
    const std::string& os() const { return os_; }
    const std::string& env() const { return env_; }
    bool initialized() const { return initialized_; }
    bool serviceRegistering() const { return serviceRegistering_; }
    bool serviceRegistered() const { return serviceRegistered_; }

private:
    rt::ExtValue callNative(const std::string& operation, const rt::ExtArgs& args = {});
    void onStatus(const rt::ExtStatus& status);
    void onRegistered(const std::string& token);
    void onRegistrationFailed(const std::string& level);
    void registerIos();
    void countRegistered();
    void tokenUpdateCheck(const std::string& token);
    void sendToken(const std::string& token, const std::optional<std::string>& oldToken);
    void onSendSuccess(const std::string& reply);
    void onSendError(const std::string& description, int httpStatus, int retryCount);
    void logNotification(const std::string& kind, const std::string& level);
    std::int64_t nowSec() const;

    std::unique_ptr<rt::ExtensionContext> context_;
    std::unique_ptr<ApiHelper> apiHelper_;
    std::string baseUrl_;
    std::string os_ = "other";
    std::string env_ = "production";
    bool initialized_ = false;
    bool serviceRegistering_ = false;
    bool serviceRegistered_ = false;
    bool useKvPushIOS_ = false;
    bool listeningAuth_ = false;
    bool listeningRegistration_ = false;
    std::function<void()> authCompletionCallback_;
    std::function<void()> registerCompletionCallback_;
    // Kept until its token has arrived, for the rest of the run.
    std::unique_ptr<KvPushIOS> kvPush_;
};

} // namespace tovemarsh

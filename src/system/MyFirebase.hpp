// The analytics SDK service: starts the phone's analytics SDK through its
// extension once the opt-in chain has ended, and records the revenue of
// every paid ad impression as the SDK's standard ad-impression event.
#pragma once

#include <memory>
#include <string>

#include "runtime/extension.hpp"
#include "system/SystemBaseClass.hpp"

namespace tovemarsh {

class MyFirebase : public SystemBaseClass {
public:
    static constexpr const char* CLASS_NAME = "MyFirebase";
    static constexpr const char* EXTENSION_ID = "system.firebase";
    // The calls of the extension: the identifier, a point and these.
    static constexpr const char* CALL_VERSION = "version";
    static constexpr const char* CALL_IS_SUPPORTED = "isSupported";
    static constexpr const char* CALL_INITIALIZE_APP = "initializeApp";
    static constexpr const char* CALL_OPTIONS = "options";
    // Logs one event: its name and a JSON text of its parameters.
    static constexpr const char* CALL_LOG_EVENT = "logEvent";
    // The SDK's standard ad-impression event and its parameters.
    static constexpr const char* EVENT_AD_IMPRESSION = "ad_impression";
    static constexpr const char* PARAM_AD_PLATFORM = "ad_platform";
    static constexpr const char* PARAM_AD_SOURCE = "ad_source";
    static constexpr const char* PARAM_AD_FORMAT = "ad_format";
    static constexpr const char* PARAM_AD_UNIT_NAME = "ad_unit_name";
    static constexpr const char* PARAM_VALUE = "value";
    static constexpr const char* PARAM_CURRENCY = "currency";

    explicit MyFirebase(bool enableDebugLog = false);
    ~MyFirebase() override;

    // Starts the SDK once per run; a failure leaves it for the next call.
    void initialize();
    void logAdImpression(const std::string& adUnitId, const std::string& adFormat,
                         const std::string& adNetworkName, double revenue,
                         const std::string& adPlatform = "AppLovin", const std::string& currency = "USD");

    bool isInitialized() const { return isInitialized_; }

private:
    static std::string callName(const char* operation);

    std::unique_ptr<rt::ExtensionContext> ext_;
    bool isInitialized_ = false;
};

} // namespace tovemarsh

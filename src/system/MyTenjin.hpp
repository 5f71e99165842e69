// The attribution gate: starts the attribution SDK only when the maker's
// server has switched attribution on for the app and the opt-in chain has
// handed over the consent result, opts the player out when consent was not
// obtained, and connects then and, on Android, at every resume. On iOS it
// also counts launches for the SDK's postback conversion value.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "system/SystemBaseClass.hpp"

namespace tovemarsh {

class ApiHelper;

class MyTenjin : public SystemBaseClass {
public:
    static constexpr const char* CLASS_NAME = "MyTenjin";
    static constexpr const char* VERSION = "1.5.0.1";
    static constexpr const char* PATH = "/tenjin/get_tenjin_stat.php";
    static constexpr const char* KEY_CONVERSION_VALUE = "conversionValue";
    static constexpr int CONVERSION_VALUE_MAX = 63;
    static constexpr const char* TEST_EVENT = "__test_event";

    explicit MyTenjin(bool enableDebugLog = false);
    ~MyTenjin() override;

    void setOptInOut(bool optIn);
    void initialize();
    void onActivate() override;
    void updatePostbackConversionValue();
    void dispose() override;

    [[deprecated("use SysUtil::sendEvent")]] void sendEvent(const std::string& eventName);
    [[deprecated("use SysUtil::sendEvent")]] void sendEventWithValue(const std::string& eventName, int value);
    void sendTestEvent();

    bool isInitialized = false;
    bool isEnabled = false;
    bool isCompletedServerCheck = false;
    bool isOptInOutChecked = false;
    bool isOptIn = false;

    // The server's reply, compared exactly: "" and "0" keep attribution off.
    void apiSuccessHandler(const std::string& reply);

private:
    void startServerCheck();
    void connect();
    void send(const std::string& eventName, std::optional<int> value, const char* operation);

    std::unique_ptr<ApiHelper> apiHelper_;
    // The launch's conversion value, handed to the SDK once it is set up.
    std::optional<int> pendingConversionValue_;
};

} // namespace tovemarsh

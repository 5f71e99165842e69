// The parameters of a consent-information request, their builders, their
// JSON form (the argument of the native request), and the tables of the
// debug geography and of the iOS request errors.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ump {

struct DebugGeography {
    static constexpr const char* DEBUG_GEOGRAPHY_DISABLED = "disabled";
    static constexpr const char* DEBUG_GEOGRAPHY_EEA = "eea";
    static constexpr const char* DEBUG_GEOGRAPHY_NOT_EEA = "not_eea";
    static std::string convert(int value);
    // The number of a name; none for a name the table does not know.
    static std::optional<int> number(const std::string& name);
};

struct RequestErrorCode {
    static constexpr const char* INTERNAL = "internal";
    static constexpr const char* INVALID_APP_ID = "invalid_app_id";
    static constexpr const char* NETWORK = "network";
    static constexpr const char* MISCONFIGURATION = "misconfiguration";
    static std::string convert(int value);
};

struct ConsentDebugSettings {
    int debugGeography = -1; // -1: not set
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    std::optional<std::string> adMobAppId;
    std::shared_ptr<ConsentDebugSettings> consentDebugSettings;

    // {"tagForUnderAgeOfConsent":false} for the defaults; the other members
    // only when set.
    std::string toJson() const;
};

class ConsentDebugSettingsBuilder {
public:
    ConsentDebugSettingsBuilder& addTestDeviceHashedId(const std::string& id);
    // "disabled", "eea" or "not_eea"; any other name leaves the value as it was.
    ConsentDebugSettingsBuilder& setDebugGeography(const std::string& name);
    std::shared_ptr<ConsentDebugSettings> build() const { return settings_; }

private:
    std::shared_ptr<ConsentDebugSettings> settings_ = std::make_shared<ConsentDebugSettings>();
};

class ConsentRequestParametersBuilder {
public:
    ConsentRequestParametersBuilder& setAdMobAppId(const std::string& id);
    ConsentRequestParametersBuilder& setConsentDebugSettings(std::shared_ptr<ConsentDebugSettings> settings);
    ConsentRequestParametersBuilder& setTagForUnderAgeOfConsent(bool tag);
    // The same object at each call.
    std::shared_ptr<ConsentRequestParameters> build() const { return params_; }

private:
    std::shared_ptr<ConsentRequestParameters> params_ = std::make_shared<ConsentRequestParameters>();
};

} // namespace ump

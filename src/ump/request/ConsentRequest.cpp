/*
 * Gathers the parameters of a consent request, writes them as JSON, and turns native geography and
 * error numbers into texts. The builders write straight into the shared object that build() hands
 * out, so a setter called after build() still changes it. toJson() reads the debug settings
 * through their pointer, so it sees their state at the time of the call.
 */
#include "ump/request/ConsentRequest.hpp"

#include <map>
#include <nlohmann/json.hpp>

#include "ump/UMPLog.hpp"

namespace ump {

namespace {
std::string lookUp(const std::map<int, const char*>& table, int value, const char* tableName) {
    const auto it = table.find(value);
    if (it != table.end()) return it->second;
    UMPLog::w(std::string(tableName) + ".convert() @ Unsupported value => " + std::to_string(value));
    return std::to_string(value);
}
} // namespace

std::string DebugGeography::convert(int value) {
    static const std::map<int, const char*> table{
        {0, DEBUG_GEOGRAPHY_DISABLED}, {1, DEBUG_GEOGRAPHY_EEA}, {2, DEBUG_GEOGRAPHY_NOT_EEA}};
    return lookUp(table, value, "DebugGeography");
}

// Reverses convert() for the three names. The match is exact, so "EEA" gives none, and nothing is
// logged.
std::optional<int> DebugGeography::number(const std::string& name) {
    if (name == DEBUG_GEOGRAPHY_DISABLED) return 0;
    if (name == DEBUG_GEOGRAPHY_EEA) return 1;
    if (name == DEBUG_GEOGRAPHY_NOT_EEA) return 2;
    return std::nullopt;
}

std::string RequestErrorCode::convert(int value) {
    static const std::map<int, const char*> table{
        {1, INTERNAL}, {2, INVALID_APP_ID}, {3, NETWORK}, {4, MISCONFIGURATION}};
    return lookUp(table, value, "RequestErrorCode");
}

std::string ConsentRequestParameters::toJson() const {
    nlohmann::ordered_json j;
    j["tagForUnderAgeOfConsent"] = tagForUnderAgeOfConsent;
    if (adMobAppId) j["adMobAppId"] = *adMobAppId;
    if (consentDebugSettings) {
        // Made an object at once, because an untouched JSON value is null: settings with nothing
        // set give {} here.
        nlohmann::ordered_json d = nlohmann::ordered_json::object();
        if (!consentDebugSettings->testDeviceHashedIds.empty())
            d["testDeviceHashedIds"] = consentDebugSettings->testDeviceHashedIds;
        // Only -1 counts as unset; 0 ("disabled") is a real choice and is written.
        if (consentDebugSettings->debugGeography != -1)
            d["debugGeography"] = consentDebugSettings->debugGeography;
        j["consentDebugSettings"] = d;
    }
    return j.dump();
}

ConsentDebugSettingsBuilder& ConsentDebugSettingsBuilder::addTestDeviceHashedId(const std::string& id) {
    // Duplicates are kept, in the order added.
    settings_->testDeviceHashedIds.push_back(id);
    return *this;
}

ConsentDebugSettingsBuilder& ConsentDebugSettingsBuilder::setDebugGeography(const std::string& name) {
    if (auto n = DebugGeography::number(name)) settings_->debugGeography = *n;
    return *this;
}

ConsentRequestParametersBuilder& ConsentRequestParametersBuilder::setAdMobAppId(const std::string& id) {
    // An empty id still counts as set and is written as "".
    params_->adMobAppId = id;
    return *this;
}

ConsentRequestParametersBuilder&
ConsentRequestParametersBuilder::setConsentDebugSettings(std::shared_ptr<ConsentDebugSettings> settings) {
    // The settings stay shared with the caller; a null pointer leaves them out of the JSON.
    params_->consentDebugSettings = std::move(settings);
    return *this;
}

ConsentRequestParametersBuilder& ConsentRequestParametersBuilder::setTagForUnderAgeOfConsent(bool tag) {
    params_->tagForUnderAgeOfConsent = tag;
    return *this;
}

} // namespace ump

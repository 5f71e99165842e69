/*
 * Keeps one ConsentInformation in a function-local static, made on first use, and passes its
 * queries and requests on to UMP::service(). The object stores nothing itself, so each answer is
 * fetched from the service at the time of the call.
 */
#include "ump/consent/ConsentInformation.hpp"

#include <memory>

#include "ump/UMP.hpp"

namespace ump {

namespace {
std::unique_ptr<ConsentInformation>& slot() {
    static std::unique_ptr<ConsentInformation> info;
    return info;
}
} // namespace

ConsentInformation& ConsentInformation::getInstance() {
    if (!slot()) slot() = std::make_unique<ConsentInformation>();
    return *slot();
}

void ConsentInformation::dispose() {
    // Destroys the object, so references from getInstance() dangle; the next getInstance() makes a
    // new one.
    slot().reset();
}

std::string ConsentInformation::getConsentStatus() {
    return UMP::service()._getConsentStatus();
}
std::string ConsentInformation::getPrivacyOptionsRequirementStatus() {
    return UMP::service()._getPrivacyOptionsRequirementStatus();
}
void ConsentInformation::requestConsentInfoUpdate(const ConsentRequestParameters& params) {
    UMP::service()._requestConsentInfoUpdate(params.toJson());
}
void ConsentInformation::reset() {
    UMP::service()._reset();
}
bool ConsentInformation::canRequestAds() {
    return UMP::service()._canRequestAds();
}
bool ConsentInformation::isConsentFormAvailable() {
    return UMP::service()._isConsentFormAvailable();
}

} // namespace ump

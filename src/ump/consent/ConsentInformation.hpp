// The consent-information view: one instance, forwarding to the facade.
#pragma once

#include <string>

#include "ump/request/ConsentRequest.hpp"

namespace ump {

class ConsentInformation {
public:
    static ConsentInformation& getInstance();
    static void dispose();

    std::string getConsentStatus();
    std::string getPrivacyOptionsRequirementStatus();
    // Sends the parameters' JSON text; the answer comes as a status event.
    void requestConsentInfoUpdate(const ConsentRequestParameters& params);
    void reset();
    bool canRequestAds();
    bool isConsentFormAvailable();
};

} // namespace ump

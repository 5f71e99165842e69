// One status event of the mediation extension: its code, and the values that
// its status text carries. The native half and the desktop dummy both write
// the text as parts joined by commas, each a key, a colon and a value
// ("AdUnitID:abc, AdNetworkName:Net"); `parse` reads it into the nine fields.
#pragma once

#include <string>
#include <string_view>

namespace tovemarsh {

class MaxEvent {
public:
    static constexpr const char* DID_INITIALIZE_SDK = "didInitializeSdk";
    static constexpr const char* DID_LOAD = "didLoad";
    static constexpr const char* DID_FAIL_TO_LOAD = "didFailToLoad";
    static constexpr const char* DID_DISPLAY = "didDisplay";
    static constexpr const char* DID_CLICK = "didClick";
    static constexpr const char* DID_HIDE = "didHide";
    static constexpr const char* DID_FAIL_TO_DISPLAY = "didFailToDisplay";
    static constexpr const char* DID_REWARD_USER = "didRewardUser";
    static constexpr const char* DID_AD_EXPANDED = "didAdExpanded";
    static constexpr const char* DID_AD_COLLAPSED = "didAdCollapsed";
    static constexpr const char* DID_PAY_REVENUE = "didPayRevenue";

    // The keys of the status text, in the order in which each part is tested.
    static constexpr const char* KEY_AD_UNIT_ID = "AdUnitID:";
    static constexpr const char* KEY_AD_NETWORK_NAME = "AdNetworkName:";
    static constexpr const char* KEY_PLACEMENT = "Placement:";
    static constexpr const char* KEY_CREATIVE_ID = "CreativeId:";
    static constexpr const char* KEY_DSP_NAME = "DspName:";
    static constexpr const char* KEY_AD_FORMAT = "AdFormat:";
    static constexpr const char* KEY_REVENUE = "Revenue:";
    static constexpr const char* KEY_ERROR_CODE = "ErrorCode:";
    static constexpr const char* KEY_ERROR_MESSAGE = "ErrorMessage:";

    MaxEvent(std::string type, std::string adUnitID, std::string adNetworkName, std::string placement,
             std::string creativeId, std::string dspName, std::string adFormat, std::string revenue,
             std::string errorCode = "", std::string errorMessage = "");

    // The event of `code` with the values of a status text. Any text gives an
    // event: a part without a key is ignored, a missing key leaves its field "".
    static MaxEvent parse(std::string code, std::string_view statusText);

    const std::string& type() const { return type_; }
    const std::string& adUnitID() const { return adUnitID_; }
    const std::string& adNetworkName() const { return adNetworkName_; }
    const std::string& placement() const { return placement_; }
    const std::string& creativeId() const { return creativeId_; }
    const std::string& dspName() const { return dspName_; }
    const std::string& adFormat() const { return adFormat_; }
    // The revenue text read as a number: 0 for an empty or blank text,
    // not-a-number for a text that is not one.
    double revenue() const;
    const std::string& revenueText() const { return revenue_; }
    const std::string& errorCode() const { return errorCode_; }
    const std::string& errorMessage() const { return errorMessage_; }

private:
    std::string type_;
    std::string adUnitID_;
    std::string adNetworkName_;
    std::string placement_;
    std::string creativeId_;
    std::string dspName_;
    std::string adFormat_;
    std::string revenue_;
    std::string errorCode_;
    std::string errorMessage_;
};

} // namespace tovemarsh

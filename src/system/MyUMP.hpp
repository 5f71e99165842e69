// The app's consent service over the consent extension: asks for fresh
// consent information once at start-up (network errors are retried without
// end), answers whether consent is obtained or required and whether ads may
// be requested, and loads and shows the consent form on request. Each
// request is answered exactly once through its callback.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/events.hpp"
#include "system/SystemBaseClass.hpp"

namespace ump {
struct ConsentRequestParameters;
struct UMPEvent;
} // namespace ump

namespace tovemarsh {

class MyUMP : public SystemBaseClass {
public:
    static constexpr const char* CLASS_NAME = "MyUMP";
    // Retry delays: 2^min(MAX_RETRY_EXPONENT, count) x RETRY_UNIT_MS.
    static constexpr int MAX_RETRY_EXPONENT = 6;
    static constexpr double RETRY_UNIT_MS = 500;

    explicit MyUMP(bool enableDebugLog = false, std::shared_ptr<quillkit::IFLogger> logger = nullptr);
    ~MyUMP() override;

    static void setTestDeviceIds(std::optional<std::vector<std::string>> hashIds = std::nullopt);

    bool isConsentObtained();
    std::string consentStatus();
    bool isConsentRequired();
    bool isPrivacyOptionsRequired();
    bool canRequestAds();

    void requestConsentInfoUpdate(std::function<void(bool success)> callback);
    void showConsentForm(std::function<void()> callback);
    void loadAndShowConsentFormIfRequired(std::function<void()> callback);
    void resetConsentStatus();
    void dispose() override;

    int retryCount() const { return retryCount_; }
    // The delay before retry number `count` (from 1).
    static double retryDelayMs(int count);

private:
    void sendRequest();
    void onInfoSuccess();
    void onInfoFailure(const ump::UMPEvent& event);
    bool isRetriedError(const std::string& code) const;
    void onFormLoadSuccess(const ump::UMPEvent& event);
    void onFormLoadFailure(const ump::UMPEvent& event);
    void onFormDismissed(const ump::UMPEvent& event);
    void finishForm();
    void stateLines(const std::string& where);

    std::shared_ptr<ump::ConsentRequestParameters> requestParams_;
    int retryCount_ = 0;
    rt::Subscription retryTimer_;
    std::function<void(bool)> setupCompletionCallback_;
    std::function<void()> formDismissedCallback_;
    rt::Subscription infoSuccess_, infoFailure_;
    rt::Subscription loadSuccess_, loadFailure_, dismissed_;
};

} // namespace tovemarsh

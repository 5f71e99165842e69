// The app's face of the maker's ad-mediation extension: one instance that
// opens the extension's context on the phones, sends every operation as a
// named synchronous call ("jp.quillbrook.Max." and the operation) and turns
// the extension's status events into `MaxEvent`s for its listeners. Off iOS
// and Android it hands the same operations to the desktop dummy `MaxStub`,
// which answers with status events of the same form, mostly inside the call
// itself, so callers set their own state before they call.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "max/MaxAdViewPosition.hpp"
#include "max/MaxEvent.hpp"
#include "runtime/events.hpp"
#include "runtime/extension.hpp"

namespace rt {
class Stage;
}

namespace tovemarsh {

class MaxStub;

class Max {
public:
    static constexpr const char* EXTENSION_ID = "jp.quillbrook.Max";
    // Where the installed extension's descriptor lies, below the install
    // folder; its versionNumber element is the extension's version.
    static constexpr const char* EXTENSION_DESCRIPTOR = "extensions/jp.quillbrook.Max/extension.xml";
    static constexpr const char* LOG_NAME = "Max";

    using Listener = std::function<void(const MaxEvent&)>;

    // The one wrapper, built on first use. It stays alive while someone holds
    // it, even after `dispose` has dropped it as the class-wide instance.
    static std::shared_ptr<Max> service();
    // The platform has the extension or its dummy: iOS, Android or Windows.
    static bool isSupported();
    // The installed extension's version, "ERROR" when it cannot be read.
    static std::string extensionVersion();

    ~Max();
    Max(const Max&) = delete;
    Max& operator=(const Max&) = delete;

    // Opens the extension's context on the phones, or builds the dummy with
    // its rewarded-video delay and ad scale elsewhere. The first successful
    // setup wins. Throws std::runtime_error when the context cannot be opened.
    void setup(rt::Stage& stage, int stubRVDelaySec = 5, double stubAdScale = 2);
    void dispose();
    bool isUseStub() const { return isUseStub_; }
    // The dummy when it is in use (for tests and the drive tool).
    MaxStub* stub() const { return stub_.get(); }

    [[nodiscard]] rt::Subscription addEventListener(const std::string& type, Listener listener);

    void initializeSdk(bool enableVerboseLogging = false);
    bool isInitializedSdk();
    void setHasUserConsent(bool hasUserConsent);
    void setIsAgeRestrictedUser(bool isAgeRestrictedUser);
    void setDoNotSell(bool doNotSell);
    void setConsentFlowSettings(bool showFlow, const std::string& privacyPolicyUrl,
                                const std::string& termsOfServiceUrl = "");
    void setDebugUserGeographyGDPR();
    bool isMuted();
    void setMute(bool enable);
    void showMediationDebugger();
    void setCreativeDebuggerEnabled(bool enable);

    void initInterstitialAd(const std::string& adUnitID);
    bool isReadyInterstitialAd();
    void loadInterstitialAd();
    bool showInterstitialAd();

    void initRewardedAd(const std::string& adUnitID);
    bool isReadyRewardedAd();
    void loadRewardedAd();
    bool showRewardedAd();

    void createBanner(const std::string& adUnitId, const MaxAdViewPosition& bannerPosition);
    void showBanner(const std::string& adUnitId);
    void hideBanner(const std::string& adUnitId);
    void destroyBanner(const std::string& adUnitId);

    void createMRec(const std::string& adUnitId);
    void updateMRecPosition(const std::string& adUnitId, double pctWidth, std::int32_t centerX,
                            std::int32_t centerY);
    void showMRec(const std::string& adUnitId);
    void hideMRec(const std::string& adUnitId);
    void destroyMRec(const std::string& adUnitId);

    // Turns one status event into a `MaxEvent` and dispatches it; an event
    // without a code is dropped.
    void onStatus(const rt::ExtStatus& status);

private:
    Max();
    // Sends "jp.quillbrook.Max." + op with the arguments, when a context is open.
    rt::ExtValue call(const char* op, const rt::ExtArgs& args = {});
    bool callBool(const char* op, const rt::ExtArgs& args = {});
    void dispatch(const MaxEvent& event);
    void log(const std::string& text) const;

    struct Entry {
        std::uint64_t id;
        std::string type;
        std::shared_ptr<Listener> fn;
    };

    std::unique_ptr<rt::ExtensionContext> context_;
    std::unique_ptr<MaxStub> stub_;
    bool isUseStub_ = false;
    std::vector<Entry> listeners_;
    std::uint64_t nextId_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tovemarsh

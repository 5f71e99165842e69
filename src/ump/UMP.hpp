// The facade of the maker's consent extension ("jp.quillbrook.UMP"). On iOS
// and Android it makes the named native calls and turns the status events
// into typed consent events; elsewhere the desktop stub answers in its place.
// One instance, built at the first use of `service`.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/events.hpp"
#include "runtime/extension.hpp"
#include "ump/UMPEvents.hpp"

namespace ump {

class ConsentInformation;
class UMPStub;

class UMP {
public:
    static constexpr const char* EXTENSION_ID = "jp.quillbrook.UMP";
    static constexpr const char* CLASS_NAME = "UMP";
    static constexpr const char* CONTEXT_IS_NULL = "Context is null.";

    using Listener = std::function<void(const UMPEvent&)>;

    static UMP& service();
    // The extension's version, "ERROR" when it cannot be read.
    static std::string VERSION();
    static bool isSupported();
    // Drops the stub, the context, the consent-information view and the
    // facade; the next `service` builds a new one.
    static void dispose();

    UMP();
    ~UMP();
    UMP(const UMP&) = delete;
    UMP& operator=(const UMP&) = delete;

    void setup();
    ConsentInformation& getConsentInformation();

    [[nodiscard]] rt::Subscription on(const std::string& type, Listener listener);

    std::string getDebugGeography();
    bool isTestDevice();
    void _show();
    bool _canRequestAds();
    std::string _getConsentStatus();
    std::string _getPrivacyOptionsRequirementStatus();
    bool _isConsentFormAvailable();
    void _requestConsentInfoUpdate(const std::string& paramJson);
    void _reset();
    void loadAndShowConsentFormIfRequired();
    void loadConsentForm();
    void showPrivacyOptionsForm();

    bool isUseStub = false;
    bool hasContext() const { return static_cast<bool>(context_); }

private:
    rt::ExtValue callNative(const std::string& operation, const rt::ExtArgs& args = {});
    void onStatusEventHandler(const rt::ExtStatus& status);
    void dispatch(const UMPEvent& event);
    void release();

    struct Entry {
        std::uint64_t id;
        std::string type;
        std::shared_ptr<Listener> fn;
    };
    std::vector<Entry> listeners_;
    std::uint64_t nextId_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::unique_ptr<rt::ExtensionContext> context_;
    std::unique_ptr<UMPStub> stub_;
};

} // namespace ump

// The maker's wrapper of its attribution extension ("jp.quillbrook.Tenjin"):
// one named native call per operation, all dropped while there is no native
// context (before `setup`, and on every platform but iOS and Android). It
// has no desktop stub and listens to no status events.
#pragma once

#include <memory>
#include <string>

#include "runtime/extension.hpp"

namespace tenjin {

struct TenjinAppStoreType {
    static constexpr const char* UNSPECIFIED = "unspecified";
    static constexpr const char* GOOGLEPLAY = "googleplay";
    static constexpr const char* AMAZON = "amazon";
    static constexpr const char* OTHER = "other";
};

class TenjinExtension {
public:
    static constexpr const char* EXTENSION_ID = "jp.quillbrook.Tenjin";
    static constexpr const char* CLASS_NAME = "TenjinExtension";

    // Built at the first use; building it opens no context.
    static TenjinExtension& service();
    static bool isSupported();
    // The extension's version, "ERROR" when it cannot be read.
    static std::string extensionVersion();

    TenjinExtension();
    TenjinExtension(const TenjinExtension&) = delete;
    TenjinExtension& operator=(const TenjinExtension&) = delete;

    void setup(const std::string& apiKey);
    void dispose();
    bool hasContext() const { return static_cast<bool>(context_); }

    void setAppStoreType(const std::string& storeType);
    void debugLogs();
    void optIn();
    void optOut();
    bool optInOutUsingCMP();
    void connect();
    void transaction(const std::string& productId, const std::string& currencyCode, int quantity,
                     double unitPrice);
    void eventWithName(const std::string& name);
    void eventWithNameAndValue(const std::string& name, int value);
    void updatePostbackConversionValue(int value, const std::string& coarseValue = "medium",
                                       bool lockWindow = false);

private:
    static void log(const std::string& text);
    rt::ExtValue call(const std::string& name, const rt::ExtArgs& args = {});

    std::unique_ptr<rt::ExtensionContext> context_;
};

} // namespace tenjin

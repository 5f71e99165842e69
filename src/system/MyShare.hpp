// The share service: opens the system's share sheet through the share
// extension with a text, an optional picture and an optional link, and holds
// the app in its own pause for as long as the sheet is open.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display.hpp"
#include "runtime/extension.hpp"
#include "system/SystemBaseClass.hpp"

namespace tovemarsh {

class MyShare : public SystemBaseClass {
public:
    static constexpr const char* CLASS_NAME = "MyShare";
    static constexpr const char* VERSION = "1.0.2";
    static constexpr const char* EXTENSION_ID = "system.share";
    // The calls of the extension: the identifier, a point and these.
    static constexpr const char* CALL_VERSION = "version";
    static constexpr const char* CALL_INIT = "init";
    static constexpr const char* CALL_IS_SUPPORTED = "isSupported";
    // Opens the sheet with the text, the picture's PNG file (or nothing) and
    // the link (or nothing); answers true when the sheet opened, else the
    // error's message.
    static constexpr const char* CALL_SHARE = "share";
    // The sheet's events; "closed" follows every outcome.
    static constexpr const char* EVENT_COMPLETED = "completed";
    static constexpr const char* EVENT_CANCELLED = "cancelled";
    static constexpr const char* EVENT_FAILED = "failed";
    static constexpr const char* EVENT_CLOSED = "closed";
    // The picture is handed over as a file in the storage folder.
    static constexpr const char* IMAGE_FILE = "share_image.png";

    explicit MyShare(bool enableDebugLog = false);
    ~MyShare() override;

    void shareStrImage(const std::string& msg, std::shared_ptr<rt::BitmapData> img = nullptr,
                       std::optional<std::string> url = std::nullopt);

    bool isSupported() const { return isSupportedPlatform; }
    // Whether the sheet is open (the app in this service's own pause).
    bool isSheetOpen() const { return sheetOpen_; }

private:
    static std::string callName(const char* operation);
    void onStatus(const rt::ExtStatus& status);
    std::optional<std::filesystem::path> writeImage(const rt::BitmapData& img) const;
    void endPause();

    std::unique_ptr<rt::ExtensionContext> ext_;
    bool sheetOpen_ = false;
};

} // namespace tovemarsh

// The platform the game runs on (iOS, Android, Windows or other), and on iOS
// whether it is an iPad, the OS version and the Apple model with its notch
// and Dynamic Island. Everything is worked out from two texts the runtime
// reports about the system (the OS text, which on Apple devices holds the
// machine identifier, and the manufacturer text), read once at the first
// question, and kept for the run.
#pragma once

#include <optional>
#include <string>

namespace quillkit {

class Device {
public:
    static constexpr const char* VERSION = "0.6.0";

    static constexpr const char* IOS = "ios";
    static constexpr const char* ANDROID = "android";
    static constexpr const char* WINDOWS = "windows";
    static constexpr const char* OTHER = "other";

    static std::string osName();
    static bool isIos();
    static bool isAndroid();
    static bool isWindows();
    static bool isIpad();
    // The OS version, "-1" off iOS and Windows; none when the OS text is too
    // short to hold it (asked again at the next call).
    static std::optional<std::string> osVersion();
    // The model id of IosHardware on iOS ("unknown" for an identifier not in
    // the table); none on other platforms.
    static std::optional<std::string> hardware();
    static bool hasNotch();
    static bool hasDynamicIsland();

    // Writes a framed report of every answer and both texts to the log.
    static void INFO();

    // The texts the answers come from. Read from the current player's device
    // facts unless given here; giving them forgets every answer, so that a
    // test or a tool can pose as another device.
    static void setPlatformTexts(std::string os, std::string manufacturer);
    static const std::string& osText();
    static const std::string& manufacturerText();
};

} // namespace quillkit

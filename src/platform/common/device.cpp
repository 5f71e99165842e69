/*
 * Makes up a device description from a profile and a screen size, and reads both of these from
 * text. The parsers return nothing for text they do not accept, and defaultScreen gives a size for
 * a profile alone. In makeDevice the iOS model follows from the screen through a table of Apple
 * devices, Android has one fixed model, and the desktop ignores the screen it is given.
 */
#include "platform/common/device.hpp"

#include <algorithm>
#include <array>
#include <charconv>

namespace platform {
namespace {

struct ProfileName {
    Profile profile;
    std::string_view name;
};
// Searched in both directions, by parseProfile for the name and by profileName for the profile, so
// the two agree.
constexpr std::array kProfileNames{ProfileName{Profile::Desktop, "desktop"}, ProfileName{Profile::Ios, "ios"},
                                   ProfileName{Profile::Android, "android"}};

constexpr int kMaxScreenSide = 16384;

// Apple devices by portrait screen pixels: a chosen screen gets the model that
// has it, so that the model questions (notch, Dynamic Island) match the screen.
struct AppleModel {
    int width, height;
    std::string_view identifier;
    double dpi;
};
constexpr std::array kAppleModels{
    AppleModel{1179, 2556, "iPhone15,2", 460}, AppleModel{1290, 2796, "iPhone15,3", 460},
    AppleModel{1170, 2532, "iPhone14,5", 460}, AppleModel{1284, 2778, "iPhone14,3", 458},
    AppleModel{1080, 2340, "iPhone14,4", 476}, AppleModel{1125, 2436, "iPhone12,3", 458},
    AppleModel{1242, 2688, "iPhone12,5", 458}, AppleModel{828, 1792, "iPhone12,1", 326},
    AppleModel{750, 1334, "iPhone14,6", 326},  AppleModel{1080, 1920, "iPhone10,2", 401},
    AppleModel{640, 1136, "iPhone8,4", 326},   AppleModel{1536, 2048, "iPad7,5", 264},
    AppleModel{1620, 2160, "iPad12,1", 264},   AppleModel{1640, 2360, "iPad13,18", 264},
    AppleModel{1668, 2388, "iPad13,4", 264},   AppleModel{2048, 2732, "iPad13,8", 264},
    AppleModel{1488, 2266, "iPad14,1", 326},
};
// For a screen no model has: a recent phone, or a recent tablet for the
// squarer screens that only tablets have.
constexpr AppleModel kFallbackPhone{0, 0, "iPhone14,5", 460};
constexpr AppleModel kFallbackTablet{0, 0, "iPad13,18", 264};
// Long side divided by short side; an unlisted screen below this counts as a tablet.
constexpr double kTabletMaxAspect = 1.6;

constexpr std::string_view kIosVersion = "17.2";
constexpr std::string_view kAndroidVersion = "14";
constexpr std::string_view kAndroidModel = "Pixel 7";
constexpr double kAndroidDpi = 420;
constexpr double kDesktopDpi = 96;

constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 1120;

// Sorts the sides first, so that a landscape 2556x1179 finds the same model as 1179x2556.
AppleModel appleModelFor(ScreenSize screen) {
    int w = std::min(screen.width, screen.height);
    int h = std::max(screen.width, screen.height);
    for (const auto& m : kAppleModels)
        if (m.width == w && m.height == h) return m;
    // The cast keeps the fraction that integer division would drop. An unlisted 1600x2200 has
    // 1.375 and becomes the tablet; 1200x1920 has exactly 1.6 and becomes the phone.
    return static_cast<double>(h) / w < kTabletMaxAspect ? kFallbackTablet : kFallbackPhone;
}

std::optional<int> parseSide(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so the end is compared to refuse
    // "640px". Empty text fails with an error code, and "-5" parses but falls to the range check.
    if (ec != std::errc{} || end != text.data() + text.size() || value < 1 || value > kMaxScreenSide)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<Profile> parseProfile(std::string_view name) {
    for (const auto& p : kProfileNames)
        if (p.name == name) return p.profile;
    return std::nullopt;
}

std::string_view profileName(Profile profile) {
    for (const auto& p : kProfileNames)
        if (p.profile == profile) return p.name;
    // Reached only by a value outside the table.
    return "desktop";
}

std::optional<ScreenSize> parseScreenSize(std::string_view text) {
    // Splits at the first x; in "640x1120x2" the second part is "1120x2", which parseSide refuses.
    auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto w = parseSide(text.substr(0, x));
    auto h = parseSide(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return ScreenSize{*w, *h};
}

ScreenSize defaultScreen(Profile profile) {
    switch (profile) {
    case Profile::Ios:
        return {1179, 2556};
    case Profile::Android:
        return {1080, 2400};
    case Profile::Desktop:
        break;
    }
    return {kDesignWidth, kDesignHeight};
}

rt::DeviceInfo makeDevice(Profile profile, ScreenSize screen) {
    rt::DeviceInfo d;
    d.language = "ja";
    switch (profile) {
    case Profile::Desktop:
        d.os = "Windows 10";
        d.manufacturer = "Windows";
        d.model = "";
        d.screenWidthPx = kDesignWidth;
        d.screenHeightPx = kDesignHeight;
        d.dpi = kDesktopDpi;
        // Leaves before the shared lines at the end, which would replace the design size with the
        // screen passed in.
        return d;
    case Profile::Ios: {
        AppleModel m = appleModelFor(screen);
        bool ipad = m.identifier.starts_with("iPad");
        // A 1179x2556 screen gives "iPhone OS 17.2 iPhone15,2".
        d.os = (ipad ? "iPadOS " : "iPhone OS ") + std::string(kIosVersion) + " " + std::string(m.identifier);
        d.manufacturer = "iOS";
        d.model = m.identifier;
        d.dpi = m.dpi;
        break;
    }
    case Profile::Android:
        d.os = "Android " + std::string(kAndroidVersion);
        d.manufacturer = "Android";
        d.model = kAndroidModel;
        d.dpi = kAndroidDpi;
        break;
    }
    // The sides stay as given: only the model lookup sorts them, so a landscape screen is reported
    // as landscape.
    d.screenWidthPx = screen.width;
    d.screenHeightPx = screen.height;
    return d;
}

} // namespace platform

// The device the game believes it runs on. Desktops of every kind report the
// platform texts of the development desktop and an unscaled stage of the
// design size, so that the game takes its desktop paths (dummy ads and
// consent) wherever it is built; the headless platform can also pose as an
// iOS or Android phone with a chosen screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/ports.hpp"

namespace platform {

enum class Profile { Desktop, Ios, Android };

std::optional<Profile> parseProfile(std::string_view name);
std::string_view profileName(Profile profile);

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// "WxH" with both sides from 1 to 16384 pixels.
std::optional<ScreenSize> parseScreenSize(std::string_view text);

// The screen a profile has when none is chosen.
ScreenSize defaultScreen(Profile profile);

// The platform texts, model and screen of a profile. On the desktop the
// reported screen is the design size whatever the window's size; on a phone
// it is the screen's pixels.
rt::DeviceInfo makeDevice(Profile profile, ScreenSize screen);

} // namespace platform

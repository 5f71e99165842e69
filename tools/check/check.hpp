// The content check: reads the built asset folder, the two text tables, the
// stage scripts (for their lines and off-stage speakers) and the game's own
// stage part rows, plays each question part's set-up in the running game at
// the four screen sizes, and reports every fault of a landed stage as one
// finding with its file and line. A stage has landed once its folder holds a
// drawing; the others are pending and fail nothing.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/common/device.hpp"

namespace check {

struct Finding {
    std::string file;
    int line = 0;
    std::string message;
    std::string text() const; // "file:line: message"
};

// Tap targets: the smallest a finger hits, and the banner's strip at the
// foot of the design area (moved down with the screen's bottom edge).
inline constexpr double kMinTargetSize = 88;
inline constexpr double kBannerTop = 1020;
inline constexpr double kBannerBottom = 1120;

// The screens that every stage is drawn for, in pixels.
const std::vector<platform::ScreenSize>& screenSizes();

struct Options {
    // The folder that holds the built assets/ and textfile/.
    std::filesystem::path installDir;
    // The stage folders (assets/stages of the sources).
    std::filesystem::path stagesDir;
    std::vector<platform::ScreenSize> screens = screenSizes();
};

struct Report {
    std::vector<Finding> findings;
    std::vector<std::string> checked; // "1 OPENING", ...
    std::vector<std::string> pending;
    // A reason the check could not run at all.
    std::string error;
};

// The rule of a landed stage: its folder holds at least one drawing (*.svg).
bool landed(const std::filesystem::path& stageFolder);

Report run(const Options& options);

} // namespace check

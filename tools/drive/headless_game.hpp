// The whole game on the headless platform, for the tools that look at it as
// it runs (the content check, the play-through and the gallery): a fresh
// save, an install folder that holds the built assets and text tables, the
// application started, and the game's own objects at hand.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/headless/headless.hpp"

namespace tovemarsh {
class GameScene;
class Main;
} // namespace tovemarsh

namespace drive {

class HeadlessGame {
public:
    struct Setup {
        // The folder that holds assets/ and textfile/.
        std::filesystem::path installDir;
        // A phone's screen in pixels; none: the desktop profile at 640 x 1120.
        std::optional<platform::ScreenSize> screen;
        std::uint64_t seed = 1;
    };

    explicit HeadlessGame(const Setup& setup);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Whether the assets loaded and the game runs.
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    platform::HeadlessPlatform& platform() { return *platform_; }
    tovemarsh::Main& main();
    // The game scene when it is the scene started last, else null.
    tovemarsh::GameScene* game();

    void frames(int n);
    // Runs frames until `done` holds or `limit` frames have passed.
    bool until(const std::function<bool()>& done, int limit);

    // Goes straight to a stage part (1-3, 4 the end, 5 the after part) and
    // waits until its part is set up; false when it is not within `limit`.
    bool gotoPart(int stage, int part, int limit = 600);

private:
    std::filesystem::path root_;
    std::unique_ptr<platform::HeadlessPlatform> platform_;
    bool ok_ = false;
    std::string error_;
};

} // namespace drive

// What both platforms share: the player, the symbol library and the
// application built over a set of ports, taken down in reverse order, and
// the presenter that draws them into a picture. The application comes from a
// factory so that tests can host their own.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app.hpp"
#include "platform/common/presenter.hpp"
#include "runtime/library.hpp"
#include "runtime/player.hpp"

namespace platform {

class LiteWebViews;

using AppFactory = std::function<std::unique_ptr<tovemarsh::Application>(rt::Player&, rt::Library&)>;

// The design area and the stage's nominal frame rate.
constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 1120;
constexpr double kNominalFps = 24;

class Host {
public:
    // `ports.decoders` must be set. The player's screen is the device's
    // (`ports.device`); `widthPx` x `heightPx` is the picture's size.
    Host(rt::Ports ports, int widthPx, int heightPx);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Reads the asset index; false (logged) when it is missing or damaged.
    bool loadAssets();
    // Builds the application; a second call is a restart.
    void startApplication(const AppFactory& factory);
    void stopApplication();

    // A new picture size: the bitmaps' density follows; the game's screen
    // stays as it is.
    void resize(int widthPx, int heightPx);
    int widthPx() const { return presenter_->pictureWidth(); }
    int heightPx() const { return presenter_->pictureHeight(); }

    rt::Player& player() { return *player_; }
    Presenter& presenter() { return *presenter_; }
    rt::Library& library() { return *library_; }
    tovemarsh::Application* application() { return app_.get(); }
    // The web views laid over the picture; null when the ports came with
    // web views of their own or without a network.
    LiteWebViews* webViews() { return webViews_.get(); }

private:
    // Picture pixels per design unit.
    double density() const;

    std::unique_ptr<LiteWebViews> webViews_;
    std::unique_ptr<rt::Player> player_;
    std::unique_ptr<Presenter> presenter_;
    std::unique_ptr<rt::Library> library_;
    std::unique_ptr<tovemarsh::Application> app_;
};

// Whether a URL may go to the system browser: a web page, never a local
// file or another scheme.
bool isWebUrl(const std::string& url);

} // namespace platform

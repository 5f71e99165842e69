#include "platform/common/host.hpp"

#include <algorithm>
#include <cctype>

#include "platform/webview/lite_webview.hpp"

namespace platform {

Host::Host(rt::Ports ports, int widthPx, int heightPx) {
    std::filesystem::path assets = ports.installDir / "assets";
    rt::Decoders& decoders = *ports.decoders;
    const int screenW = ports.device.screenWidthPx, screenH = ports.device.screenHeightPx;
    if (!ports.webViews && ports.http) {
        // A page pixel is as large as a unit of the design area on screen.
        const double ratio = std::min(static_cast<double>(screenW) / kDesignWidth,
                                      static_cast<double>(screenH) / kDesignHeight);
        webViews_ = std::make_unique<LiteWebViews>(ports.http, ports.fonts, ratio);
        ports.webViews = webViews_.get();
    }
    player_ = std::make_unique<rt::Player>(std::move(ports), kDesignWidth, kDesignHeight, kNominalFps);
    player_->setScreen(screenW, screenH);
    presenter_ = std::make_unique<Presenter>(screenW, screenH, widthPx, heightPx);
    library_ = std::make_unique<rt::Library>(decoders, assets, density());
    if (webViews_) {
        LiteWebViews* views = webViews_.get();
        presenter_->setOverlay(
            [views](rt::Canvas& c, double scale, double x, double y) { views->composite(c, scale, x, y); },
            [views] { return views->revision(); });
    }
}

double Host::density() const {
    return player_->screenScale() * presenter_->fit();
}

Host::~Host() {
    // The application's objects hold the library's symbols and the player's
    // timers: they go first.
    stopApplication();
}

bool Host::loadAssets() {
    return library_->load();
}

void Host::startApplication(const AppFactory& factory) {
    stopApplication();
    app_ = factory(*player_, *library_);
}

void Host::stopApplication() {
    app_.reset();
}

void Host::resize(int widthPx, int heightPx) {
    if (widthPx == presenter_->pictureWidth() && heightPx == presenter_->pictureHeight()) return;
    presenter_->setPicture(widthPx, heightPx);
    library_->setDensity(density());
}

bool isWebUrl(const std::string& url) {
    std::string lower(url.size(), ' ');
    std::transform(url.begin(), url.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::size_t hostStart = 0;
    if (lower.starts_with("https://"))
        hostStart = 8;
    else if (lower.starts_with("http://"))
        hostStart = 7;
    else
        return false;
    if (url.size() == hostStart || url[hostStart] == '/') return false; // no host
    // Blanks and control characters have no place in a URL, and would let a
    // text be read as more than one argument by a browser launcher.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

} // namespace platform

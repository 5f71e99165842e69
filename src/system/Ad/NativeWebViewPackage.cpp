/*
 * Wraps one view of a web-view port and converts the stage rectangles it is given into device
 * pixels. The constructors fetch the port, create the view and settle the Android flag, which then
 * steers both visibility and the placement formula. Each placement reads the metrics afresh,
 * unless fixed ones were given at construction. Every call that needs the view tests view_ first,
 * so a missing port, a refused view and a disposed wrapper all behave alike.
 */
#include "system/Ad/NativeWebViewPackage.hpp"

#include <algorithm>
#include <cmath>

#include "Main.hpp"
#include "runtime/player.hpp"
#include "runtime/webview.hpp"
#include "system/MainShori.hpp"

namespace tovemarsh {

namespace {

rt::WebViewPort* gamePort() {
    Main* main = Main::getInstance();
    return main ? main->player().ports().webViews : nullptr;
}

bool manufacturerIsAndroid() {
    Main* main = Main::getInstance();
    return main && main->player().ports().device.manufacturer.find("Android") != std::string::npos;
}

} // namespace

NativeWebViewPackage::NativeWebViewPackage()
    : port_(gamePort())
    , android_(manufacturerIsAndroid()) {
    if (port_) view_ = port_->create(kCreateRect);
    // On Android a new view stays invisible until the first placement with y at or above 0.
    if (view_ && android_) view_->setVisible(false);
}

NativeWebViewPackage::NativeWebViewPackage(rt::WebViewPort* port, const Metrics& metrics)
    : port_(port)
    , fixedMetrics_(true)
    , fixed_(metrics)
    , android_(metrics.android) {
    if (port_) view_ = port_->create(kCreateRect);
    if (view_ && android_) view_->setVisible(false);
}

NativeWebViewPackage::~NativeWebViewPackage() {
    // Handlers go before view_ is released. The port is not shut down here; only dispose() does
    // that.
    listeners_.clear();
}

NativeWebViewPackage::Metrics NativeWebViewPackage::currentMetrics() {
    Metrics m;
    Main* main = Main::getInstance();
    if (!main) return m;
    const rt::DeviceInfo& device = main->player().ports().device;
    m.screenX = device.screenWidthPx;
    m.screenY = device.screenHeightPx;
    m.dpi = device.dpi;
    m.stageW = Main::stageWidth;
    m.stageH = Main::stageHeight;
    m.displayW = main->displayWidth;
    m.displayH = main->displayHeight;
    m.stagePxW = MainShori::STAGE_WIDTH;
    m.stagePxH = MainShori::STAGE_HEIGHT;
    m.android = device.manufacturer.find("Android") != std::string::npos;
    return m;
}

NativeWebViewPackage::Metrics NativeWebViewPackage::metrics() const {
    if (fixedMetrics_) return fixed_;
    Metrics m = currentMetrics();
    // The flag found at construction wins over a fresh reading, so placement and visibility follow
    // the same platform for the wrapper's whole life.
    m.android = android_;
    return m;
}

rt::Rect NativeWebViewPackage::convertViewPort(const rt::Rect& r, const Metrics& m) {
    // Landscape holds only when the display is wider or narrower than the stage and exactly as
    // high; every other case scales by width.
    const bool portrait = m.displayW == m.stageW || m.displayH != m.stageH;
    const double k = portrait ? m.screenX / m.displayW : m.screenY / m.displayH;
    rt::Rect out{0, 0, r.width * k, r.height * k};
    if (m.android) {
        if (portrait) {
            out.x = r.x * k;
            // screenY cancels out, leaving (stagePxH - k * stageH) / 2 + r.y * k when displayW
            // equals stageW. A 1080 x 2340 screen with a 640 x 1120 stage gives k = 1.6875 and an
            // offset of (1120 - 1890) / 2 = -385.
            out.y =
                (m.screenY - (m.screenX / m.stageW) * m.stageH) / 2 + r.y * k - (m.screenY - m.stagePxH) / 2;
        } else {
            out.y = r.y * k;
            out.x =
                (m.screenX - (m.screenY / m.stageH) * m.stageW) / 2 + r.x * k - (m.screenX - m.stagePxW) / 2;
        }
        return out;
    }
    out.x = r.x * k;
    out.y = r.y * k + (m.screenY - m.displayH * k) / 2;
    // Whole pixels, halves upward.
    auto round = [](double v) { return std::floor(v + 0.5); };
    if (portrait) {
        // Half the display's extra height, in pixels: for a display height of 1386.67, a stage
        // height of 1120 and k = 1.6875 this is 225. Only this offset is rounded; the scaled
        // position and size may stay fractional.
        double e = (m.displayH - m.stageH) / 2 * k;
        if (m.screenY / m.screenX > 2 && m.dpi < 400) e += k;
        out.y += round(e);
    } else {
        out.x += round((m.displayW - m.stageW) / 2 * k);
    }
    return out;
}

void NativeWebViewPackage::setViewPort(const rt::Rect& stageRect) {
    if (!view_) return;
    // Only y decides parking; a negative x with y at or above 0 is still converted and shown.
    if (stageRect.y < 0) {
        if (android_) view_->setVisible(false);
        view_->setViewPort(stageRect);
        return;
    }
    if (android_) view_->setVisible(true);
    view_->setViewPort(convertViewPort(stageRect, metrics()));
}

void NativeWebViewPackage::loadURL(const std::string& url) {
    if (view_) view_->loadURL(url);
}

void NativeWebViewPackage::stop() {
    if (view_) view_->stop();
}

std::string NativeWebViewPackage::title() const {
    return view_ ? view_->title() : std::string{};
}

std::string NativeWebViewPackage::location() const {
    return view_ ? view_->location() : std::string{};
}

NativeWebViewPackage::ListenerId NativeWebViewPackage::addEventListener(rt::EventType type,
                                                                        rt::Listener handler) {
    const ListenerId id = nextId_++;
    static constexpr rt::EventType kMapped[] = {rt::EventType::Complete, rt::EventType::LocationChange,
                                                rt::EventType::LocationChanging, rt::EventType::IoError};
    const bool mapped = std::find(std::begin(kMapped), std::end(kMapped), type) != std::end(kMapped);
    Registered entry{id, type, {}};
    // For another type, or without a view, the handler is dropped, but the caller still gets an id
    // that can be removed later.
    if (view_ && mapped) entry.subscription = view_->on(type, std::move(handler));
    listeners_.push_back(std::move(entry));
    return id;
}

void NativeWebViewPackage::removeEventListener(rt::EventType type, ListenerId id) {
    // Both id and type must match. Erasing the entry with its subscription is the only step taken
    // to end it, and an unknown pair changes nothing.
    std::erase_if(listeners_, [&](const Registered& r) { return r.id == id && r.type == type; });
}

void NativeWebViewPackage::dispose() {
    // Handlers are dropped first, so that hiding and disposing the view cannot reach them. A
    // second call ends at the test below, because view_ is empty by then.
    listeners_.clear();
    if (!view_) return;
    view_->setVisible(false);
    view_->dispose();
    view_.reset();
    // Asked only after this view has been disposed and released, so that the count concerns the
    // other views.
    if (port_ && port_->liveViews() == 0) port_->shutdown();
}

} // namespace tovemarsh

// The app's face of the web-view port: one web view floating above the
// game's whole display, for the loaders of the maker's own ads (one wrapper
// each). Callers place it in stage units (the 640 x 1120 scene extended by
// the display's extra width or height); the view itself is placed in device
// pixels. A rectangle with a negative y parks the view off screen, given
// unconverted; on Android a parked view is also made invisible. Loading,
// stopping, title, location and the page events pass through to the view.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/events.hpp"
#include "runtime/geom.hpp"

namespace rt {
class WebView;
class WebViewPort;
struct DeviceInfo;
} // namespace rt

namespace tovemarsh {

class NativeWebViewPackage {
public:
    // Where a new view is created, in pixels, before its first placement.
    static constexpr rt::Rect kCreateRect{-2000, -2000, 600, 500};

    // What the conversion reads of the device and the display.
    struct Metrics {
        double screenX = 640, screenY = 1120, dpi = 72; // pixels and dots per inch now
        double stageW = 640, stageH = 1120;             // Ws, Hs
        double displayW = 640, displayH = 1120;         // Wd, Hd
        double stagePxW = 640, stagePxH = 1120;         // SW, SH: the stage in pixels at start-up
        bool android = false;
    };

    using ListenerId = std::uint64_t;

    // Creates the view through the game's web-view port. Without a port (or
    // when it refuses) the wrapper holds no view and its calls do nothing.
    NativeWebViewPackage();
    // For tests: a port and fixed metrics.
    NativeWebViewPackage(rt::WebViewPort* port, const Metrics& metrics);
    ~NativeWebViewPackage();
    NativeWebViewPackage(const NativeWebViewPackage&) = delete;
    NativeWebViewPackage& operator=(const NativeWebViewPackage&) = delete;

    void setType(const std::string& kind) { type_ = kind; }
    const std::string& type() const { return type_; }

    // Places (y >= 0, converted) or parks (y < 0, unconverted) the view.
    void setViewPort(const rt::Rect& stageRect);
    // Starts loading; a refused URL reaches the caller as a thrown error.
    void loadURL(const std::string& url);
    void stop();
    std::string title() const;
    std::string location() const;

    // Registers a handler for Complete, LocationChange, LocationChanging or
    // IoError; any other type is registered under no event and never runs.
    ListenerId addEventListener(rt::EventType type, rt::Listener handler);
    void removeEventListener(rt::EventType type, ListenerId id);

    // Hides and releases the view. The port's service is shut down only
    // when no other view of it is left, so that the other ad keeps working.
    void dispose();

    // The conversion of a rectangle in stage units into pixels.
    static rt::Rect convertViewPort(const rt::Rect& r, const Metrics& m);
    // The metrics of the running game at this moment.
    static Metrics currentMetrics();

    rt::WebView* view() const { return view_.get(); }
    bool isAndroid() const { return metrics().android; }

private:
    Metrics metrics() const;

    rt::WebViewPort* port_ = nullptr;
    std::shared_ptr<rt::WebView> view_;
    std::string type_;
    bool fixedMetrics_ = false;
    Metrics fixed_;
    bool android_ = false;
    struct Registered {
        ListenerId id;
        rt::EventType type;
        rt::Subscription subscription;
    };
    std::vector<Registered> listeners_;
    ListenerId nextId_ = 1;
};

} // namespace tovemarsh

// The web-view port: native views that float above the game's whole display,
// outside the display tree, each showing one web page at a rectangle of
// device pixels. A view loads pages over the HTTP port, shows their text and
// pictures, scrolls, and reports its title and location. Nothing on a page
// runs as code and no local file is ever read.
//
// A view raises, as events of its own dispatcher:
// - `Complete` when a page has loaded whole;
// - `LocationChanging` (a `LocationChangeEvent`) before it goes to another
//   URL because of a link, so that the game may cancel that navigation;
// - `LocationChange` once its location has changed;
// - `IoError` when a page could not be loaded, an HTTP status of 400 or
//   above included.
// Events come between frames, from the port's `poll`, or from the pointer
// handling of the platform.
#pragma once

#include <memory>
#include <string>

#include "events.hpp"
#include "geom.hpp"

namespace rt {

// The event before a navigation: the URL the view is about to go to. A
// listener that calls `preventDefault` keeps the view where it is.
struct LocationChangeEvent : Event {
    LocationChangeEvent(EventType t, std::string url)
        : Event(t)
        , location(std::move(url)) {}
    std::string location;
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    bool defaultPrevented_ = false;
};

class WebView : public EventDispatcher {
public:
    // Moves and resizes the view at once; device pixels, fractions kept.
    virtual void setViewPort(const Rect& pixels) = 0;
    virtual Rect viewPort() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool visible() const = 0;
    // Starts loading a page; the outcome comes later as `Complete` or
    // `IoError`. A URL that is not an http:// or https:// address is refused
    // at once with std::invalid_argument. A view that was disposed throws
    // std::logic_error.
    virtual void loadURL(const std::string& url) = 0;
    virtual void stop() = 0;
    // The title of the page now in the view and its URL, current at the time
    // of reading ("" before the first page).
    virtual std::string title() const = 0;
    virtual std::string location() const = 0;
    // Drops the page and every pending load; the view raises nothing more.
    virtual void dispose() = 0;
};

class WebViewPort {
public:
    virtual ~WebViewPort() = default;
    // A new, empty view at a rectangle in device pixels, visible.
    virtual std::shared_ptr<WebView> create(const Rect& pixels) = 0;
    // Shuts the service down: every view it made is disposed.
    virtual void shutdown() = 0;
    // The views made and not yet disposed.
    virtual int liveViews() const = 0;
    // Delivers what became due (pages and pictures arrived); the platform
    // calls it once per tick, after the HTTP port's poll.
    virtual void poll() {}
};

} // namespace rt

// The web views of both platforms: pages laid out by litehtml and drawn in
// software into a bitmap of the view's own, which the platform lays over the
// game's picture at the view's pixel rectangle. Pages and their pictures
// come through the HTTP port, so only http:// and https:// addresses are
// ever read; nothing on a page runs as code. A tap on a link raises the
// view's cancellable location-changing event; a drag or the mouse wheel
// scrolls the page.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/geom.hpp"
#include "runtime/ports.hpp"
#include "runtime/render.hpp"
#include "runtime/webview.hpp"

namespace platform {

class LiteWebView;

class LiteWebViews : public rt::WebViewPort {
public:
    // Pages the view refuses to lay out: larger than this, or nested deeper.
    static constexpr std::size_t kMaxPageBytes = 2u << 20;
    static constexpr int kMaxNesting = 400;

    // `pixelRatio` is the device pixels of one page pixel (CSS px).
    LiteWebViews(rt::HttpClient* http, rt::FontEngine* fonts, double pixelRatio);
    ~LiteWebViews() override;

    std::shared_ptr<rt::WebView> create(const rt::Rect& pixels) override;
    void shutdown() override;
    int liveViews() const override;
    void poll() override;

    // Lays every visible view over a picture whose pixel p shows device
    // pixel (p - offset) / scale.
    void composite(rt::Canvas& picture, double scale, double offsetX, double offsetY);
    // Changes at every change of what the views show.
    std::uint64_t revision() const;

    // Pointer input in device pixels; true when a view took it (the game
    // then does not see it).
    bool pointerDown(rt::Point px);
    bool pointerMove(rt::Point px);
    bool pointerUp(rt::Point px);
    bool wheel(rt::Point px, double lines);

    // The topmost visible view under a device pixel, if any.
    std::shared_ptr<LiteWebView> viewAt(rt::Point px) const;

private:
    rt::HttpClient* http_;
    rt::FontEngine* fonts_;
    double pixelRatio_;
    std::vector<std::weak_ptr<LiteWebView>> views_;
    std::shared_ptr<LiteWebView> pressed_;
    std::uint64_t shutRevision_ = 0;
};

} // namespace platform

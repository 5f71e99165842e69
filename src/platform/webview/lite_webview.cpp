/*
 * Shows web pages inside the game's picture, with litehtml doing the parsing and layout. A page
 * fetched through the HTTP client is checked, parsed and laid out, and the pictures it asks for
 * cause a new layout as they arrive. litehtml calls back into the view to measure and draw text,
 * boxes and pictures. Three units meet here: page pixels for layout, device pixels for place and
 * input, and picture pixels for drawing. A revision count, raised by visible changes, decides when
 * the cached page is painted again.
 */
#include "platform/webview/lite_webview.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include <litehtml.h>
#include <litehtml/url.h>

#include "platform/common/host.hpp"
#include "runtime/http.hpp"
#include "runtime/log.hpp"
#include "runtime/text.hpp"
#include "runtime/utf8.hpp"

namespace platform {

namespace {

// The defaults every page starts from: the blocks, headings, lists, tables
// and inline styles of ordinary pages. Scripts, styles and the head are not
// shown.
constexpr const char* kMasterCss = R"(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6,
noframes, ol, p, ul, center, dir, hr, menu, pre, header, footer, nav, section, article, aside, main, figure,
figcaption { display: block; }
head, script, style, title, meta, link, noscript, template, iframe, object, embed { display: none; }
html { background-color: #ffffff; }
body { margin: 8px; color: #211d33; font-size: 16px; line-height: 1.4; }
h1 { font-size: 2em; margin: .67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: .75em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: .83em 0; font-weight: bold; }
h4, h5, h6 { margin: 1.1em 0; font-weight: bold; }
p, dl, blockquote, pre, ul, ol { margin: 1em 0; }
ul, ol { padding-left: 30px; }
li { display: list-item; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
b, strong { font-weight: bold; }
i, em { font-style: italic; }
u { text-decoration: underline; }
a { color: #a8463f; text-decoration: underline; cursor: pointer; }
center { text-align: center; }
br { display: block; }
img { display: inline-block; }
hr { border: 1px inset; margin: .5em 0; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
tr { display: table-row; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
td, th { display: table-cell; padding: 1px; }
th { font-weight: bold; text-align: center; }
)";

// How far a press may move before it is a drag, and a wheel line, in device
// pixels.
constexpr double kDragSlop = 10;
constexpr double kWheelLine = 48;
// Holds for a page and for each of its pictures separately.
constexpr double kLoadTimeoutMs = 30000;

// Multiplies the colours by alpha, rounding to the nearest, and packs red into the lowest byte and
// alpha into the highest. A channel of 200 at alpha 128 gives (25600 + 127) / 255 = 100.
std::uint32_t premultiplied(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    auto pm = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return pm(r) | pm(g) << 8 | pm(b) << 16 | static_cast<std::uint32_t>(a) << 24;
}

// Decodes a PNG, JPEG or WebP picture from memory.
std::optional<rt::BitmapData::Pixels> decodePicture(const std::string& bytes) {
    if (bytes.empty()) return std::nullopt;
    // SDL reads straight from the string and takes no copy, so the bytes must stay unchanged until
    // the picture is loaded.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    // The 1 hands the stream over: IMG_Load_RW closes it even when decoding fails.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return std::nullopt;
    // RGBA32 means the byte order red, green, blue, alpha in memory on every machine, which the
    // reading of p[0] to p[3] relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    rt::BitmapData::Pixels out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    SDL_LockSurface(rgba);
    for (int y = 0; y < out.height; ++y) {
        // Rows are stepped by the pitch, as SDL may pad a row beyond four bytes a pixel.
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < out.width; ++x) {
            const std::uint8_t* p = row + 4 * x;
            out.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) +
                     static_cast<std::size_t>(x)] = premultiplied(p[0], p[1], p[2], p[3]);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

// The deepest nesting of elements in a text of markup, counted roughly (a
// tag that opens adds one, one that closes takes one away), so that a page
// built to be endlessly deep is refused before it is laid out.
int roughNesting(const std::string& html) {
    // Elements that have no closing tag, and p and li, whose closing tag pages may leave out.
    // Counting these would make a long flat list look deep.
    static const char* kVoid[] = {"area", "base", "br",    "col",    "embed", "hr",  "img", "input",
                                  "link", "meta", "param", "source", "track", "wbr", "p",   "li"};
    int depth = 0, deepest = 0;
    for (std::size_t i = html.find('<'); i != std::string::npos; i = html.find('<', i + 1)) {
        if (i + 1 >= html.size()) break;
        char c = html[i + 1];
        bool closing = c == '/';
        std::size_t nameStart = i + (closing ? 2 : 1);
        std::size_t nameEnd = nameStart;
        while (nameEnd < html.size() && std::isalnum(static_cast<unsigned char>(html[nameEnd])))
            ++nameEnd;
        // No name follows in "<!--", "<!DOCTYPE" or a lone "<", so these do not count.
        if (nameEnd == nameStart) continue;
        std::string name = html.substr(nameStart, nameEnd - nameStart);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char ch) { return std::tolower(ch); });
        if (std::find(std::begin(kVoid), std::end(kVoid), name) != std::end(kVoid)) continue;
        std::size_t close = html.find('>', nameEnd);
        // A tag that closes itself, such as "<g/>", opens nothing.
        if (!closing && close != std::string::npos && close > 0 && html[close - 1] == '/') continue;
        depth += closing ? -1 : 1;
        // Stray closing tags must not build up credit: "</div></div><div>" still counts as depth
        // 1. "<div><p><b>x</b></div>" goes 1, 2, 1, 0 and gives 2.
        depth = std::max(depth, 0);
        deepest = std::max(deepest, depth);
    }
    return deepest;
}

// With no base the reference is returned as it stands, so a relative one then fails the callers'
// isWebUrl check.
std::string resolveUrl(const std::string& base, const std::string& reference) {
    if (base.empty()) return reference;
    return litehtml::resolve(litehtml::url(base), litehtml::url(reference)).string();
}

// Entered when the picture is requested. Until it is decoded the size is 0 by 0 and bitmap is
// null; a failed picture stays that way.
struct Picture {
    std::shared_ptr<rt::BitmapData> bitmap;
    int width = 0, height = 0;
    std::unique_ptr<rt::HttpCall> call;
};

// Size and metrics are in page pixels; drawing multiplies them by the zoom.
struct Font {
    double size = 16;
    bool bold = false;
    bool underline = false;
    rt::FontEngine::Metrics metrics;
};

} // namespace

// One view: its page, its pictures, its place and its scroll.
class LiteWebView : public rt::WebView, public litehtml::document_container {
public:
    LiteWebView(rt::HttpClient* http, rt::FontEngine* fonts, double pixelRatio, const rt::Rect& pixels)
        : http_(http)
        , fonts_(fonts)
        , ratio_(pixelRatio > 0 ? pixelRatio : 1)
        , rect_(pixels) {
        context_.load_master_stylesheet(kMasterCss);
    }
    // Disposing here releases the document while the view is still whole, because litehtml calls
    // its container back when a document is destroyed.
    ~LiteWebView() override { dispose(); }

    // ---- rt::WebView
    void setViewPort(const rt::Rect& pixels) override {
        if (pixels.x == rect_.x && pixels.y == rect_.y && pixels.width == rect_.width &&
            pixels.height == rect_.height)
            return;
        // A view that only moves keeps its layout; a new size needs the lines broken again.
        bool resized = pixels.width != rect_.width || pixels.height != rect_.height;
        rect_ = pixels;
        if (resized) layout();
        touch();
    }
    rt::Rect viewPort() const override { return rect_; }
    void setVisible(bool visible) override {
        if (visible_ != visible) touch();
        visible_ = visible;
    }
    bool visible() const override { return visible_ && !disposed_; }

    // The old page stays on show until the new one has arrived and passed its checks. Throws when
    // the view is disposed, the address is not a web one or there is no network.
    void loadURL(const std::string& url) override {
        if (disposed_) throw std::logic_error("the web view was disposed");
        if (!isWebUrl(url)) throw std::invalid_argument("not a web address: " + url);
        if (!http_) throw std::runtime_error("no network");
        stop();
        // pageArrived compares its own address with this one and ignores an answer to an earlier
        // load.
        pendingUrl_ = url;
        rt::HttpRequest request;
        request.url = url;
        request.timeoutMs = kLoadTimeoutMs;
        rt::HttpHandlers handlers;
        handlers.onDone = [this, url](const rt::HttpResponse& r) { pageArrived(url, r); };
        pageCall_ = http_->send(std::move(request), std::move(handlers));
    }
    // Ends only the loading of a page; the page on show and its pictures stay.
    void stop() override {
        if (pageCall_) pageCall_->abort();
        pageCall_.reset();
    }
    std::string title() const override { return title_; }
    std::string location() const override { return location_; }
    // May be called more than once. The flag is set first, so that whatever runs during the
    // clean-up already finds the view disposed.
    void dispose() override {
        if (disposed_) return;
        disposed_ = true;
        stop();
        pictures_.clear();
        doc_.reset();
        touch();
    }
    bool disposed() const { return disposed_; }

    // ---- platform
    std::uint64_t revision() const { return revision_; }

    // The right and bottom edges lie outside, so two views side by side never both claim a point.
    bool contains(rt::Point px) const {
        return visible() && px.x >= rect_.x && px.y >= rect_.y && px.x < rect_.x + rect_.width &&
               px.y < rect_.y + rect_.height;
    }

    // The scroll at the press is kept because move measures from here and not from the last
    // movement.
    void press(rt::Point px) {
        pressAt_ = px;
        pressScroll_ = scroll_;
        dragging_ = false;
    }
    void move(rt::Point px) {
        // Once a press has become a drag it stays one, even if the pointer comes back to where it
        // began.
        if (!dragging_ && std::hypot(px.x - pressAt_.x, px.y - pressAt_.y) > kDragSlop) dragging_ = true;
        // With a ratio of 2, a press at y 300 and scroll 40, moving to y 260 gives 40 - (-40 / 2)
        // = 60: the page follows the finger.
        if (dragging_) scrollTo(pressScroll_ - (px.y - pressAt_.y) / ratio_);
    }
    void release(rt::Point px) {
        // A press that became a drag, or that ends outside the view, clicks nothing.
        if (!dragging_ && doc_ && contains(px)) {
            // litehtml wants the point twice: in the document, with the scroll added, and in the
            // window, without it. At ratio 2 and scroll 100, a release 50 device pixels below the
            // top is y 125 and cy 25.
            int x = static_cast<int>((px.x - rect_.x) / ratio_);
            int y = static_cast<int>((px.y - rect_.y) / ratio_ + scroll_);
            litehtml::position::vector redraw;
            int cx = static_cast<int>((px.x - rect_.x) / ratio_),
                cy = static_cast<int>((px.y - rect_.y) / ratio_);
            // Holding a reference: a click may replace the document.
            auto doc = doc_;
            // Both halves of the click are sent at the release, since only then is it known that
            // the press was no drag.
            doc->on_lbutton_down(x, y, cx, cy, redraw);
            doc->on_lbutton_up(x, y, cx, cy, redraw);
            touch();
        }
        dragging_ = false;
    }
    // Positive lines scroll down. At ratio 2 one line moves the page by 48 / 2 = 24 page pixels.
    void wheel(double lines) { scrollTo(scroll_ + lines * kWheelLine / ratio_); }

    // Draws the view for a picture at `scale` picture pixels per device pixel.
    void composite(rt::Canvas& picture, double scale, double offsetX, double offsetY) {
        if (!visible()) return;
        const double x0 = rect_.x * scale + offsetX, y0 = rect_.y * scale + offsetY;
        const int w = static_cast<int>(std::lround(rect_.width * scale));
        const int h = static_cast<int>(std::lround(rect_.height * scale));
        if (w <= 0 || h <= 0) return;
        // A view wholly outside the picture is not painted.
        if (x0 >= picture.width() || y0 >= picture.height() || x0 + w <= 0 || y0 + h <= 0) return;
        // The page is painted again only for a new size, scale or revision. A mere shift of the
        // picture's offset blends the cached canvas at its new place.
        if (!page_ || page_->width() != w || page_->height() != h || drawnRevision_ != revision_ ||
            drawnScale_ != scale) {
            page_ = std::make_unique<rt::Canvas>(w, h);
            // Must be set before paint, as the drawing callbacks turn page pixels into canvas
            // pixels with it.
            zoom_ = ratio_ * scale;
            paint(*page_);
            drawnRevision_ = revision_;
            drawnScale_ = scale;
        }
        const int px0 = static_cast<int>(std::lround(x0)), py0 = static_cast<int>(std::lround(y0));
        // Starts at the first row that falls inside the picture: with py0 at -5 that is row 5 of
        // the page. The columns work the same way.
        for (int y = std::max(0, -py0); y < h && py0 + y < picture.height(); ++y) {
            std::uint32_t* dst = picture.data() + static_cast<std::ptrdiff_t>(py0 + y) * picture.width();
            const std::uint32_t* src = page_->data() + static_cast<std::ptrdiff_t>(y) * w;
            for (int x = std::max(0, -px0); x < w && px0 + x < picture.width(); ++x)
                dst[px0 + x] = over(src[x], dst[px0 + x]);
        }
    }

    // ---- litehtml::document_container
    litehtml::uint_ptr create_font(const litehtml::tchar_t*, int size, int weight, litehtml::font_style,
                                   unsigned int decoration, litehtml::font_metrics* fm) override {
        // The requested family and italics are not used: text is set in the default family, and
        // weights from 600 up are bold.
        Font f;
        f.size = std::max(1, size);
        f.bold = weight >= 600;
        f.underline = (decoration & litehtml::font_decoration_underline) != 0;
        // Without a font engine the metrics are estimated. Size 16 gives 12.8, 3.2 and 19.2,
        // reported to litehtml as 13, 4 and 20.
        f.metrics = fonts_ ? fonts_->metrics(rt::kDefaultFontFamily, f.size, f.bold)
                           : rt::FontEngine::Metrics{f.size * 0.8, f.size * 0.2, f.size * 1.2};
        if (fm) {
            fm->ascent = static_cast<int>(std::ceil(f.metrics.ascent));
            fm->descent = static_cast<int>(std::ceil(f.metrics.descent));
            fm->height = static_cast<int>(
                std::ceil(std::max(f.metrics.lineHeight, f.metrics.ascent + f.metrics.descent)));
            fm->x_height = static_cast<int>(f.size / 2);
            // litehtml then draws the blanks too, so the underline runs on between words.
            fm->draw_spaces = f.underline;
        }
        faces_.push_back(f);
        // The handle is the index plus one, which leaves 0 to mean no font.
        return faces_.size();
    }
    // Handles are positions in faces_, so removing one would shift the others. Moreover, an old
    // document is destroyed after its successor has begun to fill the table, and its handles would
    // then name the new page's fonts.
    void delete_font(litehtml::uint_ptr) override {}
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override {
        const Font* f = font(hFont);
        if (!f || !fonts_) return 0;
        double w = 0;
        std::string_view s(text);
        // Advances are added up at page size and rounded up once at the end, so the layout does
        // not depend on the zoom and a word is not given too little room.
        for (std::size_t i = 0; i < s.size();)
            w += fonts_->advance(rt::kDefaultFontFamily, f->size, f->bold, rt::nextCodePoint(s, i));
        return static_cast<int>(std::ceil(w));
    }
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                   litehtml::web_color color, const litehtml::position& pos) override {
        auto* canvas = reinterpret_cast<rt::Canvas*>(hdc);
        const Font* f = font(hFont);
        if (!canvas || !f || !fonts_) return;
        const std::uint32_t rgb = static_cast<std::uint32_t>(color.red) << 16 |
                                  static_cast<std::uint32_t>(color.green) << 8 | color.blue;
        rt::RenderState state = baseState(*canvas);
        // The colour's alpha is applied through the state, as rgb holds the three colours alone.
        state.color.alphaMultiplier = color.alpha / 255.0;
        // Glyphs are made at the zoomed size, so they stay sharp, but the pen moves by page-size
        // advances. This keeps the text as wide as text_width measured it.
        const double size = f->size * zoom_;
        const double baseline = (pos.y + f->metrics.ascent) * zoom_;
        double pen = pos.x;
        std::string_view s(text);
        for (std::size_t i = 0; i < s.size();) {
            char32_t c = rt::nextCodePoint(s, i);
            if (const auto* g = fonts_->glyph(rt::kDefaultFontFamily, size, f->bold, c); g && g->width > 0)
                canvas->drawCoverage(g->coverage.data(), g->width, g->height, g->width,
                                     static_cast<int>(std::lround(pen * zoom_)) + g->bearingX,
                                     static_cast<int>(std::lround(baseline)) + g->bearingY, rgb, state);
            pen += fonts_->advance(rt::kDefaultFontFamily, f->size, f->bold, c);
        }
        // The line lies 2 page pixels under the baseline and spans what the pen covered. Its
        // thickness is a fourteenth of the size but at least 1: size 28 gives 2, size 12 gives 1.
        if (f->underline)
            fill(*canvas,
                 {static_cast<double>(pos.x), pos.y + f->metrics.ascent + 2, pen - pos.x,
                  std::max(1.0, f->size / 14)},
                 rgb, color.alpha / 255.0, 0);
    }
    // Whole numbers, cut off: 12 points give 16 pixels, 10 points give 13.
    int pt_to_px(int pt) const override { return pt * 96 / 72; }
    int get_default_font_size() const override { return 16; }
    const litehtml::tchar_t* get_default_font_name() const override { return rt::kDefaultFontFamily; }
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override {
        auto* canvas = reinterpret_cast<rt::Canvas*>(hdc);
        if (!canvas || marker.pos.width <= 0) return;
        const std::uint32_t rgb = static_cast<std::uint32_t>(marker.color.red) << 16 |
                                  static_cast<std::uint32_t>(marker.color.green) << 8 | marker.color.blue;
        rt::Rect r{static_cast<double>(marker.pos.x), static_cast<double>(marker.pos.y),
                   static_cast<double>(marker.pos.width), static_cast<double>(marker.pos.height)};
        // A radius of half the width makes the marker round; the square type keeps its corners.
        fill(*canvas, r, rgb, marker.color.alpha / 255.0,
             marker.marker_type == litehtml::list_style_type_square ? 0 : r.width / 2);
    }
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool) override {
        std::string url = resolveUrl(baseurl && *baseurl ? baseurl : base_, src ? src : "");
        // An address already in the table is not fetched again, whether it is loading, shown or
        // failed, so a picture used many times costs one request.
        if (!http_ || !isWebUrl(url) || pictures_.count(url)) return;
        Picture& p = pictures_[url];
        rt::HttpRequest request;
        request.url = url;
        request.timeoutMs = kLoadTimeoutMs;
        rt::HttpHandlers handlers;
        // Catches the address and not the entry, because the table may be emptied before the reply
        // comes.
        handlers.onDone = [this, url](const rt::HttpResponse& r) { pictureArrived(url, r); };
        p.call = http_->send(std::move(request), std::move(handlers));
    }
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                        litehtml::size& sz) override {
        // Zero until the picture has arrived; pictureArrived then lays the page out again with the
        // real size.
        auto it = pictures_.find(resolveUrl(baseurl && *baseurl ? baseurl : base_, src ? src : ""));
        sz.width = it == pictures_.end() ? 0 : it->second.width;
        sz.height = it == pictures_.end() ? 0 : it->second.height;
    }
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override {
        auto* canvas = reinterpret_cast<rt::Canvas*>(hdc);
        if (!canvas) return;
        const auto& box = bg.clip_box;
        // The colour goes down first, so that it shows through the clear parts of a picture. The
        // top left radius serves for all four corners.
        if (bg.color.alpha > 0) {
            const std::uint32_t rgb = static_cast<std::uint32_t>(bg.color.red) << 16 |
                                      static_cast<std::uint32_t>(bg.color.green) << 8 | bg.color.blue;
            fill(*canvas,
                 {static_cast<double>(box.x), static_cast<double>(box.y), static_cast<double>(box.width),
                  static_cast<double>(box.height)},
                 rgb, bg.color.alpha / 255.0, bg.border_radius.top_left_x);
        }
        if (bg.image.empty()) return;
        auto it = pictures_.find(resolveUrl(bg.baseurl.empty() ? base_ : bg.baseurl, bg.image));
        if (it == pictures_.end() || !it->second.bitmap) return;
        // A size that litehtml leaves at zero falls back to the picture's own. The picture is
        // drawn once, cut to the clip box.
        rt::Rect at{static_cast<double>(bg.origin_box.x + bg.position_x),
                    static_cast<double>(bg.origin_box.y + bg.position_y),
                    static_cast<double>(bg.image_size.width > 0 ? bg.image_size.width : it->second.width),
                    static_cast<double>(bg.image_size.height > 0 ? bg.image_size.height : it->second.height)};
        drawPicture(*canvas, *it->second.bitmap, at, box);
    }
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& b, const litehtml::position& p,
                      bool) override {
        auto* canvas = reinterpret_cast<rt::Canvas*>(hdc);
        if (!canvas) return;
        auto side = [&](const litehtml::border& s, rt::Rect r) {
            if (s.width <= 0 || s.style == litehtml::border_style_none ||
                s.style == litehtml::border_style_hidden)
                return;
            const std::uint32_t rgb = static_cast<std::uint32_t>(s.color.red) << 16 |
                                      static_cast<std::uint32_t>(s.color.green) << 8 | s.color.blue;
            fill(*canvas, r, rgb, s.color.alpha / 255.0, 0);
        };
        const double x = p.x, y = p.y, w = p.width, h = p.height;
        const auto& t = b.top;
        auto same = [](const litehtml::web_color& a, const litehtml::web_color& c) {
            return a.red == c.red && a.green == c.green && a.blue == c.blue && a.alpha == c.alpha;
        };
        // Only a border with the same visible width and colour on all sides can be drawn as one
        // ring.
        const bool even = t.width > 0 && b.left.width == t.width && b.right.width == t.width &&
                          b.bottom.width == t.width && same(b.left.color, t.color) &&
                          same(b.right.color, t.color) && same(b.bottom.color, t.color) &&
                          t.style != litehtml::border_style_none && t.style != litehtml::border_style_hidden;
        if (even && b.radius.top_left_x > 0) {
            const std::uint32_t rgb = static_cast<std::uint32_t>(t.color.red) << 16 |
                                      static_cast<std::uint32_t>(t.color.green) << 8 | t.color.blue;
            ring(*canvas, {x, y, w, h}, t.width, b.radius.top_left_x, rgb, t.color.alpha / 255.0);
            return;
        }
        // Otherwise each side is a plain strip inside the box: a bottom border 3 wide on a box 50
        // high begins at y + 47.
        side(b.top, {x, y, w, static_cast<double>(b.top.width)});
        side(b.bottom, {x, y + h - b.bottom.width, w, static_cast<double>(b.bottom.width)});
        side(b.left, {x, y, static_cast<double>(b.left.width), h});
        side(b.right, {x + w - b.right.width, y, static_cast<double>(b.right.width), h});
    }
    // Called while the page is being parsed; pageArrived takes the title over afterwards.
    void set_caption(const litehtml::tchar_t* caption) override { pendingTitle_ = caption ? caption : ""; }
    void set_base_url(const litehtml::tchar_t* base_url) override {
        // Resolved against the page's own address, so location_ must be set before parsing begins.
        if (base_url && *base_url) base_ = resolveUrl(location_, base_url);
    }
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) override {
        if (!url) return;
        std::string target = resolveUrl(base_, url);
        // Only web pages are followed: a link to a local file, to code or to
        // another scheme does nothing at all.
        if (!isWebUrl(target)) {
            rt::logWarning("web view: ignored a link that is not a web address: " + target);
            return;
        }
        // Listeners may forbid the move or dispose of the view. Both are checked, as loadURL
        // throws on a disposed view.
        rt::LocationChangeEvent changing(rt::EventType::LocationChanging, target);
        dispatchHere(changing);
        if (changing.isDefaultPrevented() || disposed_) return;
        loadURL(target);
    }
    void set_cursor(const litehtml::tchar_t*) override {}
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override {
        // Works byte by byte, for upper and lower case; other transforms leave the text as it is.
        if (tt == litehtml::text_transform_uppercase)
            for (auto& c : text)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        else if (tt == litehtml::text_transform_lowercase)
            for (auto& c : text)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Style sheets come only from the page itself.
    void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
    // Kept in page pixels and without the rounded corners. baseState applies the one set last.
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool, bool) override {
        clips_.push_back({static_cast<double>(pos.x), static_cast<double>(pos.y),
                          static_cast<double>(pos.width), static_cast<double>(pos.height)});
    }
    void del_clip() override {
        if (!clips_.empty()) clips_.pop_back();
    }
    void get_client_rect(litehtml::position& client) const override {
        client = litehtml::position(0, 0, cssWidth(), cssHeight());
    }
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override {
        // Null tells litehtml to make its own element for the tag.
        return nullptr;
    }
    // What the page's media queries see: sizes in page pixels and a resolution of 96 times the
    // ratio, so 192 at ratio 2.
    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = cssWidth();
        media.height = media.device_height = cssHeight();
        media.color = 8;
        media.monochrome = 0;
        media.color_index = 256;
        media.resolution = static_cast<int>(96 * ratio_);
    }
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
        language = "ja";
        culture = "";
    }
    // Japanese runs have no blanks: a line may break after any of their
    // characters. Other words break at blanks as usual.
    void split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& on_word,
                    const std::function<void(const litehtml::tchar_t*)>& on_space) override {
        std::string_view s(text);
        std::string word;
        bool lastWide = false, glue = false;
        // The empty check matters: the first character of a text and one after a blank get here
        // with no word begun.
        auto flush = [&] {
            if (!word.empty()) on_word(word.c_str());
            word.clear();
        };
        for (std::size_t i = 0; i < s.size();) {
            std::size_t start = i;
            char32_t c = rt::nextCodePoint(s, i);
            std::string_view piece = s.substr(start, i - start);
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                flush();
                std::string blank(piece);
                on_space(blank.c_str());
                // A blank ends any tie, so an opening mark before it does not hold on to the next
                // word.
                lastWide = glue = false;
                continue;
            }
            // Code points from 0x2E80 up count as wide: "あ" (0x3042) does, "A" (0x41) does not.
            const bool wide = c >= 0x2E80;
            // Closing marks never begin a line, opening ones never end one.
            const bool keep = glue || (!word.empty() && (noLineStart(c) || (!wide && !lastWide)));
            // The word goes out before the new character is added. "あい。" gives "あ" and "い。", "（あ"
            // stays whole, "abc" stays whole, and "abあ" gives "ab" and "あ".
            if (!keep) flush();
            word.append(piece);
            lastWide = wide;
            glue = noLineEnd(c);
        }
        flush();
    }

private:
    // The plain marks at the end of the list count too, so in "あ)" the bracket stays with the
    // character before it.
    static bool noLineStart(char32_t c) {
        static const std::u32string marks =
            U"、。，．・：；？！ー…）］｝」』〉》】ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々!),.:;?]}";
        return marks.find(c) != std::u32string::npos;
    }
    static bool noLineEnd(char32_t c) {
        static const std::u32string marks = U"（［｛「『〈《【([{";
        return marks.find(c) != std::u32string::npos;
    }

    // Lays one premultiplied pixel over another: the source plus the part of the ground it lets
    // through. A source channel of 100 at alpha 128 over 200 gives 100 + (200 * 127 + 127) / 255 =
    // 200. The limit of 255 keeps a channel from spilling into the next.
    static std::uint32_t over(std::uint32_t src, std::uint32_t dst) {
        const std::uint32_t a = src >> 24;
        if (a == 255) return src;
        if (a == 0) return dst;
        const std::uint32_t k = 255 - a;
        auto ch = [&](int shift) {
            std::uint32_t s = (src >> shift) & 255, d = (dst >> shift) & 255;
            return std::min<std::uint32_t>(255, s + (d * k + 127) / 255) << shift;
        };
        return ch(0) | ch(8) | ch(16) | ch(24);
    }

    // Needed after each change that can be seen; without it composite goes on blending the old
    // canvas.
    void touch() { ++revision_; }
    // At least 1, so that a view of no size still has a width to lay out in. A fraction is cut
    // off: 375 at ratio 2 gives 187.
    int cssWidth() const { return std::max(1, static_cast<int>(rect_.width / ratio_)); }
    int cssHeight() const { return std::max(1, static_cast<int>(rect_.height / ratio_)); }
    // Null for 0 or a handle past the end. The pointer holds only until create_font adds another
    // entry, which may move the vector.
    const Font* font(litehtml::uint_ptr h) const {
        return h >= 1 && h <= faces_.size() ? &faces_[h - 1] : nullptr;
    }

    // The clip is in canvas pixels, so the page's clip is zoomed before it is cut to the canvas.
    rt::RenderState baseState(const rt::Canvas& canvas) const {
        rt::RenderState state;
        state.clip = {0, 0, static_cast<double>(canvas.width()), static_cast<double>(canvas.height())};
        if (!clips_.empty()) {
            const rt::Rect& c = clips_.back();
            rt::Rect r{c.x * zoom_, c.y * zoom_, c.width * zoom_, c.height * zoom_};
            double x0 = std::max(state.clip.x, r.x), y0 = std::max(state.clip.y, r.y);
            double x1 = std::min(state.clip.right(), r.right()),
                   y1 = std::min(state.clip.bottom(), r.bottom());
            // Rectangles that do not meet give a clip of size zero and not a negative one.
            state.clip = {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
        }
        return state;
    }

    // Page pixels are drawn through the zoom; the document itself is drawn
    // already shifted by the scroll.
    void fill(rt::Canvas& canvas, rt::Rect r, std::uint32_t rgb, double alpha, double radius) {
        if (r.width <= 0 || r.height <= 0 || alpha <= 0) return;
        rt::Graphics::Fill f;
        f.kind = radius > 0 ? rt::Graphics::Fill::Kind::RoundRect : rt::Graphics::Fill::Kind::Rect;
        f.rect = r;
        f.cornerRadius = radius;
        f.rgb = rgb;
        f.alpha = alpha;
        rt::RenderState state = baseState(canvas);
        // The shape stays in page pixels and the matrix enlarges it, while the clip in the state
        // is in canvas pixels already.
        state.matrix = rt::Matrix{zoom_, 0, 0, zoom_, 0, 0};
        canvas.fillShape(f, state);
    }

    // Whether a point lies in a rectangle with rounded corners.
    static bool inRounded(double px, double py, const rt::Rect& r, double radius) {
        if (px < r.x || py < r.y || px >= r.right() || py >= r.bottom()) return false;
        // Half of the shorter side is the limit; it also keeps the bounds given to clamp in order.
        radius = std::min({radius, r.width / 2, r.height / 2});
        if (radius <= 0) return true;
        // The nearest point of the rectangle spanned by the corner centres. For a 20 by 20 box
        // with radius 5, (1, 1) is measured from (5, 5): 32 is more than 25, so it lies outside,
        // while (2, 2) with 18 lies inside.
        const double cx = std::clamp(px, r.x + radius, r.right() - radius);
        const double cy = std::clamp(py, r.y + radius, r.bottom() - radius);
        return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius;
    }

    // An even border with round corners, sampled four by four a pixel.
    void ring(rt::Canvas& canvas, rt::Rect css, double width, double radius, std::uint32_t rgb,
              double alpha) {
        const rt::Rect outer{css.x * zoom_, css.y * zoom_, css.width * zoom_, css.height * zoom_};
        const double w = width * zoom_, r = radius * zoom_;
        // A border wider than half the box gives an inner rectangle with no points, and the ring
        // becomes a solid shape.
        const rt::Rect inner{outer.x + w, outer.y + w, outer.width - 2 * w, outer.height - 2 * w};
        rt::RenderState state = baseState(canvas);
        state.color.alphaMultiplier = alpha;
        // Only pixels inside the canvas and the clip are sampled, which bounds the size of the
        // cover buffer.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::max(outer.x, state.clip.x))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::max(outer.y, state.clip.y))));
        const int x1 = std::min(canvas.width(),
                                static_cast<int>(std::ceil(std::min(outer.right(), state.clip.right()))));
        const int y1 = std::min(canvas.height(),
                                static_cast<int>(std::ceil(std::min(outer.bottom(), state.clip.bottom()))));
        if (x1 <= x0 || y1 <= y0) return;
        const int cw = x1 - x0;
        std::vector<std::uint8_t> cover(static_cast<std::size_t>(cw) * static_cast<std::size_t>(y1 - y0));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx) {
                        const double px = x + (sx + 0.5) / 4, py = y + (sy + 0.5) / 4;
                        // Counts samples in the outer shape but not in the inner one. The inner
                        // radius is smaller by the border's width; at zero or less the inner
                        // corners are square.
                        hits += inRounded(px, py, outer, r) && !inRounded(px, py, inner, r - w);
                    }
                // All 16 samples give 255, 8 of them give 127.
                cover[static_cast<std::size_t>(y - y0) * static_cast<std::size_t>(cw) +
                      static_cast<std::size_t>(x - x0)] = static_cast<std::uint8_t>(hits * 255 / 16);
            }
        canvas.drawCoverage(cover.data(), cw, y1 - y0, cw, x0, y0, rgb, state);
    }

    void drawPicture(rt::Canvas& canvas, const rt::BitmapData& bitmap, rt::Rect at,
                     const litehtml::position& clip) {
        rt::RenderState state = baseState(canvas);
        rt::Rect c{clip.x * zoom_, clip.y * zoom_, clip.width * zoom_, clip.height * zoom_};
        double x0 = std::max(state.clip.x, c.x), y0 = std::max(state.clip.y, c.y);
        double x1 = std::min(state.clip.right(), c.right()), y1 = std::min(state.clip.bottom(), c.bottom());
        // Stops before a clip with negative sides could be formed.
        if (x1 <= x0 || y1 <= y0) return;
        state.clip = {x0, y0, x1 - x0, y1 - y0};
        // A bitmap 200 wide shown 100 page pixels wide at zoom 2 is scaled by 100 / 200 * 2 = 1.
        // pictureArrived admits no bitmap without width or height, so the division holds.
        const double sx = at.width / bitmap.width() * zoom_, sy = at.height / bitmap.height() * zoom_;
        state.matrix = rt::Matrix{sx, 0, 0, sy, at.x * zoom_, at.y * zoom_};
        canvas.drawBitmap(bitmap, state, true);
    }

    void paint(rt::Canvas& canvas) {
        // Opaque white also stands in for the page while no document is loaded.
        canvas.clear(0xffffffffu);
        if (!doc_) return;
        // Each painting starts with no clip left from an earlier one.
        clips_.clear();
        litehtml::position clip(0, 0, cssWidth(), cssHeight());
        // The canvas travels through litehtml as the plain number that the drawing callbacks turn
        // back into a pointer. The scroll is cut to whole page pixels.
        doc_->draw(reinterpret_cast<litehtml::uint_ptr>(&canvas), 0, -static_cast<int>(scroll_), &clip);
    }

    void layout() {
        if (!doc_) return;
        doc_->render(cssWidth());
        // The new layout may be shorter, so the scroll is brought back into range.
        scrollTo(scroll_);
    }

    void scrollTo(double y) {
        // A document 1000 high in a view of 400 scrolls to 600 at most; one that fits, or none,
        // stays at 0.
        double most = doc_ ? std::max(0, doc_->height() - cssHeight()) : 0;
        double next = std::clamp(y, 0.0, most);
        // Scrolling on at either end changes nothing and so causes no repaint.
        if (next != scroll_) touch();
        scroll_ = next;
    }

    // Leaves the page on show as it was; the listener learns only that an error came, the reason
    // goes to the log.
    void fail(const std::string& why) {
        rt::logWarning("web view: " + why);
        rt::Event error(rt::EventType::IoError);
        dispatchHere(error);
    }

    void pageArrived(const std::string& url, const rt::HttpResponse& r) {
        // The call object may be dropped from inside this handler's caller
        // only after it returns: keep it until the next load or stop.
        if (disposed_ || url != pendingUrl_) return;
        if (r.outcome != rt::HttpOutcome::Complete) {
            fail("the page did not load (" + std::to_string(r.status) + "): " + url);
            return;
        }
        // The size is checked first, so the nesting count never runs over a page that is too
        // large.
        if (r.body.size() > LiteWebViews::kMaxPageBytes || roughNesting(r.body) > LiteWebViews::kMaxNesting) {
            fail("the page is too large or too deeply nested to show: " + url);
            return;
        }
        // Pictures and fonts belong to one page. They are cleared before parsing, which fills both
        // tables again.
        pictures_.clear();
        faces_.clear();
        pendingTitle_.clear();
        // Must be compared before location_ is overwritten. Loading the same address again sends
        // Complete but no LocationChange.
        const bool moved = location_ != url;
        // Both addresses must stand before the document is made, as parsing already resolves the
        // base and the pictures against them.
        location_ = url;
        base_ = url;
        scroll_ = 0;
        doc_ = litehtml::document::createFromUTF8(r.body.c_str(), this, &context_);
        // A page without a title gets an empty one, because pendingTitle_ was cleared above.
        title_ = pendingTitle_;
        layout();
        touch();
        if (moved) {
            rt::Event changed(rt::EventType::LocationChange);
            dispatchHere(changed);
            // The listener may have disposed of the view, and then Complete is not sent.
            if (disposed_) return;
        }
        rt::Event complete(rt::EventType::Complete);
        dispatchHere(complete);
    }

    void pictureArrived(const std::string& url, const rt::HttpResponse& r) {
        auto it = pictures_.find(url);
        // The entry is gone if another page has replaced the one that asked for the picture.
        if (disposed_ || it == pictures_.end()) return;
        if (r.outcome != rt::HttpOutcome::Complete) return;
        auto pixels = decodePicture(r.body);
        if (!pixels || pixels->width <= 0 || pixels->height <= 0) return;
        it->second.width = pixels->width;
        it->second.height = pixels->height;
        // The bitmap's loader shares the decoded pixels and hands out a copy, so they can be asked
        // for again without decoding.
        auto shared = std::make_shared<rt::BitmapData::Pixels>(std::move(*pixels));
        it->second.bitmap = std::make_shared<rt::BitmapData>(
            shared->width, shared->height, 1.0,
            [shared]() -> std::optional<rt::BitmapData::Pixels> { return *shared; });
        // The picture counted as 0 by 0 until now, so the text around it has to move.
        layout();
        touch();
    }

    // This and the font engine are borrowed and may be null. Whoever gives them must keep them
    // alive as long as the view uses them.
    rt::HttpClient* http_;
    rt::FontEngine* fonts_;
    double ratio_;
    // In device pixels, like the points of the pointer input.
    rt::Rect rect_;
    bool visible_ = true;
    bool disposed_ = false;
    litehtml::context context_;
    std::shared_ptr<litehtml::document> doc_;
    std::vector<Font> faces_;
    // By resolved address, so different spellings of a link to one picture share an entry.
    std::map<std::string, Picture> pictures_;
    std::vector<rt::Rect> clips_;
    std::unique_ptr<rt::HttpCall> pageCall_;
    std::string pendingUrl_, location_, title_, pendingTitle_, base_;
    double scroll_ = 0, pressScroll_ = 0;
    rt::Point pressAt_;
    bool dragging_ = false;
    // zoom_ is canvas pixels per page pixel, the ratio times the scale of the last painting.
    double zoom_ = 1, drawnScale_ = 0;
    std::unique_ptr<rt::Canvas> page_;
    // They start out different, so the first composite paints.
    std::uint64_t revision_ = 1, drawnRevision_ = 0;
};

LiteWebViews::LiteWebViews(rt::HttpClient* http, rt::FontEngine* fonts, double pixelRatio)
    : http_(http)
    , fonts_(fonts)
    , pixelRatio_(pixelRatio) {}

LiteWebViews::~LiteWebViews() {
    shutdown();
}

std::shared_ptr<rt::WebView> LiteWebViews::create(const rt::Rect& pixels) {
    auto view = std::make_shared<LiteWebView>(http_, fonts_, pixelRatio_, pixels);
    // The list holds views weakly: whoever called create decides how long a view lives. Later
    // views lie on top.
    views_.push_back(view);
    return view;
}

void LiteWebViews::shutdown() {
    for (auto& weak : views_)
        if (auto v = weak.lock()) v->dispose();
    views_.clear();
    pressed_.reset();
    // The list is empty now, so this count makes sure that revision() changes and the views vanish
    // from the screen.
    ++shutRevision_;
}

int LiteWebViews::liveViews() const {
    return static_cast<int>(std::count_if(views_.begin(), views_.end(), [](const auto& w) {
        auto v = w.lock();
        return v && !v->disposed();
    }));
}

// Only drops views that are gone. Replies arrive through the HTTP client's own poll.
void LiteWebViews::poll() {
    std::erase_if(views_, [](const auto& w) {
        auto v = w.lock();
        return !v || v->disposed();
    });
}

void LiteWebViews::composite(rt::Canvas& picture, double scale, double offsetX, double offsetY) {
    // In order of creation, so a later view covers an earlier one.
    for (auto& weak : views_)
        if (auto v = weak.lock()) v->composite(picture, scale, offsetX, offsetY);
}

// Folds the views' counts, their number and the shutdowns into one value to compare with the last
// one. With no shutdown yet, one view at revision 1 gives 1 * 31 + 1 = 32, and 33 after its next
// change.
std::uint64_t LiteWebViews::revision() const {
    std::uint64_t r = shutRevision_ * 1000003u + views_.size();
    for (const auto& weak : views_)
        if (auto v = weak.lock()) r = r * 31 + v->revision();
    return r;
}

// Searches from the newest view back, the reverse of the drawing order, so the view seen on top
// gets the input.
std::shared_ptr<LiteWebView> LiteWebViews::viewAt(rt::Point px) const {
    for (auto it = views_.rbegin(); it != views_.rend(); ++it)
        if (auto v = it->lock(); v && v->contains(px)) return v;
    return nullptr;
}

bool LiteWebViews::pointerDown(rt::Point px) {
    pressed_ = viewAt(px);
    if (pressed_) pressed_->press(px);
    // True means that a view took the press, so the caller can keep it from what lies beneath.
    return pressed_ != nullptr;
}

bool LiteWebViews::pointerMove(rt::Point px) {
    // With no press held, a view still covers what is under it, so the answer depends on the point
    // alone.
    if (!pressed_) return viewAt(px) != nullptr;
    // The pressed view gets the movement even outside its edges, so a drag goes on there.
    pressed_->move(px);
    return true;
}

bool LiteWebViews::pointerUp(rt::Point px) {
    if (!pressed_) return viewAt(px) != nullptr;
    // Taken out before the release: a click can run listeners that shut the views down or press
    // anew, and the local pointer keeps this view alive meanwhile.
    auto view = std::move(pressed_);
    view->release(px);
    return true;
}

bool LiteWebViews::wheel(rt::Point px, double lines) {
    auto v = viewAt(px);
    if (v) v->wheel(lines);
    // True over any view, even when its page cannot scroll further.
    return v != nullptr;
}

} // namespace platform

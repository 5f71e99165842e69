// The web views over the stand-in server: a page loads with its title and
// location, an HTTP error status or a page that cannot be shown is a load
// error, a link raises the cancellable location event and is followed only
// when it is a web address, pictures come by HTTP, and the view draws its
// page over the picture at its pixel rectangle and scrolls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/fonts/font_engine.hpp"
#include "platform/standin/standin.hpp"
#include "platform/webview/lite_webview.hpp"
#include "runtime/render.hpp"
#include "runtime/webview.hpp"

namespace {

namespace fs = std::filesystem;
using platform::standin::Reply;
using platform::standin::Request;

// Loads pages from an in-process server into LiteWebViews and checks the events, the location and
// the drawn pixels. A test adds routes to the server, creates a view, calls loadURL and then
// settle, because replies are taken in by polling the HTTP client and the views. Events are
// counted in a Seen by the handlers that watch attaches. Drawing is checked by compositing the
// views onto a Canvas and reading single pixels.
constexpr const char* kHost = "https://pages.tovemarsh.example";

// A page whose first line is a link filling the top of the view.
std::string linkPage(const std::string& href) {
    // With no body margin and a block 100 pixels high, a tap anywhere in the top 100 pixels of the
    // page hits the link. The href is inserted as it is, without escaping.
    return "<html><head><title>Links</title><style>body{margin:0} "
           "a{display:block;height:100px;background-color:#00ff00}"
           "</style></head><body><a href=\"" +
           href + "\">go</a></body></html>";
}

std::string picturePng() {
    rt::BitmapData::Pixels px;
    px.width = px.height = 4;
    // One word for each of the 4 x 4 pixels. Red is the low byte and alpha the high one, so the
    // blue looked for in the scroll test is 0xffff0000.
    px.rgba.assign(16, 0xff0000ffu); // opaque red
    // The PNG takes a detour through a temporary file because rt::writePng writes to a path; the
    // bytes are read back in binary mode and the file is removed.
    const fs::path file = fs::temp_directory_path() / "webview_test_picture.png";
    EXPECT_TRUE(rt::writePng(px, file.string()));
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(file);
    return bytes;
}

class WebViewTest : public ::testing::Test {
protected:
    WebViewTest()
        : server(std::make_shared<platform::standin::Server>())
        , http(server)
        , fonts(fs::current_path())
        , views(&http, &fonts, 1.0) {
        server->add("/page", [](const Request&) {
            return Reply{
                200, "<html><head><title>ぬまの たより</title></head><body><p>こんにちは</p></body></html>"};
        });
        // About 2600 pixels of page, red for the first 2000 and blue below. A view 400 high
        // therefore sees only red at the top, and blue once scrolled to the foot.
        server->add("/red", [](const Request&) {
            return Reply{
                200,
                "<html><head><title>Red</title></head><body style=\"background-color:#ff0000\">"
                "<div style=\"height:2000px\"></div><div style=\"height:600px;background-color:#0000ff\">"
                "</div></body></html>"};
        });
        server->add("/picture.png", [this](const Request&) {
            ++pictureRequests;
            return Reply{200, picturePng()};
        });
    }

    // Polls until nothing is in flight.
    void settle() {
        // A fixed number of rounds, since one load can take several: the page has to arrive before
        // the pictures it names can be asked for.
        for (int i = 0; i < 20; ++i) {
            http.poll();
            views.poll();
        }
    }

    struct Seen {
        int complete = 0, error = 0, changed = 0;
        std::vector<std::string> changing;
        // Read when the event arrives, so a test sets it before the tap.
        bool cancel = false;
    };
    // The handlers refer to seen, so it must outlive the subscriptions. Callers declare it before
    // the returned vector, which is then destroyed first.
    std::vector<rt::Subscription> watch(rt::WebView& v, Seen& seen) {
        std::vector<rt::Subscription> subs;
        subs.push_back(v.on(rt::EventType::Complete, [&](rt::Event&) { ++seen.complete; }));
        subs.push_back(v.on(rt::EventType::IoError, [&](rt::Event&) { ++seen.error; }));
        subs.push_back(v.on(rt::EventType::LocationChange, [&](rt::Event&) { ++seen.changed; }));
        subs.push_back(v.on(rt::EventType::LocationChanging, [&](rt::Event& e) {
            auto& c = dynamic_cast<rt::LocationChangeEvent&>(e);
            // Noted before any cancelling, so a cancelled address is still in the list.
            seen.changing.push_back(c.location);
            if (seen.cancel) c.preventDefault();
        }));
        return subs;
    }

    // The order of these members matters: http is built from server, and views is given the
    // addresses of http and fonts. Destruction runs in reverse, so views goes before what it
    // points to.
    std::shared_ptr<platform::standin::Server> server;
    platform::standin::StandinHttpClient http;
    platform::TtfFontEngine fonts;
    platform::LiteWebViews views;
    int pictureRequests = 0;
};

TEST_F(WebViewTest, APageLoadsWithItsTitleAndLocation) {
    auto view = views.create({0, 0, 300, 200});
    Seen seen;
    auto subs = watch(*view, seen);
    view->loadURL(std::string(kHost) + "/page?a=1");
    EXPECT_EQ(view->title(), "") << "nothing before the page arrives";
    settle();
    EXPECT_EQ(seen.complete, 1);
    EXPECT_EQ(seen.changed, 1);
    EXPECT_EQ(seen.error, 0);
    EXPECT_EQ(view->title(), "ぬまの たより");
    // The query stays in the location, although the route was added as /page alone.
    EXPECT_EQ(view->location(), std::string(kHost) + "/page?a=1");
}

TEST_F(WebViewTest, AnErrorStatusOrAPageThatCannotBeShownIsALoadError) {
    server->add("/status/*", [](const Request& r) {
        // "/status/" is 8 characters long, so "/status/404" leaves "404" to become the reply's
        // status.
        return Reply{std::stoi(r.path.substr(8)),
                     "<html><head><title>Hello</title></head><body>x</body></html>"};
    });
    server->add("/huge", [](const Request&) {
        // The filler alone is one byte over the limit, whatever the title adds.
        return Reply{200,
                     "<title>Huge</title>" + std::string(platform::LiteWebViews::kMaxPageBytes + 1, 'a')};
    });
    server->add("/deep", [](const Request&) {
        // Nesting is the point here: 50,000 elements, each opened inside the last and never
        // closed, in only some 250,000 bytes.
        std::string deep = "<title>Deep</title>";
        for (int i = 0; i < 50000; ++i)
            deep += "<div>";
        return Reply{200, deep};
    });
    // No route is added for /nothing-here, so the server's own answer to an unknown path is
    // covered too.
    for (const char* path :
         {"/status/400", "/status/404", "/status/500", "/huge", "/deep", "/nothing-here"}) {
        SCOPED_TRACE(path);
        auto view = views.create({0, 0, 300, 200});
        Seen seen;
        auto subs = watch(*view, seen);
        view->loadURL(std::string(kHost) + path);
        settle();
        EXPECT_EQ(seen.error, 1);
        EXPECT_EQ(seen.complete, 0);
    }
}

TEST_F(WebViewTest, BrokenOrEmptyMarkupLoadsWithoutHarm) {
    // The garbage row gives its length because it contains a zero byte, where a plain C string
    // would end.
    const std::vector<std::pair<std::string, std::string>> pages = {
        {"/empty", ""},
        {"/broken", "<html><head><title>Broken</title><body><div><p>unclosed <b><i>text</table></td>"},
        {"/garbage", std::string("\xff\xfe\0<\x80<<>>&&#x;&#99999999;<title>\xc3", 30)},
        {"/style", "<title>Style</title><style>p{width:-5px;font-size:99999px;margin:1e9px}</style><p>x</p>"},
    };
    for (const auto& [path, body] : pages) {
        SCOPED_TRACE(path);
        // The init capture gives the route its own copy of the text; before C++20 a structured
        // binding cannot be captured directly.
        server->add(path, [body = body](const Request&) { return Reply{200, body}; });
        auto view = views.create({0, 0, 300, 200});
        Seen seen;
        auto subs = watch(*view, seen);
        view->loadURL(std::string(kHost) + path);
        settle();
        // Either outcome will do, but exactly one of the two events must come.
        EXPECT_EQ(seen.complete + seen.error, 1);
        rt::Canvas picture(320, 240);
        // No pixel is checked: drawing whatever was made of the markup only has to return.
        views.composite(picture, 1, 0, 0);
    }
}

TEST_F(WebViewTest, OnlyWebAddressesAreLoaded) {
    auto view = views.create({0, 0, 300, 200});
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://x.example/", "/relative", ""})
        EXPECT_THROW(view->loadURL(url), std::invalid_argument) << url;
    view->dispose();
    // The address is a good one, so the disposal is what makes this throw. std::invalid_argument
    // derives from std::logic_error and would pass here as well.
    EXPECT_THROW(view->loadURL(std::string(kHost) + "/page"), std::logic_error);
}

TEST_F(WebViewTest, ALinkRaisesTheLocationEventAndIsFollowedUnlessCancelled) {
    server->add("/links/web", [](const Request&) { return Reply{200, linkPage("/page")}; });
    server->add("/links/file", [](const Request&) { return Reply{200, linkPage("file:///etc/passwd")}; });
    server->add("/links/script", [](const Request&) { return Reply{200, linkPage("javascript:void(0)")}; });
    struct Case {
        const char* page;
        bool cancel;
        // The addresses announced before leaving the page. The file and script rows expect none:
        // such a link is dropped without even raising the event.
        std::vector<std::string> changing;
        std::string location;
    };
    const std::string web = std::string(kHost) + "/links/web";
    const Case cases[] = {
        {"/links/web", false, {std::string(kHost) + "/page"}, std::string(kHost) + "/page"},
        {"/links/web", true, {std::string(kHost) + "/page"}, web},
        {"/links/file", false, {}, std::string(kHost) + "/links/file"},
        {"/links/script", false, {}, std::string(kHost) + "/links/script"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + (c.cancel ? " cancelled" : ""));
        auto view = views.create({10, 20, 300, 200});
        Seen seen;
        seen.cancel = c.cancel;
        auto subs = watch(*view, seen);
        view->loadURL(std::string(kHost) + c.page);
        settle();
        // Without a loaded page there is no link to tap, so this ends the test instead of carrying
        // on.
        ASSERT_EQ(seen.complete, 1);
        // A tap on the link: the view takes the pointer from the game.
        EXPECT_TRUE(views.pointerDown({60, 60}));
        // The view starts at (10, 20), so (60, 60) is (50, 40) within the page, inside the link.
        // Releasing at the same point makes it a tap and not a drag.
        EXPECT_TRUE(views.pointerUp({60, 60}));
        // Following the link is a second load and needs its own polling before the location is
        // compared.
        settle();
        EXPECT_EQ(seen.changing, c.changing);
        EXPECT_EQ(view->location(), c.location);
        view->dispose();
    }
    EXPECT_FALSE(views.pointerDown({5, 5})) << "no view there";
}

TEST_F(WebViewTest, PicturesComeByHttpAndThePageDrawsAtItsRectangle) {
    // The relative address resolves to /picture.png, the fixture's counted route, and the 4 x 4
    // picture is stretched to 40 x 40.
    server->add("/pic", [](const Request&) {
        return Reply{200, "<title>Pic</title><body style=\"margin:0;background-color:#ffffff\">"
                          "<img src=\"picture.png\" width=\"40\" height=\"40\"></body>"};
    });
    auto view = views.create({100, 50, 120, 80});
    view->loadURL(std::string(kHost) + "/pic");
    settle();
    EXPECT_EQ(pictureRequests, 1);
    rt::Canvas picture(400, 300);
    // Black differs from both the picture's red and the page's white, so an untouched pixel can be
    // told apart.
    picture.clear(0xff000000u);
    views.composite(picture, 1, 0, 0);
    // The view covers 100 to 220 across and 50 to 130 down. (110, 60) is (10, 10) in the page,
    // within the picture, and (200, 110) is (100, 60), beyond it.
    EXPECT_EQ(picture.pixel(110, 60), 0xff0000ffu) << "the picture, red, at the view's corner";
    EXPECT_EQ(picture.pixel(200, 110), 0xffffffffu) << "the page's white";
    EXPECT_EQ(picture.pixel(90, 60), 0xff000000u) << "left of the view";
    EXPECT_EQ(picture.pixel(110, 140), 0xff000000u) << "below the view";

    // Parked off screen or hidden, it draws nothing.
    for (auto place : {std::function<void()>([&] {
                           // At y = -2000 a view 80 high ends at -1920, well above the canvas.
                           view->setViewPort({100, -2000, 120, 80});
                       }),
                       std::function<void()>([&] {
                           // Back on screen first, so that only the hidden state can explain the
                           // empty drawing.
                           view->setViewPort({100, 50, 120, 80});
                           view->setVisible(false);
                       })}) {
        place();
        rt::Canvas again(400, 300);
        again.clear(0xff000000u);
        views.composite(again, 1, 0, 0);
        EXPECT_EQ(again.pixel(200, 110), 0xff000000u);
    }
}

TEST_F(WebViewTest, DragAndWheelScrollThePage) {
    auto view = views.create({0, 0, 200, 400});
    view->loadURL(std::string(kHost) + "/red");
    settle();
    // Draws afresh for each sample, so it sees the scroll position of that moment.
    auto colourAt = [&](int x, int y) {
        rt::Canvas picture(200, 400);
        views.composite(picture, 1, 0, 0);
        return picture.pixel(x, y);
    };
    EXPECT_EQ(colourAt(100, 200), 0xff0000ffu);
    const auto before = views.revision();
    views.wheel({100, 200}, 100); // far past the end: it stops at the foot
    EXPECT_NE(views.revision(), before);
    EXPECT_EQ(colourAt(100, 10), 0xffff0000u) << "the blue foot of the page";
    // A drag back down to the top, which is no tap on the page.
    views.pointerDown({100, 50});
    // Twelve moves, from 60 to 390, take the pointer 340 pixels down from the press at 50. The
    // scroll goes from about 2200 back to about 1860, so y = 10 shows page row 1870 or so, above
    // the blue that begins near 2000.
    for (int y = 60; y <= 390; y += 30)
        views.pointerMove({100, static_cast<double>(y)});
    views.pointerUp({100, 390});
    EXPECT_EQ(colourAt(100, 10), 0xff0000ffu) << "dragged back up into the red";
}

TEST_F(WebViewTest, ShuttingTheServiceDownDisposesItsViews) {
    auto a = views.create({0, 0, 10, 10});
    auto b = views.create({0, 0, 10, 10});
    EXPECT_EQ(views.liveViews(), 2);
    a->dispose();
    // The count follows disposal and not ownership: the test still holds a.
    EXPECT_EQ(views.liveViews(), 1);
    views.shutdown();
    EXPECT_EQ(views.liveViews(), 0);
    // b was never disposed by the test, and its pointer is still held, so it is the shutdown that
    // makes the call throw.
    EXPECT_THROW(b->loadURL(std::string(kHost) + "/page"), std::logic_error);
}

} // namespace

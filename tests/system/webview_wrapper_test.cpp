// The web-view wrapper: rectangles in stage units placed in device pixels
// by the platform's rules, parking without conversion (and out of sight on
// Android), handlers only under the four mapped event types, and a release
// that leaves the service running for the other view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/webview.hpp"
#include "system/Ad/NativeWebViewPackage.hpp"

namespace {

using tovemarsh::NativeWebViewPackage;

// Stands in for the platform's view: setters store what the wrapper passed, so a test can compare
// the final state without a real browser. Calls with no bearing on these tests do nothing or
// answer with an empty string.
class FakeView : public rt::WebView {
public:
    void setViewPort(const rt::Rect& r) override { rect = r; }
    rt::Rect viewPort() const override { return rect; }
    void setVisible(bool v) override { shown = v; }
    bool visible() const override { return shown; }
    void loadURL(const std::string& url) override { loaded.push_back(url); }
    void stop() override {}
    std::string title() const override { return ""; }
    std::string location() const override { return ""; }
    void dispose() override { disposed = true; }
    rt::Rect rect;
    // A new view counts as shown, so a false value seen right after construction proves that the
    // wrapper hid it.
    bool shown = true, disposed = false;
    std::vector<std::string> loaded;
};

// Keeps its own shared pointer to each view it makes, in order of creation. A test can therefore
// still inspect a view after its wrapper has released it, and made[0] belongs to the first wrapper
// built on the port.
class FakePort : public rt::WebViewPort {
public:
    std::shared_ptr<rt::WebView> create(const rt::Rect& r) override {
        auto v = std::make_shared<FakeView>();
        v->rect = r;
        made.push_back(v);
        return v;
    }
    void shutdown() override { ++shutdowns; }
    // A view counts as live until dispose() is called on it; hiding or parking it makes no
    // difference to the number.
    int liveViews() const override {
        int n = 0;
        for (const auto& v : made)
            n += v->disposed ? 0 : 1;
        return n;
    }
    std::vector<std::shared_ptr<FakeView>> made;
    int shutdowns = 0;
};

// Describes one device. The stage takes the full screen width, and its height falls back to the
// screen height when stagePxH is left at 0.
NativeWebViewPackage::Metrics screen(double x, double y, double dpi, double displayW, double displayH,
                                     bool android, double stagePxH = 0) {
    NativeWebViewPackage::Metrics m;
    m.screenX = x;
    m.screenY = y;
    m.dpi = dpi;
    m.displayW = displayW;
    m.displayH = displayH;
    m.stagePxW = x;
    m.stagePxH = stagePxH > 0 ? stagePxH : y;
    m.android = android;
    return m;
}

void expectRect(const rt::Rect& got, const rt::Rect& want) {
    EXPECT_DOUBLE_EQ(got.x, want.x);
    EXPECT_DOUBLE_EQ(got.y, want.y);
    EXPECT_DOUBLE_EQ(got.width, want.width);
    EXPECT_DOUBLE_EQ(got.height, want.height);
}

TEST(WebViewWrapperTest, RectanglesArePlacedInPixelsByThePlatformsRules) {
    // One rectangle in stage units serves for all the devices. On the tall Android screen k is
    // 1080 / 640 = 1.6875, which gives x 80k = 135, width 480k = 810 and height 400k = 675. The y
    // is 360k = 607.5 plus 255, half of what 1120 units (1890 pixels) leave of 2400. On the tall
    // iOS screen k is 1.828125, and the last term is 75k = 137.1, rounded to 137, or 76k = 138.9,
    // rounded to 139. The iPad's 183 is 100k = 182.86 rounded, half of the 200 units by which 840
    // exceeds 640.
    const rt::Rect ad{80, 360, 480, 400};
    struct Case {
        const char* what;
        NativeWebViewPackage::Metrics m;
        rt::Rect want;
    };
    const Case cases[] = {
        // Android 1080 x 2400 with the stage 2400 pixels high.
        {"android tall", screen(1080, 2400, 420, 640, 1270, true, 2400), {135, 862.5, 810, 675}},
        // The desktop and a 7 : 4 screen: k is X / 640.
        {"desktop", screen(640, 1120, 72, 640, 1120, false), {80, 360, 480, 400}},
        {"7:4 phone", screen(1280, 2240, 326, 640, 1120, false), {160, 720, 960, 800}},
        // iOS 1170 x 2532 (more than twice as tall): below 400 dpi the
        // offset grows by one stage unit, at 400 or more it is only rounded.
        {"ios tall, 326 dpi",
         screen(1170, 2532, 326, 640, 1270, false),
         {146.25, 360 * 1.828125 + (2532 - 1270 * 1.828125) / 2 + 139, 877.5, 731.25}},
        {"ios tall, 460 dpi",
         screen(1170, 2532, 460, 640, 1270, false),
         {146.25, 360 * 1.828125 + (2532 - 1270 * 1.828125) / 2 + 137, 877.5, 731.25}},
        // A wide screen (1536 x 2048): landscape, k is Y / 1120.
        {"ipad",
         screen(1536, 2048, 264, 840, 1120, false),
         {80 * 2048.0 / 1120 + 183, 360 * 2048.0 / 1120, 480 * 2048.0 / 1120, 400 * 2048.0 / 1120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakePort port;
        NativeWebViewPackage wrapper(&port, c.m);
        // The view exists as soon as the wrapper is constructed, and its first rectangle reaches
        // the port unscaled on each of these screens.
        expectRect(port.made[0]->rect, NativeWebViewPackage::kCreateRect);
        wrapper.setViewPort(ad);
        expectRect(port.made[0]->rect, c.want);
    }
}

TEST(WebViewWrapperTest, ANegativeYParksTheViewUnconverted) {
    for (bool android : {false, true}) {
        SCOPED_TRACE(android ? "android" : "ios");
        FakePort port;
        NativeWebViewPackage wrapper(&port, screen(1080, 2400, 420, 640, 1270, android, 2400));
        FakeView& view = *port.made[0];
        EXPECT_EQ(view.shown, !android) << "an Android view starts out of sight";
        // A y of 0 is the edge of the rule and still counts as on screen: the view is shown and
        // converted, so the centring offset of the tall screen makes its pixel y positive.
        wrapper.setViewPort({80, 0, 480, 400});
        EXPECT_TRUE(view.shown);
        EXPECT_GT(view.rect.y, 0);
        // Just below zero the rectangle passes through as given. Conversion would have turned the
        // x of 80 into 135 on this screen.
        wrapper.setViewPort({80, -0.5, 480, 400});
        expectRect(view.rect, {80, -0.5, 480, 400});
        EXPECT_EQ(view.shown, !android);
        wrapper.setViewPort({10, -2000, 620, 1160});
        expectRect(view.rect, {10, -2000, 620, 1160});
    }
}

TEST(WebViewWrapperTest, HandlersRunOnlyUnderTheMappedTypes) {
    FakePort port;
    NativeWebViewPackage wrapper(&port, screen(640, 1120, 72, 640, 1120, false));
    std::vector<std::string> ran;
    auto onComplete =
        wrapper.addEventListener(rt::EventType::Complete, [&](rt::Event&) { ran.push_back("complete"); });
    // Click is not among the mapped types, so this handler must never reach the view. Its dispatch
    // below would otherwise add a second entry to the list.
    wrapper.addEventListener(rt::EventType::Click, [&](rt::Event&) { ran.push_back("click"); });
    rt::Event complete(rt::EventType::Complete), click(rt::EventType::Click);
    port.made[0]->dispatchHere(complete);
    port.made[0]->dispatchHere(click);
    EXPECT_EQ(ran, std::vector<std::string>{"complete"});
    // Removal needs the handle that addEventListener returned. The same event sent once more must
    // leave the count at one.
    wrapper.removeEventListener(rt::EventType::Complete, onComplete);
    port.made[0]->dispatchHere(complete);
    EXPECT_EQ(ran.size(), 1u);
}

TEST(WebViewWrapperTest, ReleasingOneViewLeavesTheServiceForTheOther) {
    FakePort port;
    const auto m = screen(640, 1120, 72, 640, 1120, false);
    // Both wrappers share one port and are built in this order, so made[0] is the wall's view and
    // made[1] the ad's.
    NativeWebViewPackage wall(&port, m), ad(&port, m);
    wall.dispose();
    EXPECT_TRUE(port.made[0]->disposed);
    // Releasing hides the view as well as disposing of it.
    EXPECT_FALSE(port.made[0]->shown);
    EXPECT_EQ(port.shutdowns, 0) << "the other view still needs the service";
    ad.loadURL("https://api.tovemarsh.example/app_cm/300x250_disp_ver2.php");
    EXPECT_EQ(port.made[1]->loaded.size(), 1u);
    ad.dispose();
    EXPECT_EQ(port.shutdowns, 1) << "the last view takes the service with it";
    wall.loadURL("https://x.example/"); // a released wrapper does nothing
}

} // namespace

// The platform's shared pieces: device profiles, screen sizes, the URL rule
// of the browser port and the picture decoder.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/common/decoders.hpp"
#include "platform/common/device.hpp"
#include "platform/common/host.hpp"
#include "platform/common/presenter.hpp"
#include "platform/common/random.hpp"

namespace {

using platform::Profile;

// Built from the path the compiler was given for this source, so the fixtures are looked for
// beside the test and not in the folder the tests run in. Where that path is relative, it still
// resolves against the working folder.
const std::filesystem::path kFixtures = std::filesystem::path(__FILE__).parent_path() / "fixtures";

TEST(DeviceProfile, ReportsThePlatformTextsAndScreenOfEachProfile) {
    struct Case {
        Profile profile;
        platform::ScreenSize screen;
        const char *os, *manufacturer, *model;
        // What the game is told, which can differ from the screen it was given: the desktop row
        // with 1110x1940 still expects 640x1120, while the phone and tablet rows expect their own
        // screen back.
        int reportedW, reportedH;
    } cases[] = {
        // Every desktop is the development desktop with the design-size stage.
        {Profile::Desktop, {640, 1120}, "Windows 10", "Windows", "", 640, 1120},
        {Profile::Desktop, {1110, 1940}, "Windows 10", "Windows", "", 640, 1120},
        {Profile::Ios, {1179, 2556}, "iPhone OS 17.2 iPhone15,2", "iOS", "iPhone15,2", 1179, 2556},
        {Profile::Ios, {750, 1334}, "iPhone OS 17.2 iPhone14,6", "iOS", "iPhone14,6", 750, 1334},
        {Profile::Ios, {1536, 2048}, "iPadOS 17.2 iPad7,5", "iOS", "iPad7,5", 1536, 2048},
        // Screens no model has still get a model of the right kind.
        {Profile::Ios, {1000, 2200}, "iPhone OS 17.2 iPhone14,5", "iOS", "iPhone14,5", 1000, 2200},
        {Profile::Ios, {1200, 1600}, "iPadOS 17.2 iPad13,18", "iOS", "iPad13,18", 1200, 1600},
        {Profile::Android, {1080, 2400}, "Android 14", "Android", "Pixel 7", 1080, 2400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(platform::profileName(c.profile)) + " " + std::to_string(c.screen.width));
        rt::DeviceInfo d = platform::makeDevice(c.profile, c.screen);
        EXPECT_EQ(d.os, c.os);
        EXPECT_EQ(d.manufacturer, c.manufacturer);
        EXPECT_EQ(d.model, c.model);
        EXPECT_EQ(d.screenWidthPx, c.reportedW);
        EXPECT_EQ(d.screenHeightPx, c.reportedH);
        // The language does not depend on the profile, so it has no column in the table.
        EXPECT_EQ(d.language, "ja");
    }
}

TEST(DeviceProfile, ParsesNamesAndScreenSizes) {
    EXPECT_EQ(platform::parseProfile("ios"), Profile::Ios);
    EXPECT_EQ(platform::parseProfile("android"), Profile::Android);
    EXPECT_EQ(platform::parseProfile("desktop"), Profile::Desktop);
    // Names match by exact case. A failed parse gives an empty result, which equals no profile, so
    // the comparisons above also prove that a value came back.
    EXPECT_FALSE(platform::parseProfile("iOS"));
    EXPECT_FALSE(platform::parseProfile(""));

    auto s = platform::parseScreenSize("1179x2556");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->width, 1179);
    EXPECT_EQ(s->height, 2556);
    // The parser takes the whole text or nothing. "640x1120x3" would slip past a reader that stops
    // after two numbers, and "0x1120" and "99999x100" are well formed but out of range.
    for (const char* bad :
         {"", "640", "640x", "x1120", "0x1120", "640x-1", "640x1120x3", "64ox1120", " 640x1120", "99999x100"})
        EXPECT_FALSE(platform::parseScreenSize(bad)) << bad;
}

TEST(WebUrl, OnlyWebPagesGoToTheBrowser) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://example.com/app_p/privacy.html", true},
        {"http://example.com/api_v1/review.php?app_id=198", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"https://", false},
        {"https:///local", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {"ftp://example.com/", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::isWebUrl(c.url), c.allowed) << c.url;
}

TEST(SeededRandom, RepeatsForASeedAndStaysBelowOne) {
    platform::SeededRandom a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        double x = a.next();
        // Exact equality of doubles is meant here: generators with the same seed must agree to the
        // last bit at every step.
        EXPECT_EQ(x, b.next());
        // One differing draw in the thousand is enough, since two seeds may agree on a single
        // value. The operator does not short-circuit, so c advances in step with a and b even once
        // differs is true.
        differs |= x != c.next();
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
    EXPECT_TRUE(differs);
}

// Pixels as the bitmaps keep them: premultiplied, 0xAABBGGRR.
TEST(Decoders, PicturesArePremultipliedRgba) {
    platform::SdlDecoders decoders;
    for (const char* name : {"rgba_2x2.png", "rgba_2x2.webp"}) {
        SCOPED_TRACE(name);
        auto px = decoders.decodeImage(kFixtures / name);
        ASSERT_TRUE(px);
        ASSERT_EQ(px->width, 2);
        ASSERT_EQ(px->height, 2);
        // The size counts pixels, not bytes: 2 x 2 gives four 32-bit words, row by row.
        ASSERT_EQ(px->rgba.size(), 4u);
        EXPECT_EQ(px->rgba[0], 0xff0000ffu); // opaque red
        // Premultiplying scales each colour by the alpha: 0xff * 0x80 / 0xff is 0x80, so all four
        // bytes come out equal.
        EXPECT_EQ(px->rgba[1], 0x80808080u); // white at half cover
        EXPECT_EQ(px->rgba[2], 0x00000000u); // transparent green loses its colour
        EXPECT_EQ(px->rgba[3], 0xffff0000u); // opaque blue
    }
}

TEST(Decoders, DamagedOrMissingPicturesGiveNothing) {
    platform::SdlDecoders decoders;
    // A failure comes back as an empty result; an exception thrown by the decoder would fail this
    // test as well.
    EXPECT_FALSE(decoders.decodeImage(kFixtures / "truncated.png"));
    EXPECT_FALSE(decoders.decodeImage(kFixtures / "no-such-file.webp"));
    EXPECT_FALSE(decoders.openSound(kFixtures / "no-such-file.ogg", false));
}

// The game's screen fitted into pictures of other shapes: whole, centred,
// and pointer positions mapped back onto the screen's pixels.
TEST(Presenter, FitsTheScreenWholeAndMapsPointsBack) {
    struct Case {
        int pictureW, pictureH;
        // The smaller of the two side ratios. For 555x970 these are 0.8672 and 0.8661, so the
        // height decides. That leaves 0.71 pixels of spare width, yet the origin is expected at
        // exactly 0 and not at 0.36: the margins are whole pixels.
        double fit;
        // Half of the spare room on each side: 1280x1120 at fit 1 leaves 640 pixels of width, so
        // the screen starts at x 320.
        rt::Point pictureOfOrigin; // where the screen's top-left corner lands
    } cases[] = {
        {640, 1120, 1.0, {0, 0}},    {1280, 2240, 2.0, {0, 0}},  {555, 970, 970.0 / 1120, {0, 0}},
        {1280, 1120, 1.0, {320, 0}}, {640, 1320, 1.0, {0, 100}}, {320, 1120, 0.5, {0, 280}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pictureW) + "x" + std::to_string(c.pictureH));
        platform::Presenter p(640, 1120, c.pictureW, c.pictureH);
        EXPECT_NEAR(p.fit(), c.fit, 1e-9);
        rt::Point origin = p.pictureToScreen(c.pictureOfOrigin);
        EXPECT_NEAR(origin.x, 0, 1e-9);
        EXPECT_NEAR(origin.y, 0, 1e-9);
        // The opposite corner pins the scale as the origin pinned the offset; a wrong fit with a
        // right margin would pass the first check and fail here.
        rt::Point corner =
            p.pictureToScreen({c.pictureOfOrigin.x + 640 * c.fit, c.pictureOfOrigin.y + 1120 * c.fit});
        EXPECT_NEAR(corner.x, 640, 1e-6);
        EXPECT_NEAR(corner.y, 1120, 1e-6);
    }
}

} // namespace

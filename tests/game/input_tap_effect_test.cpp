// The tap ripples: one ripple a frame at the last click, none under a
// cover, a pool of 30 taken from the lowest free number, taps that go
// through the ripples, and the ripple's drawn life at two screen scales.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "lib/TapEffect/TapEffectManager.hpp"
#include "platform/common/decoders.hpp"
#include "runtime/fakes.hpp"
#include "runtime/library.hpp"
#include "runtime/render.hpp"
#include "system/MyClickManager.hpp"

namespace tovemarsh {
namespace {

namespace fs = std::filesystem;

class TapEffectTest : public ::testing::Test {
protected:
    TapEffectTest() {
        rig.player->setTouchInput(true);
        // Fills the whole area the tests tap in, so a tap anywhere has something to hit. The cover
        // is passed as a callback that reads the member, so a test can change it after the manager
        // is built.
        host->graphics.beginFill(0x14132b);
        host->graphics.drawRect(0, 0, 640, 1120);
        rig.stage().addChild(host);
        taps = std::make_unique<TapEffectManager>(*host, library, true, [this] { return covered; });
    }
    void tap(double x, double y) {
        rig.down(x, y);
        rig.up(x, y);
    }
    int playing() const {
        int n = 0;
        // Slot 0 of the pool is empty and ripples are numbered from 1, hence the null check.
        // effect() has none, so it must not be called with 0.
        for (const auto& e : taps->effects())
            if (e && e->isDisp()) ++n;
        return n;
    }
    EffectMC& effect(int i) const { return *taps->effects()[static_cast<std::size_t>(i)]; }

    rt::fakes::TestRig rig;
    rt::Library library{rig.decoders, "no-assets", 1};
    std::shared_ptr<rt::Sprite> host = std::make_shared<rt::Sprite>();
    bool covered = false;
    // Declared last so that it is destroyed first: it was given references to the host and the
    // library and a callback that reads the flag above.
    std::unique_ptr<TapEffectManager> taps;
};

TEST_F(TapEffectTest, PoolIsParkedOnTheHost) {
    EXPECT_EQ(taps->effects()[0], nullptr);
    for (int i = 1; i <= TapEffectManager::TAP_EFFECT_MAX; ++i) {
        EXPECT_FALSE(effect(i).visible);
        EXPECT_EQ(effect(i).x, EffectMC::PARK_X);
        EXPECT_EQ(effect(i).currentFrame(), EffectMC::FRAME_COUNT);
        EXPECT_EQ(effect(i).parent(), host.get());
    }
    EXPECT_TRUE(taps->isEffectEnabled());
}

TEST_F(TapEffectTest, OneRippleAFrameAtTheLastClickThenParkedAfterItsFrames) {
    tap(100, 200);
    tap(300, 400);
    EXPECT_EQ(playing(), 0) << "clicks only mark";
    // The frame turns the mark left by the clicks into a ripple. The second tap has replaced the
    // first one's position, so a single ripple starts, at 300, 400.
    rig.frames(1);
    ASSERT_EQ(playing(), 1);
    EXPECT_EQ(effect(1).x, 300);
    EXPECT_EQ(effect(1).y, 400);
    EXPECT_TRUE(effect(1).visible);
    EXPECT_EQ(host->getChildAt(host->numChildren() - 1).get(), &effect(1)) << "on top";
    // The frame that started the ripple counts as its first, so after 22 more it is in its 23rd
    // and still shown. The next one parks it.
    rig.frames(22);
    EXPECT_TRUE(effect(1).isDisp());
    rig.frames(1);
    EXPECT_FALSE(effect(1).isDisp());
    EXPECT_FALSE(effect(1).visible);
    EXPECT_EQ(effect(1).x, EffectMC::PARK_X);
}

TEST_F(TapEffectTest, CoveredClicksAndPressesThatEndElsewhereShowNothing) {
    covered = true;
    tap(100, 200);
    rig.frames(1);
    covered = false;
    rig.frames(1);
    EXPECT_EQ(playing(), 0) << "a covered click is not kept for later";

    auto button = std::make_shared<rt::Sprite>();
    button->graphics.beginFill(0xb98a4a);
    button->graphics.drawRect(0, 0, 100, 100);
    host->addChild(button);
    // The press lands on the button and the release on the host beside it, so the two do not make
    // a click and nothing is marked.
    rig.down(50, 50);
    rig.move(300, 300);
    rig.up(300, 300);
    rig.frames(1);
    EXPECT_EQ(playing(), 0);
}

TEST_F(TapEffectTest, FullPoolDropsTapsAndThenTakesTheLowestFree) {
    // A ripple lives 23 frames and a frame starts one: the pool is filled
    // by hand but for its last ripple.
    for (int i = 1; i < TapEffectManager::TAP_EFFECT_MAX; ++i)
        taps->effects()[static_cast<std::size_t>(i)]->startAnim(0, 0);
    tap(600, 600);
    rig.frames(1);
    EXPECT_EQ(playing(), 30);
    EXPECT_EQ(effect(30).x, 600);
    tap(320, 560);
    rig.frames(1);
    EXPECT_EQ(playing(), 30) << "a tap while all play is dropped";
    // With 5 and 9 free, the next ripple must take 5 and leave 9 parked, though 9 was freed last.
    taps->effects()[5]->stopAnim();
    taps->effects()[9]->stopAnim();
    tap(320, 560);
    rig.frames(1);
    EXPECT_TRUE(effect(5).isDisp());
    EXPECT_EQ(effect(5).x, 320);
    EXPECT_FALSE(effect(9).isDisp());

    // Also stops the ripples already playing, at once and without a frame. A tap made while
    // disabled is lost: after enabling, only the new tap shows.
    taps->effectDisable();
    EXPECT_EQ(playing(), 0);
    tap(320, 560);
    rig.frames(1);
    EXPECT_EQ(playing(), 0);
    taps->effectEnable();
    tap(320, 560);
    rig.frames(1);
    EXPECT_EQ(playing(), 1);
}

TEST_F(TapEffectTest, TapsGoThroughRipplesToTheButtonBeneath) {
    MyClickManager clicks;
    auto button = std::make_shared<rt::Sprite>();
    button->graphics.beginFill(0xb98a4a);
    button->graphics.drawRect(0, 0, 100, 100);
    // The ripples are children of the host as well, so index 0 puts the button beneath them.
    host->addChildAt(button, 0);
    int tapped = 0;
    clicks.addEventListener(button, [&](rt::MouseEvent&) { ++tapped; });
    tap(50, 50);
    rig.frames(1);
    ASSERT_EQ(playing(), 1);
    EffectMC& ripple = effect(1);
    // Something drawn on the ripple, over the button.
    ripple.graphics.beginFill(0x7fd6c8);
    // The circle covers the tap point, which gives the ripple a shape that could catch the
    // pointer. Without it the second tap might reach the button merely because nothing was in the
    // way.
    ripple.graphics.drawCircle(0, 0, 60);
    tap(50, 50);
    rig.frames(1);
    EXPECT_EQ(tapped, 2);
    EXPECT_EQ(playing(), 2);
}

// The finished art, drawn as a phone would show it: the ripple is seen
// round the tap point early on, spreads, and is gone before it parks.
TEST(TapEffectArt, RippleSpreadsAndFadesAtTwoScales) {
    platform::SdlDecoders decoders;
    for (const double scale : {1.0, 1.84}) {
        rt::fakes::TestRig rig;
        rt::Library library(decoders, fs::current_path() / "assets", scale);
        // Skipping leaves the whole test, not just this scale, so a checkout without built art
        // does not count as a failure.
        if (!library.load() || !library.hasSymbol(EffectMC::SYMBOL))
            GTEST_SKIP() << "the assets are not built";
        auto host = std::make_shared<rt::Sprite>();
        host->graphics.beginFill(0x14132b);
        host->graphics.drawRect(0, 0, 640, 1120);
        rig.stage().addChild(host);
        TapEffectManager taps(*host, library);
        rig.down(320, 560);
        rig.up(320, 560);
        rig.frames(1);
        const int size = static_cast<int>(200 * scale);
        // The reach of the drawing from the tap point, in units, at a frame.
        const auto inkReach = [&](const std::string& png) {
            rt::Canvas canvas(size, size);
            // The translation applies first and moves the tap point 320, 560 to 100, 100, the
            // middle of a view of 200 units. The scaling then turns units into pixels: at 1.84 the
            // view is 368 pixels wide and its middle is at 184.
            canvas.renderTree(*host, rt::Matrix::scaling(scale, scale) * rt::Matrix::translation(-220, -460));
            // The corner serves as the background colour. It lies about 141 units from the tap
            // point, well beyond the 90 that the ripple may reach below.
            const std::uint32_t background = canvas.pixel(0, 0);
            EXPECT_TRUE(canvas.writePng(png));
            double reach = 0;
            for (int py = 0; py < size; ++py) {
                for (int px = 0; px < size; ++px) {
                    if (canvas.pixel(px, py) == background) continue;
                    // Back from pixels to units, so the same limits hold at both scales: pixel 184
                    // at scale 1.84 gives 184 / 1.84 - 100 = 0.
                    const double dx = px / scale - 100, dy = py / scale - 100;
                    reach = std::max(reach, std::sqrt(dx * dx + dy * dy));
                }
            }
            return reach;
        };
        const std::string tag = scale == 1.0 ? "100" : "184";
        const double early = inkReach("tap_effect_f01_" + tag + ".png");
        // The steps add up to the frames in the picture names: 1, then 6, 14 and 22. The 14th is
        // drawn only for its picture. The 22nd is still within the ripple's 23 frames, so a reach
        // of 0 there means the art has faded and not that the clip was hidden.
        rig.frames(5);
        const double mid = inkReach("tap_effect_f06_" + tag + ".png");
        rig.frames(8);
        inkReach("tap_effect_f14_" + tag + ".png");
        rig.frames(8);
        const double late = inkReach("tap_effect_f22_" + tag + ".png");
        EXPECT_GT(early, 5) << scale;
        EXPECT_LT(early, 35) << scale;
        EXPECT_GT(mid, early) << scale;
        EXPECT_LT(mid, 90) << scale;
        EXPECT_EQ(late, 0) << "faded out before it parks, at " << scale;
    }
}

} // namespace
} // namespace tovemarsh

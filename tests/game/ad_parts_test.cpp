// The still card and the video-loading overlay on their own: showing twice,
// the idle switch in review mode and its time, the overlay's languages, its
// animation and its cancel flag.
#include <gtest/gtest.h>

#include "ad_fixture.hpp"
#include "lib/InterAdMC.hpp"
#include "quillkit/pop/DefaultVideoLoading.hpp"

namespace {

using namespace tovemarsh;
using adtest::AdTest;

class PartsTest : public AdTest {
protected:
    int logged(const std::string& text) const {
        int n = 0;
        for (const std::string& line : logLines)
            n += line.find(text) != std::string::npos;
        return n;
    }
};

// A second show of a shown card only mutes again: no second start, the
// frame stays; a close of a hidden card does nothing.
TEST_F(PartsTest, CardShownTwice) {
    launchAs(platform::Profile::Desktop);
    ASSERT_TRUE(untilSdkStarted());
    card().show(InterAdType::HOUCHI);
    card().show(InterAdType::CHUDAN);
    EXPECT_EQ(card().currentFrame(), InterAdMC::FRAME_HOUCHI);
    EXPECT_EQ(logged("インステ開始。"), 1);
    EXPECT_EQ(main().getChildAt(main().numChildren() - 1).get(), &card()) << "on top";
    card().close();
    card().close();
    EXPECT_EQ(logged("インステ終了。 区分: Houchi"), 1);
    EXPECT_EQ(main().getChildAt(0).get(), &card()) << "back at the bottom";
    EXPECT_FALSE(card().visible);
}

// In review mode the idle switch reads on while no check runs; a time given
// while switched off holds for the next time it is on.
TEST_F(PartsTest, IdleSwitch) {
    launchAs(platform::Profile::Desktop);
    ads().sinsaApiSuccessHandler("");
    logLines.clear();
    ads().setHouchiOn(true);
    EXPECT_TRUE(ads().getHouchiOn());
    EXPECT_EQ(logged("放置時チェックを OFF にしました。"), 1);
    frames(10);
    EXPECT_EQ(card().houchiCount(), 0);
    ads().setHouchiOn(false, 30);
    EXPECT_EQ(card().houchiFrameLimit(), 30 * main().fps);
}

// The overlay: "ja" shows the Japanese face, any other language the English
// one; show restarts the flag and plays, close stops at the first frame;
// after dispose the cancel button no longer counts.
TEST_F(PartsTest, Overlay) {
    launchAs(platform::Profile::Desktop);
    for (const auto& [lang, face] : {std::pair{"ja", "ja"}, {"en", "en"}, {"fr", "en"}}) {
        auto made = quillkit::DefaultVideoLoading::create(main().library(), lang);
        ASSERT_NE(made->popBase(), nullptr);
        EXPECT_EQ(made->popBase()->currentFrameLabel(), face) << lang;
        EXPECT_FALSE(made->visible);
        EXPECT_EQ(made->x, 320);
        EXPECT_EQ(made->y, 560);
    }
    quillkit::BaseVideoLoading& pop = overlay();
    pop.show();
    frames(5);
    EXPECT_TRUE(pop.isPlaying());
    EXPECT_GT(pop.currentFrame(), 1);
    auto cancel = pop.getChildByName("cancelButton");
    tapOn(*cancel);
    EXPECT_TRUE(pop.isCancel());
    EXPECT_TRUE(pop.visible) << "the overlay waits for the facade to close it";
    pop.close();
    EXPECT_EQ(pop.currentFrame(), 1);
    EXPECT_TRUE(pop.isCancel());
    pop.show();
    EXPECT_FALSE(pop.isCancel());
    pop.dispose();
    pop.show();
    tapOn(*cancel);
    EXPECT_FALSE(pop.isCancel());
}

} // namespace

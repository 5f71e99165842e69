// Draws the still card in both looks and the video-loading overlay in both
// languages at the game's screen sizes on the desktop, where the mediation
// dummy draws the rectangle ad, and keeps the pictures beside the tests. The
// ad lands in the card's window and covers neither its words nor its close
// button; the buttons stay above the banner's band.
#include <gtest/gtest.h>

#include "Pop/ClearPop.hpp"
#include "Pop/ResultPop.hpp"
#include "ad_fixture.hpp"
#include "lib/InterAdMC.hpp"
#include "quillkit/pop/DefaultVideoLoading.hpp"

namespace {

using namespace tovemarsh;
using adtest::AdTest;
namespace fs = std::filesystem;

// In the units of the topmost ancestor, as it is compared only with rectangles from onStage. A
// bottom edge of exactly 1020 still passes.
constexpr double kBannerTop = 1020;

// Climbs to the topmost ancestor, so that objects under different parents are measured in one
// space. An object without a parent would be measured in its own space, which is why the checks
// assert the ad's parent before they ask for its rectangle.
rt::Rect onStage(const rt::DisplayObject& o) {
    const rt::DisplayObject* top = &o;
    while (top->parent())
        top = top->parent();
    return o.getBounds(top);
}

// The comparisons are strict, so rectangles that only touch do not overlap: an ad ending at y 700
// and a button starting at y 700 give 700 < 700, which is false.
bool overlaps(const rt::Rect& a, const rt::Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

class AdRenderTest : public AdTest {};

TEST_F(AdRenderTest, StillCardAndOverlayAtEachScreenSize) {
    for (const auto screen : {platform::ScreenSize{640, 1120}, platform::ScreenSize{750, 1334},
                              platform::ScreenSize{1170, 2532}, platform::ScreenSize{1536, 2048}}) {
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        SCOPED_TRACE(size);
        // Each size gets its own application on an empty storage. The old platform goes first, so
        // that it is not still running on the directory being deleted.
        platform.reset();
        fs::remove_all(storage);
        fs::create_directories(storage);
        launchAs(platform::Profile::Desktop, screen);
        ASSERT_TRUE(untilSdkStarted());
        ASSERT_TRUE(ads().isReadyInterAdRectan());

        // The local name hides the fixture's card(), hence the this->. The cast gives null for
        // another card type, and the next line then ends the test.
        auto* card = dynamic_cast<InterAdMC*>(&this->card());
        ASSERT_NE(card, nullptr);
        // Runs once for each look. An ASSERT in a lambda leaves only the lambda, so when the ad is
        // missing the failure is recorded but the picture is still taken.
        const auto checkCard = [&] {
            const rt::Rect slot = onStage(*card->adDummy());
            const rt::Rect close = onStage(*card->closeButton());
            EXPECT_NEAR(slot.width, 540, 1);
            EXPECT_LE(close.bottom(), kBannerTop);
            MaxStubAdView* mrec = stub().mrecView();
            ASSERT_NE(mrec, nullptr);
            ASSERT_NE(mrec->parent(), nullptr) << "the rectangle ad shows on the card";
            const rt::Rect ad = onStage(*mrec);
            // Centres are compared, not edges, so the ad may differ in size from the window. With
            // a window at x 50 and 540 wide the centre is 320, and an ad 500 wide passes from x 68
            // to 72.
            EXPECT_NEAR(ad.x + ad.width / 2, slot.x + slot.width / 2, 2);
            EXPECT_NEAR(ad.y + ad.height / 2, slot.y + slot.height / 2, 2);
            EXPECT_FALSE(overlaps(ad, close)) << "the ad leaves the close button free";
        };
        ASSERT_TRUE(ads().showInterAdMC(InterAdType::CHUDAN));
        frames(2);
        EXPECT_EQ(card->currentFrame(), InterAdMC::FRAME_DEFAULT);
        checkCard();
        ASSERT_TRUE(platform->shot("ad-card-" + size + ".png"));
        // The card has to be closed before the idle look, because a show on a card already shown
        // keeps the frame it has.
        ads().closeInterAdMC();
        card->show(InterAdType::HOUCHI);
        frames(2);
        EXPECT_EQ(card->currentFrame(), InterAdMC::FRAME_HOUCHI);
        checkCard();
        ASSERT_TRUE(platform->shot("ad-card-idle-" + size + ".png"));
        ads().closeInterAdMC();

        for (const char* lang : {"ja", "en"}) {
            // The overlay is replaced for each language, so overlay() is called afresh each time
            // instead of being kept in a reference.
            ads().setVideoLoading(quillkit::DefaultVideoLoading::create(main().library(), lang));
            overlay().show();
            frames(10);
            const rt::Rect cancel = onStage(*overlay().getChildByName("cancelButton"));
            EXPECT_LE(cancel.bottom(), kBannerTop);
            EXPECT_GE(cancel.height, 68) << "a button of the house size";
            ASSERT_TRUE(platform->shot(std::string("ad-loading-") + lang + "-" + size + ".png"));
            overlay().close();
        }
    }
}

// The rectangle ad of the clear and result cards lands on the card's own
// place, at every screen size, and covers none of the card's words or
// buttons.
TEST_F(AdRenderTest, CardRectangleOnItsPlace) {
    for (const auto screen : {platform::ScreenSize{640, 1120}, platform::ScreenSize{1170, 2532},
                              platform::ScreenSize{1536, 2048}}) {
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        SCOPED_TRACE(size);
        platform.reset();
        fs::remove_all(storage);
        fs::create_directories(storage);
        launchAs(platform::Profile::Desktop, screen);
        ASSERT_TRUE(untilSdkStarted());
        frames(2);
        // Takes the card's place for the ad and the parts that must stay free. Unlike the still
        // card's check it also compares widths: a place 540 wide accepts an ad from 538 to 542.
        const auto check = [&](const rt::DisplayObject& place,
                               std::initializer_list<const rt::DisplayObject*> keep) {
            MaxStubAdView* mrec = stub().mrecView();
            ASSERT_NE(mrec, nullptr);
            ASSERT_NE(mrec->parent(), nullptr) << "the rectangle ad shows";
            const rt::Rect ad = onStage(*mrec);
            const rt::Rect slot = onStage(place);
            EXPECT_NEAR(ad.x + ad.width / 2, slot.x + slot.width / 2, 2);
            EXPECT_NEAR(ad.y + ad.height / 2, slot.y + slot.height / 2, 2);
            EXPECT_NEAR(ad.width, slot.width, 2);
            // Null and hidden parts are skipped, since a hidden button may lie under the ad
            // without harm. Only the part's own visible flag is looked at, not that of its
            // parents.
            for (const rt::DisplayObject* o : keep)
                if (o && o->visible) {
                    EXPECT_FALSE(overlaps(ad, onStage(*o))) << o->name;
                }
        };

        // Set before Open, which picks the card's texts and buttons from the current stage and
        // question.
        at(1, 1);
        auto clear =
            std::make_shared<ClearPop>(main().library(), main().library().clipSymbol(ClearPop::CLASS_NAME));
        main().addChild(clear);
        clear->Open();
        run(*clear, 30);
        check(*clear->rectan(),
              {clear->nameText().get(), clear->resultText().get(), clear->nextButton().get(),
               clear->nextButton2().get(), clear->selectButton().get()});
        ASSERT_TRUE(platform->shot("ad-clear-" + size + ".png"));
        clear->Close();
        // No frame runs after Close, so the card has to take the ad off the screen within that
        // call. The result card below then shows the same view again.
        EXPECT_EQ(stub().mrecView()->parent(), nullptr);

        auto result =
            std::make_shared<ResultPop>(main().library(), main().library().clipSymbol(ResultPop::CLASS_NAME));
        main().addChild(result);
        result->Open();
        // Gives the card time to come up, so the rectangles are taken at its resting place and not
        // on the way there.
        run(*result, 40);
        check(*result->rect(),
              {result->stageName().get(), result->scenarioText().get(), result->shareButton().get(),
               result->infoButton().get(), result->endButton().get()});
        ASSERT_TRUE(platform->shot("ad-result-" + size + ".png"));
    }
}

} // namespace

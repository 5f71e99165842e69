// Draws the hint (locked and read), share and friend-page pop-ups and the
// ending card, each at its rest, at the game's screen sizes with real texts,
// and keeps the pictures beside the tests; nothing of a card but its dim
// reaches into the banner's band at the foot.
#include <gtest/gtest.h>

#include "Pop/GameEndPop.hpp"
#include "Pop/HintPop.hpp"
#include "Pop/LinePop.hpp"
#include "Pop/ResultPop.hpp"
#include "Pop/SharePop.hpp"
#include "card_fixture.hpp"

namespace {

using namespace tovemarsh;
using cardtest::CardTest;
namespace fs = std::filesystem;

constexpr double kBannerTop = 1020;

class PopRenderTest : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        if (IsSkipped()) return;
        std::string hints =
            "OPENING\tバケツの 水は どこから 来た？##天井を 見上げて、しずくの 道を たどってみよう。\t+\t+\n";
        for (int st = 2; st <= Pro::STAGE_MAX; ++st)
            hints += "STAGE" + std::to_string(st) + "\t+\t+\t+\n";
        write(install / "textfile" / "hintData.txt", hints);
    }
};

TEST_F(PopRenderTest, DrawnAtEachScreenSize) {
    for (const auto screen : {platform::ScreenSize{640, 1120}, platform::ScreenSize{750, 1334},
                              platform::ScreenSize{1170, 2532}, platform::ScreenSize{1536, 2048}}) {
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        SCOPED_TRACE(size);
        platform.reset();
        fs::remove_all(storage);
        fs::create_directories(storage);
        launch(screen);
        at(1, 1);
        auto result = card<ResultPop>();
        const auto shoot = [&](BasePop& pop, const std::string& name) {
            ASSERT_TRUE(pop.visible) << name;
            ASSERT_TRUE(platform->shot("pops-" + name + "-" + size + ".png"));
        };
        // The buttons of a pop-up stay above the banner's band.
        const auto aboveBanner = [&](std::initializer_list<const ButtonBase*> list) {
            for (const ButtonBase* button : list)
                EXPECT_LE(button->getBounds(&main()).bottom(), kBannerTop + main().adjY) << button->name;
        };

        auto hint = card<HintPop>();
        hint->Open();
        run(*hint, 20);
        shoot(*hint, "hint-locked");
        aboveBanner({hint->watchButton().get()});
        hint->AdFinished();
        frames(1);
        shoot(*hint, "hint");
        hint->visible = false;

        result->Open();
        run(*result, 20);
        at(1, Pro::QUEST_AFTER);
        auto share = card<SharePop>();
        share->Open();
        run(*share, 20);
        shoot(*share, "share");
        aboveBanner({share->linkButton().get()});
        share->visible = false;

        auto line = card<LinePop>();
        line->Open();
        run(*line, 20);
        shoot(*line, "line");
        aboveBanner({line->addButton().get()});
        line->visible = false;
        result->visible = false;

        auto ending = card<GameEndPop>();
        ending->Open();
        run(*ending, 70);
        shoot(*ending, "ending-words");
        run(*ending, 260);
        ASSERT_TRUE(ending->buttonsEnabled());
        shoot(*ending, "ending");
        aboveBanner({ending->endButton().get(), ending->shareButton().get(), ending->jishaButton().get()});
    }
}

} // namespace

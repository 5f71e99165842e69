// Draws each card over a dark screen at the four screen sizes of the game,
// with the texts of stages 1 and 2 from the game's own table, and keeps the
// pictures beside the tests; nothing of a card may reach into the banner's
// band at the foot.
#include <gtest/gtest.h>

#include "Pop/AfterPop.hpp"
#include "Pop/ClearPop.hpp"
#include "Pop/FadePop.hpp"
#include "Pop/OpeningPop.hpp"
#include "Pop/ResultPop.hpp"
#include "card_fixture.hpp"

namespace {

using namespace tovemarsh;
using cardtest::CardTest;
namespace fs = std::filesystem;

constexpr double kBannerTop = 1020;

TEST_F(CardTest, DrawnAtEachScreenSize) {
    for (const auto screen : {platform::ScreenSize{640, 1120}, platform::ScreenSize{750, 1334},
                              platform::ScreenSize{1170, 2532}, platform::ScreenSize{1536, 2048}}) {
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        SCOPED_TRACE(size);
        platform.reset();
        fs::remove_all(storage);
        fs::create_directories(storage);
        ASSERT_TRUE(useBuiltTable()) << "the text tables are not built";
        launch(screen);
        auto fade = card<FadePop>();
        fade->SetReadyFadeOut();
        const auto shoot = [&](BasePop& pop, const std::string& name, int steps) {
            pop.Open();
            run(pop, steps);
            EXPECT_TRUE(pop.visible);
            EXPECT_LE(pop.getChildByName(BasePop::FRAME_NAME)->getBounds(&main()).bottom(), kBannerTop)
                << name;
            ASSERT_TRUE(platform->shot("card-" + name + "-" + size + ".png"));
            pop.visible = false;
        };
        auto opening = card<OpeningPop>();
        auto clear = card<ClearPop>();
        auto after = card<AfterPop>();
        auto result = card<ResultPop>();
        // Stage 1 has no after part; stage 2's second result and its second
        // question's take three lines.
        at(1, 1);
        shoot(*opening, "opening-1", 30);
        shoot(*clear, "clear-1", 30);
        at(1, Pro::QUEST_END);
        shoot(*result, "result-1", 30);
        at(2, 1);
        shoot(*opening, "opening-2", 30);
        at(2, 1, 3);
        shoot(*clear, "clear-2-1-3", 30);
        at(2, 2);
        shoot(*clear, "clear-2-2", 30);
        at(2, Pro::QUEST_END);
        shoot(*after, "after-2", 90);
        shoot(*result, "result-2", 30);
    }
}

} // namespace

// The menu, the no-video notice, the survey, the review request and its
// thanks drawn over the stage map at the phone shapes (and the menu on the
// tablet), once each has come up. The pictures go to MENU_SHOTS when it
// names a folder.
#include <cstdlib>

#include "Pop/MenuPop.hpp"
#include "Pop/NoAdPop.hpp"
#include "Pop/ReviewEndPop.hpp"
#include "Pop/ReviewPop.hpp"
#include "Pop/SurveyPop.hpp"
#include "map_fixture.hpp"

namespace maptest {
namespace {

struct Screen {
    const char* name;
    platform::ScreenSize size;
    bool menuOnly;
};

class MenuRenderTest : public MapTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(MenuRenderTest, EachPopUpIsDrawnOverTheMap) {
    enterMap(
        [](Pro& p) {
            for (int n = 1; n <= 4; ++n)
                p.SetStageClear(n);
            p.SetNextFlag(false);
            p.SetopenStageFlag(false);
            p.GetReviewFlag(); // no survey of its own
        },
        GetParam().size);
    const char* folder = std::getenv("MENU_SHOTS");
    const fs::path out = folder ? fs::path(folder) : root;
    std::vector<std::pair<const char*, tovemarsh::BasePop*>> pops{{"menu", map().menuPop()}};
    if (!GetParam().menuOnly)
        pops.insert(pops.end(), {{"noad", map().noAdPop()},
                                 {"survey", map().surveyPop()},
                                 {"review", map().reviewPop()},
                                 {"thanks", map().reviewEndPop()}});
    for (const auto& [what, pop] : pops) {
        ASSERT_NE(pop, nullptr) << what;
        pop->Open();
        frames(16);
        ASSERT_FALSE(pop->IsAnim()) << what << " has not come up";
        const fs::path file = out / (std::string(GetParam().name) + "-" + what + ".png");
        ASSERT_TRUE(platform->shot(file)) << file;
        EXPECT_GT(fs::file_size(file), 20000u) << file << " holds next to nothing";
        pop->Close();
        frames(16);
        EXPECT_FALSE(pop->visible) << what << " did not go";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuRenderTest,
                         ::testing::Values(Screen{"640x1120", {640, 1120}, false},
                                           Screen{"1170x2532", {1170, 2532}, false},
                                           Screen{"1536x2048", {1536, 2048}, true}),
                         [](const auto& param) { return std::string("s") + std::to_string(param.index); });

} // namespace
} // namespace maptest

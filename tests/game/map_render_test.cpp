// The stage map drawn at four screen shapes, at the foot, the middle and the
// head of the road. The pictures go to MAP_SHOTS when it names a folder.
#include <cstdlib>

#include "Pop/SurveyPop.hpp"
#include "map_fixture.hpp"

namespace maptest {
namespace {

struct Screen {
    const char* name;
    platform::ScreenSize size;
};

class MapRenderTest : public MapTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(MapRenderTest, TheMapIsDrawnAtTheFootTheMiddleAndTheHead) {
    enterMap(
        [](Pro& p) {
            for (int n = 1; n <= 14; ++n)
                p.SetStageClear(n);
            p.SetNextFlag(false);
            p.SetopenStageFlag(false);
            // The first clear of stage 3 asked for the survey: taken here,
            // so that the pictures show the map itself.
            p.GetReviewFlag();
        },
        GetParam().size);
    ASSERT_FALSE(map().surveyPop()->visible) << "the survey would hide the map";
    const char* folder = std::getenv("MAP_SHOTS");
    const fs::path out = folder ? fs::path(folder) : root;
    for (const auto& [place, stage] :
         {std::pair{"foot", 1}, std::pair{"middle", 15}, std::pair{"head", 30}}) {
        showStage(stage);
        const fs::path file = out / (std::string(GetParam().name) + "-" + place + ".png");
        ASSERT_TRUE(platform->shot(file)) << file;
        EXPECT_GT(fs::file_size(file), 20000u) << file << " holds next to nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MapRenderTest,
                         ::testing::Values(Screen{"640x1120", {640, 1120}}, Screen{"750x1334", {750, 1334}},
                                           Screen{"1170x2532", {1170, 2532}},
                                           Screen{"1536x2048", {1536, 2048}}),
                         [](const auto& param) { return std::string("s") + std::to_string(param.index); });

} // namespace
} // namespace maptest

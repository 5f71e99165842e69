// The stage map drawn at four screen shapes, at the foot, the middle and the
// head of the road. The pictures go to MAP_SHOTS when it names a folder.
#include <algorithm>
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

// What the screen shows of the scene, in design units: the design area
// whole and centred, with bands beyond it on two sides.
rt::Rect shownArea(platform::ScreenSize size) {
    const double w = size.width, h = size.height;
    if (h / w > 1120.0 / 640.0) {
        const double shown = 640 * h / w;
        return {0, (1120 - shown) / 2, 640, shown};
    }
    const double shown = 1120 * w / h;
    return {(640 - shown) / 2, 0, shown, 1120};
}

class MapEdgesTest : public MapTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(MapEdgesTest, TheMapsPictureAndThePaperReachEveryEdgeOfTheScreen) {
    enterMap([](Pro& p) { p.GetReviewFlag(); }, GetParam().size);
    SelectScene& scene = map();
    const rt::Rect shown = shownArea(GetParam().size);
    const rt::Rect paper = scene.paper()->getBounds(&scene);
    EXPECT_LE(paper.left(), shown.left());
    EXPECT_GE(paper.right(), shown.right());
    EXPECT_LE(paper.top(), shown.top());
    EXPECT_GE(paper.bottom(), shown.bottom());

    // The view, and the scenery laid beyond its ends where it falls short.
    const rt::Rect view = scene.scrollMask()->getBounds(&scene);
    EXPECT_LE(view.left(), shown.left());
    EXPECT_GE(view.right(), shown.right());
    double top = view.top(), bottom = view.bottom();
    for (const auto& strip : {scene.bleedFoot(), scene.bleedHead()}) {
        if (!strip->visible) continue;
        const rt::Rect drawn = strip->getBounds(&scene);
        EXPECT_LT(drawn.top(), view.bottom()) << "the strip reaches over the view's edge";
        EXPECT_GT(drawn.bottom(), view.top());
        top = std::min(top, drawn.top());
        bottom = std::max(bottom, drawn.bottom());
    }
    EXPECT_LE(top, shown.top());
    EXPECT_GE(bottom, shown.bottom());
    // A strip is shown only where the screen passes the view.
    EXPECT_EQ(scene.bleedFoot()->visible, shown.bottom() > view.bottom());
    EXPECT_EQ(scene.bleedHead()->visible, shown.top() < view.top());
}

INSTANTIATE_TEST_SUITE_P(Screens, MapRenderTest,
                         ::testing::Values(Screen{"640x1120", {640, 1120}}, Screen{"750x1334", {750, 1334}},
                                           Screen{"1170x2532", {1170, 2532}},
                                           Screen{"1536x2048", {1536, 2048}}),
                         [](const auto& param) { return std::string("s") + std::to_string(param.index); });

// The four shapes, and a taller phone whose screen passes the view at both
// ends.
INSTANTIATE_TEST_SUITE_P(Screens, MapEdgesTest,
                         ::testing::Values(Screen{"640x1120", {640, 1120}}, Screen{"750x1334", {750, 1334}},
                                           Screen{"1170x2532", {1170, 2532}},
                                           Screen{"1536x2048", {1536, 2048}},
                                           Screen{"1080x2520", {1080, 2520}}),
                         [](const auto& param) { return std::string("s") + std::to_string(param.index); });

} // namespace
} // namespace maptest

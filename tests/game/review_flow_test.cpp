// The survey and the review request on the real stage map: a first clear
// of a review stage brings the survey up once; the first answer leads to
// the review request, the others to the thanks; the review button records
// the review and opens the store page; review mode holds the survey back.
#include "Pop/ReviewEndPop.hpp"
#include "Pop/ReviewPop.hpp"
#include "Pop/SurveyPop.hpp"
#include "menu_fixture.hpp"

namespace menutest {
namespace {

using tovemarsh::ReviewEndPop;
using tovemarsh::ReviewPop;
using tovemarsh::SurveyPop;

class ReviewTest : public MenuTest {
protected:
    // Arrives at the map after the first clear of stage 3, its unlock done.
    void arriveAfterStage3() {
        enterMap([](tovemarsh::Pro& p) {
            for (int n = 1; n <= 3; ++n)
                p.SetStageClear(n);
            p.SetNextFlag(false);
            p.SetopenStageFlag(false);
        });
        frames(16);
    }
    SurveyPop& survey() { return *map().surveyPop(); }
    ReviewPop& request() { return *map().reviewPop(); }
    ReviewEndPop& thanks() { return *map().reviewEndPop(); }
};

TEST_F(ReviewTest, EachAnswerLeadsOn) {
    for (int answer = 0; answer < 3; ++answer) {
        SCOPED_TRACE(answer);
        arriveAfterStage3();
        ASSERT_TRUE(survey().visible);
        // Beside the answers nothing happens: only an answer closes it.
        platform->tap({320, 1000});
        frames(4);
        EXPECT_TRUE(survey().visible);
        platform->tap(centreOf(*survey().answer(static_cast<std::size_t>(answer))));
        frames(16);
        EXPECT_FALSE(survey().visible);
        EXPECT_EQ(survey().GetSelNum(), answer);
        EXPECT_EQ(request().visible, answer == 0);
        EXPECT_EQ(thanks().visible, answer != 0);
        platform->tap(centreOf(answer == 0 ? *request().closeButton() : *thanks().closeButton()));
        frames(16);
        EXPECT_FALSE(request().visible || thanks().visible);
        EXPECT_EQ(pro().isReview, 0);
        platform.reset();
        std::filesystem::remove_all(root / "storage");
        std::filesystem::create_directories(root / "storage");
    }
}

TEST_F(ReviewTest, TheSurveyComesOncePerFirstClear) {
    arriveAfterStage3();
    ASSERT_TRUE(survey().visible);
    platform->tap(centreOf(*survey().answer(1)));
    frames(16);
    platform->tap({320, 1000}); // the thanks' background
    frames(16);
    ASSERT_FALSE(thanks().visible);
    pro().SetStageClear(3); // a replay
    frames(4);
    EXPECT_FALSE(survey().visible);
}

TEST_F(ReviewTest, TheReviewButtonRecordsTheReviewAndOpensTheStorePage) {
    arriveAfterStage3();
    platform->tap(centreOf(*survey().answer(0)));
    frames(16);
    ASSERT_TRUE(request().visible);
    platform->tap(centreOf(*request().reviewButton()));
    EXPECT_EQ(pro().isReview, 1);
    ASSERT_EQ(platform->openedUrls().size(), 1u);
    EXPECT_NE(platform->openedUrls()[0].find("review"), std::string::npos) << platform->openedUrls()[0];
    frames(16);
    EXPECT_FALSE(request().visible);
    // Recorded in the save: no survey after the next first clear of a review stage.
    platform.reset();
    enterMap([](tovemarsh::Pro& p) {
        EXPECT_EQ(p.isReview, 1);
        for (int n = 4; n <= 15; ++n)
            p.SetStageClear(n);
        p.SetNextFlag(false);
        p.SetopenStageFlag(false);
    });
    frames(16);
    EXPECT_FALSE(survey().visible);
}

TEST_F(ReviewTest, ReviewModeHoldsTheSurveyBack) {
    enterMap([](tovemarsh::Pro& p) {
        p.links().reviewMode = [] { return true; };
        for (int n = 1; n <= 3; ++n)
            p.SetStageClear(n);
        p.SetNextFlag(false);
        p.SetopenStageFlag(false);
    });
    frames(16);
    EXPECT_FALSE(survey().visible);
    pro().links().reviewMode = [] { return false; };
    frames(1);
    EXPECT_TRUE(survey().visible) << "the raised flag waited";
}

} // namespace
} // namespace menutest

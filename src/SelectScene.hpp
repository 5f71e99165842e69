// The stage map: the hub between games. A tall map of the town's thirty
// places that the player drags up and down behind a mask; a tap on an open
// stage opens its quest select, from which the games start. Arriving after
// the first clear of a stage plays the unlock animation of the next one;
// arriving after a replay opens the quest select of the current stage by
// itself. The plate of the lowest stage not yet cleared bobs.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "runtime/events.hpp"
#include "runtime/library.hpp"
#include "runtime/movieclip.hpp"
#include "system/IFScene.hpp"

namespace tovemarsh {

class ButtonBase;
class Main;
class MenuPop;
class MyScroll;
class NoAdPop;
class QuestSelPop;
class ReviewEndPop;
class ReviewPop;
class StageName;
class StageSelectNode;
class SurveyPop;

class SelectScene : public rt::MovieClip, public IFScene {
public:
    static constexpr const char* kSceneName = "SelectScene";
    static constexpr const char* CLASS_NAME = "SelectScene";
    static constexpr const char* SYMBOL = "SelectScene";
    static constexpr const char* BGM = "BGM5";
    static constexpr const char* SE_SELECT = "SE_SEL1";
    static constexpr int STAGES = 30;
    // Bit of `onButtonFlag`: the last release picked an open stage.
    static constexpr int BIT_STAGE = 4;

    SelectScene();
    ~SelectScene() override;

    void _start() override;
    void play_loop(rt::Event& event) override;
    void _remove() override;
    void _delete() override;
    void _taiki() override;
    void _fukki() override;
    void _chudan() override {}
    void _active() override {}

    // Places the map on the current stage (or the lowest uncleared one).
    void SetStagePos();
    void InitScroll();
    void SelectQuest(int num);
    void AdCallBack(const std::string& result);

    // The limits and the anchor of the map's vertical position.
    double MIN_POS = 1125;
    double MAX_POS = 5560;
    double BASE_POS = -630;

    int onButtonFlag = 0;
    int stageNum = 0;
    double scrollStart = 0;
    double touchTime = 0;
    int openNum = -1;
    int newNum = 0;
    int frameCnt = 0;

    std::array<std::shared_ptr<StageSelectNode>, STAGES + 1> selObj{};
    std::array<std::shared_ptr<rt::MovieClip>, STAGES + 1> selHitObj{};
    std::array<std::shared_ptr<StageName>, STAGES + 1> stageNameObj{};

    std::shared_ptr<rt::MovieClip> stageBack() const { return stageBack_; }
    std::shared_ptr<rt::DisplayObject> scrollMask() const { return scrollMask_; }
    // The scenery laid beyond the view's foot and head on tall screens.
    std::shared_ptr<rt::DisplayObject> bleedFoot() const { return bleedFoot_; }
    std::shared_ptr<rt::DisplayObject> bleedHead() const { return bleedHead_; }
    std::shared_ptr<rt::DisplayObject> paper() const { return paper_; }
    QuestSelPop* questSelPop() const { return questSelPop_.get(); }
    MenuPop* menuPop() const { return menuPop_.get(); }
    NoAdPop* noAdPop() const { return noAdPop_.get(); }
    SurveyPop* surveyPop() const { return surveyPop_.get(); }
    ReviewPop* reviewPop() const { return reviewPop_.get(); }
    ReviewEndPop* reviewEndPop() const { return reviewEndPop_.get(); }
    ButtonBase* menuButton() const { return menuButton_.get(); }
    ButtonBase* jishaButton() const { return jishaButton_.get(); }
    MyScroll* myScroll() const { return myScroll_.get(); }

private:
    void OnScrollArea(rt::MouseEvent& event);
    void OffScrollArea(rt::MouseEvent& event);
    void arriveFromStage();
    void setStageLooks();
    void stepQuestSelPop();
    void stepReviewPops();
    bool anyPopShown() const;
    void dropHiddenBands();
    void fitToScreen();
    double sceneY(const rt::MouseEvent& event) const;

    Main* main_ = nullptr;
    std::shared_ptr<rt::MovieClip> stageBack_;
    std::shared_ptr<rt::DisplayObject> scrollMask_;
    std::shared_ptr<rt::DisplayObject> paper_;
    std::shared_ptr<rt::DisplayObject> bleedFoot_;
    std::shared_ptr<rt::DisplayObject> bleedHead_;
    double bleedFootDrawnY_ = 0;
    double bleedHeadDrawnY_ = 0;
    std::shared_ptr<ButtonBase> jishaButton_;
    std::shared_ptr<ButtonBase> menuButton_;
    std::shared_ptr<QuestSelPop> questSelPop_;
    std::shared_ptr<MenuPop> menuPop_;
    std::shared_ptr<NoAdPop> noAdPop_;
    std::shared_ptr<SurveyPop> surveyPop_;
    std::shared_ptr<ReviewPop> reviewPop_;
    std::shared_ptr<ReviewEndPop> reviewEndPop_;
    std::unique_ptr<MyScroll> myScroll_;
    rt::Subscription loop_;
    bool handlersSet_ = false;
    bool layoutDone_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tovemarsh

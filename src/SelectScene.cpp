#include "SelectScene.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <optional>

#include "MCScript/SelectFrame.hpp"
#include "MCScript/StageName.hpp"
#include "MCScript/StageSelectNode.hpp"
#include "Main.hpp"
#include "Pop/MenuPop.hpp"
#include "Pop/NoAdPop.hpp"
#include "Pop/QuestSelPop.hpp"
#include "Pop/ReviewEndPop.hpp"
#include "Pop/ReviewPop.hpp"
#include "Pop/SurveyPop.hpp"
#include "button/ButtonBase.hpp"
#include "button/ButtonClasses.hpp"
#include "lib/Pro.hpp"
#include "lib/SoundMaster.hpp"
#include "quillkit/core/Log.hpp"
#include "quillkit/utility/McUtil.hpp"
#include "system/AdManager.hpp"
#include "system/MainShori.hpp"
#include "system/MyClickManager.hpp"
#include "system/MyScroll.hpp"
#include "system/SceneArt.hpp"
#include "system/SceneController.hpp"
#include "system/Utils/SysUtil.hpp"

namespace tovemarsh {

namespace {

void log(const std::string& text) {
    quillkit::Log::logInfo(SelectScene::CLASS_NAME, text);
}

// The application object's library with the map's classes bound, so that
// the map's nodes, plates, panels and buttons are built as their classes;
// an empty library when there is no application object.
const rt::Library& mapLibrary() {
    rt::Library& library = sceneLibrary();
    bindButtonClasses(library);
    library.bind<StageSelectNode>(StageSelectNode::CLASS_NAME);
    library.bind<StageName>(StageName::CLASS_NAME);
    library.bind<SelectFrame>(SelectFrame::CLASS_NAME);
    library.bind<QuestSelPop>(QuestSelPop::CLASS_NAME);
    bindMenuPopClasses(library);
    bindReviewPopClasses(library);
    return library;
}

std::shared_ptr<const rt::ClipSymbol> mapSymbol() {
    return sceneSymbol(mapLibrary(), SelectScene::SYMBOL, SelectScene::CLASS_NAME,
                       "ステージマップの絵がありません。");
}

// The ad facade's part in the map: the idle and resume interstitials on,
// and the own full-screen ad when none has been shown.
void mapAds(Main& main) {
    if (!main.adManager) return;
    main.adManager->setHouchiOn(true);
    main.adManager->setChudanFukkiOn(true);
    if (main.adManager->zengamenCnt == 0) main.adManager->showJishaZengamen();
}

bool appWallShown(Main& main) {
    return main.adManager && main.adManager->isShownJishaWall();
}

void showAppWall(Main& main) {
    if (main.adManager) main.adManager->showJishaWall();
}

// The rewarded video of the after part; without an ad facade the video
// cannot be had, which the map answers as a failed one.
void playAfterVideo(Main& main, AdManager::VideoCallback callback) {
    if (main.adManager) {
        main.adManager->playRewardedAd("afterAd", std::move(callback));
        return;
    }
    callback(VideoAdResult::FAILED);
}

// The part of the scene that the screen shows: the design area and the
// bands beyond it on a taller or a wider screen.
rt::Rect shownArea() {
    const double width = std::max<double>(Main::stageWidth, MainShori::originalDisplayWidth);
    const double height = std::max<double>(Main::stageHeight, MainShori::originalDisplayHeight);
    return {(Main::stageWidth - width) / 2, (Main::stageHeight - height) / 2, width, height};
}

// How far past the screen's edges a stretched layer reaches, so that
// rounding never leaves a hairline at an edge.
constexpr double kEdgeMargin = 2;

} // namespace

SelectScene::SelectScene()
    : rt::MovieClip(mapLibrary(), mapSymbol())
    , main_(Main::getInstance()) {
    const int adjY = main_ ? main_->adjY : 0;
    MIN_POS += adjY;
    MAX_POS -= adjY;

    stageBack_ = child<rt::MovieClip>("_stageBack");
    scrollMask_ = getChildByName("_scrollMask");
    paper_ = getChildByName("_paper");
    bleedFoot_ = getChildByName("_bleedFoot");
    bleedHead_ = getChildByName("_bleedHead");
    if (bleedFoot_) bleedFootDrawnY_ = bleedFoot_->y;
    if (bleedHead_) bleedHeadDrawnY_ = bleedHead_->y;
    jishaButton_ = child<ButtonBase>("_jishaButton");
    menuButton_ = child<ButtonBase>("_menuButton");
    questSelPop_ = child<QuestSelPop>("_questSelPop");
    menuPop_ = child<MenuPop>("_menuPop");
    noAdPop_ = child<NoAdPop>("_noAdPop");
    surveyPop_ = child<SurveyPop>("_surveyPop");
    reviewPop_ = child<ReviewPop>("_reviewPop");
    reviewEndPop_ = child<ReviewEndPop>("_reviewEndPop");
    // The scene's timeline shows what it places; a pop-up waits hidden.
    for (BasePop* pop :
         std::initializer_list<BasePop*>{questSelPop_.get(), menuPop_.get(), noAdPop_.get(), surveyPop_.get(),
                                         reviewPop_.get(), reviewEndPop_.get()})
        if (pop) pop->visible = false;

    for (int n = 1; n <= STAGES && stageBack_; ++n) {
        const auto i = static_cast<std::size_t>(n);
        auto node = stageBack_->child<StageSelectNode>("_stage" + std::to_string(n));
        if (!node) continue;
        node->SetNodeBmp(n);
        selObj[i] = node;
        auto hit = stageBack_->child<rt::MovieClip>("_stageHitArea" + std::to_string(n));
        if (!hit) continue;
        selHitObj[i] = hit;
        auto plate = stageBack_->child<StageName>("stageName" + std::to_string(n));
        if (!plate) continue;
        plate->SetStageName(n);
        stageNameObj[i] = plate;
    }
}

SelectScene::~SelectScene() {
    *alive_ = false;
}

void SelectScene::_start() {
    log("_start()");
    loop_ = on(rt::EventType::EnterFrame, [this](rt::Event& event) { play_loop(event); });

    // The press and release of the whole scene find the tapped stage.
    if (!handlersSet_ && main_ && main_->myClickManager) {
        handlersSet_ = true;
        std::weak_ptr<bool> alive = alive_;
        main_->myClickManager->addEventListenerDownUp(
            shared_from_this(),
            [this, alive](rt::MouseEvent& e) {
                if (alive.lock()) OnScrollArea(e);
            },
            [this, alive](rt::MouseEvent& e) {
                if (alive.lock()) OffScrollArea(e);
            });
    }

    if (!layoutDone_ && main_) {
        layoutDone_ = true;
        const int adjY = main_->adjY;
        for (const auto& button : {jishaButton_, menuButton_})
            if (button) button->y -= adjY;
        if (scrollMask_) {
            scrollMask_->setHeight(scrollMask_->height() + adjY);
            scrollMask_->y += adjY;
        }
        fitToScreen();
    }
    if (main_) mapAds(*main_);

    arriveFromStage();
    setStageLooks();

    newNum = 0;
    if (Pro* pro = main_ ? main_->pro.get() : nullptr)
        for (int n = 1; n <= STAGES; ++n)
            if (pro->GetStageClear(n) == 0) {
                newNum = n;
                break;
            }

    InitScroll();
    frameCnt = 0;
    if (main_ && main_->soundMaster) main_->soundMaster->playBGM(BGM);
}

void SelectScene::arriveFromStage() {
    Pro* pro = main_ ? main_->pro.get() : nullptr;
    if (!pro || !pro->GetNextFlag()) return;
    const int current = pro->GetStageNum();
    if (pro->GetOpenStageFlag() && current >= 1 && current <= STAGES) {
        openNum = current;
        pro->SetopenStageFlag(false);
        pro->SetNextFlag(false);
        if (auto& node = selObj[static_cast<std::size_t>(current)];
            node && selHitObj[static_cast<std::size_t>(current)] &&
            stageNameObj[static_cast<std::size_t>(current)]) {
            node->StageOpenAnim();
            return;
        }
    }
    // A replay, or an animation that cannot start: the quest select of the
    // current stage opens at once.
    openNum = -1;
    if (questSelPop_) questSelPop_->Open();
    pro->SetNextFlag(false);
}

void SelectScene::setStageLooks() {
    Pro* pro = main_ ? main_->pro.get() : nullptr;
    for (int n = 1; n <= STAGES; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (!selObj[i] || !selHitObj[i] || !stageNameObj[i]) continue;
        if (n == openNum) {
            stageNameObj[i]->SetVisible(false);
            continue;
        }
        stageNameObj[i]->SetVisible(pro && pro->GetStageOpen(n) == 1);
        selObj[i]->SetCoverVisible();
    }
}

void SelectScene::InitScroll() {
    if (myScroll_) {
        myScroll_->_remove();
        myScroll_.reset();
    }
    if (!stageBack_) return;
    SetStagePos();
    if (scrollMask_) stageBack_->setMask(scrollMask_);
    myScroll_ = std::make_unique<MyScroll>(stageBack_);
    myScroll_->_start();
    stageBack_->visible = true;
}

void SelectScene::SetStagePos() {
    if (!stageBack_) return;
    Pro* pro = main_ ? main_->pro.get() : nullptr;
    int s = pro ? pro->GetStageNum() : 0;
    if (s == 0) {
        s = 1;
        if (pro)
            for (int n = 1; n <= STAGES; ++n)
                if (pro->GetStageClear(n) == 0) {
                    s = n;
                    break;
                }
    }
    const auto& node = s >= 1 && s <= STAGES ? selObj[static_cast<std::size_t>(s)] : nullptr;
    if (!node) return;
    const double placed = MIN_POS - (node->y - BASE_POS);
    stageBack_->y = placed > MAX_POS ? MAX_POS : placed < MIN_POS ? MIN_POS : placed;
}

void SelectScene::_remove() {
    log("_remove()");
    loop_.reset();
    if (main_ && main_->myClickManager) main_->myClickManager->removeEventListenerAll(this);
    handlersSet_ = false;
    if (myScroll_) {
        myScroll_->_remove();
        myScroll_.reset();
    }
}

void SelectScene::_delete() {
    main_ = nullptr;
}

void SelectScene::_taiki() {
    loop_.reset();
}

void SelectScene::_fukki() {
    loop_ = on(rt::EventType::EnterFrame, [this](rt::Event& event) { play_loop(event); });
}

double SelectScene::sceneY(const rt::MouseEvent& event) const {
    return globalToLocal({event.stageX(), event.stageY()}).y;
}

void SelectScene::OnScrollArea(rt::MouseEvent& event) {
    stageNum = 0;
    touchTime = main_ ? main_->player().timeMs() : 0;
    scrollStart = sceneY(event);
}

void SelectScene::OffScrollArea(rt::MouseEvent& event) {
    if (!main_ || !main_->pro) return;
    if (main_->player().timeMs() - touchTime > Pro::SCROLL_TIME) return;
    if (std::abs(sceneY(event) - scrollStart) > Pro::SCROLL_RANGE) return;
    for (int n = 1; n <= STAGES; ++n) {
        const auto& hit = selHitObj[static_cast<std::size_t>(n)];
        if (!hit || !selObj[static_cast<std::size_t>(n)] || !stageNameObj[static_cast<std::size_t>(n)])
            continue;
        if (main_->pro->GetStageOpen(n) != 1) continue;
        if (hit->hitTestPoint(event.stageX(), event.stageY(), true)) {
            stageNum = n;
            onButtonFlag |= BIT_STAGE;
            return;
        }
    }
}

bool SelectScene::anyPopShown() const {
    for (const BasePop* pop :
         std::initializer_list<const BasePop*>{menuPop_.get(), questSelPop_.get(), reviewPop_.get(),
                                               surveyPop_.get(), reviewEndPop_.get(), noAdPop_.get()})
        if (pop && pop->visible) return true;
    return false;
}

void SelectScene::play_loop(rt::Event&) {
    if (!main_) return;
    Pro* pro = main_->pro.get();
    if (pro) pro->_loop();

    // The unlock animation holds the map still.
    if (openNum >= 1 && openNum <= STAGES) {
        const auto i = static_cast<std::size_t>(openNum);
        if (selObj[i] && selObj[i]->GetIsAnim()) {
            selObj[i]->play_loop(frameCnt);
            ++frameCnt;
            quillkit::McUtil::disableTap(stageBack_.get());
            if (myScroll_) myScroll_->_stop();
            return;
        }
        if (stageNameObj[i]) stageNameObj[i]->PopOpen();
        openNum = -1;
    }
    if (myScroll_ && !myScroll_->startFlg) {
        quillkit::McUtil::enableTap(stageBack_.get());
        myScroll_->_start();
    }
    // A first clear of a review stage asks how the game is liked.
    if (pro && pro->GetReviewFlag() && surveyPop_) surveyPop_->Open();

    if (newNum >= 1 && newNum <= STAGES)
        if (const auto& plate = stageNameObj[static_cast<std::size_t>(newNum)]) plate->play_loop();
    if (myScroll_) myScroll_->play_loop();
    dropHiddenBands();

    if (jishaButton_) {
        jishaButton_->play_loop();
        if (jishaButton_->onButtonFlag & ButtonBase::BIT_CLICK) {
            jishaButton_->onButtonFlag = 0;
            showAppWall(*main_);
            return;
        }
        jishaButton_->onButtonFlag = 0;
    }
    if (menuButton_) {
        menuButton_->play_loop();
        if (menuButton_->onButtonFlag & ButtonBase::BIT_CLICK) {
            menuButton_->onButtonFlag = 0;
            if (menuPop_) menuPop_->Open();
            return;
        }
        menuButton_->onButtonFlag = 0;
    }

    const bool moving = myScroll_ && myScroll_->isMoving();
    if (!moving && !anyPopShown() && !appWallShown(*main_) && (onButtonFlag & BIT_STAGE) && stageNum != 0) {
        if (main_->soundMaster) main_->soundMaster->playSE(SE_SELECT);
        if (pro) pro->SetStageNum(stageNum);
        if (questSelPop_) questSelPop_->Open();
    }
    onButtonFlag = 0;

    // The menu's way back to the map is hidden here: only its close counts.
    if (menuPop_) {
        menuPop_->play_loop();
        if (menuPop_->visible && (menuPop_->onButtonFlag & MenuPop::BIT_CLOSE)) menuPop_->Close();
        menuPop_->onButtonFlag = 0;
    }
    if (questSelPop_ && questSelPop_->visible) stepQuestSelPop();
    stepReviewPops();
}

void SelectScene::stepReviewPops() {
    if (surveyPop_ && surveyPop_->visible) {
        surveyPop_->play_loop();
        if (surveyPop_->onButtonFlag & SurveyPop::BIT_ANSWER) {
            surveyPop_->Close();
            if (surveyPop_->GetSelNum() == 0) {
                if (reviewPop_) reviewPop_->Open();
            } else if (reviewEndPop_) {
                reviewEndPop_->Open();
            }
        }
        surveyPop_->onButtonFlag = 0;
    }
    if (reviewPop_ && reviewPop_->visible) {
        reviewPop_->play_loop();
        const int bits = reviewPop_->onButtonFlag;
        if (bits & ReviewPop::BIT_CLOSE) {
            reviewPop_->Close();
        } else if (bits & ReviewPop::BIT_REVIEW) {
            if (main_->pro) main_->pro->SetIsReview();
            SysUtil::openReview();
            reviewPop_->Close();
        }
        reviewPop_->onButtonFlag = 0;
    }
    if (noAdPop_) {
        noAdPop_->play_loop();
        if (noAdPop_->visible && (noAdPop_->onButtonFlag & NoAdPop::BIT_CLOSE)) noAdPop_->Close();
        noAdPop_->onButtonFlag = 0;
    }
    if (reviewEndPop_ && reviewEndPop_->visible) {
        reviewEndPop_->play_loop();
        if (reviewEndPop_->onButtonFlag & ReviewEndPop::BIT_CLOSE) reviewEndPop_->Close();
        reviewEndPop_->onButtonFlag = 0;
    }
}

void SelectScene::stepQuestSelPop() {
    QuestSelPop& pop = *questSelPop_;
    pop.play_loop();
    const int bits = pop.onButtonFlag;
    pop.onButtonFlag = 0;
    if (bits & QuestSelPop::BIT_CLOSE) pop.Close();
    if (bits & QuestSelPop::BIT_QUEST_1) return SelectQuest(Pro::QUEST_1);
    if (bits & QuestSelPop::BIT_QUEST_2) return SelectQuest(Pro::QUEST_2);
    if (bits & QuestSelPop::BIT_QUEST_3) return SelectQuest(Pro::QUEST_3);
    if (bits & QuestSelPop::BIT_END) return SelectQuest(Pro::QUEST_END);
    if (bits & QuestSelPop::BIT_AFTER) {
        std::weak_ptr<bool> alive = alive_;
        playAfterVideo(*main_, [this, alive](const std::string& result) {
            if (alive.lock()) AdCallBack(result);
        });
        return;
    }
    if (bits & QuestSelPop::BIT_LEFT) {
        pop.MoveAnim(QuestSelPop::DIR_PREV);
        SetStagePos();
    }
    if (bits & QuestSelPop::BIT_RIGHT) {
        pop.MoveAnim(QuestSelPop::DIR_NEXT);
        SetStagePos();
    }
}

void SelectScene::SelectQuest(int num) {
    if (!main_ || !main_->pro) return;
    main_->pro->SetQuestNum(num);
    main_->pro->SetLastStageNum(main_->pro->GetStageNum());
    if (main_->sceneController && main_->scenes().game) main_->sceneController->toScene(main_->scenes().game);
}

void SelectScene::AdCallBack(const std::string& result) {
    if (!main_ || !main_->pro) return;
    if (result == "finished") {
        main_->pro->intervalStage = 0;
        main_->pro->SetQuestNum(Pro::QUEST_AFTER);
        main_->pro->SetLastStageNum(main_->pro->GetStageNum());
        if (main_->sceneController && main_->scenes().game)
            main_->sceneController->toScene(main_->scenes().game);
        return;
    }
    // A video that could not be had says so over the quest select, which
    // stays open beneath; "canceled" leaves it as it was.
    if ((result == "failed" || result == "timeout") && noAdPop_) noAdPop_->Open();
}

// The map's view ends where the mask does, which on a tall screen is short
// of the screen's edges: the near bank and the willow fill what lies beyond,
// their drawn edges over the view's so that no straight cut shows. The
// paper overlay keeps its drawn size where that covers the screen and
// stretches about the design area's centre where the screen shows more, so
// that its grain and vignette reach every edge.
void SelectScene::fitToScreen() {
    const rt::Rect shown = shownArea();
    const rt::Rect view = scrollMask_ ? scrollMask_->getBounds(this) : shown;
    // Each is drawn about the edge line at y 0 and placed where the drawing
    // has it, so the edge moves it by the line's position in the scene.
    if (bleedFoot_) {
        bleedFoot_->y = bleedFootDrawnY_ + view.bottom();
        bleedFoot_->visible = shown.bottom() > view.bottom();
    }
    if (bleedHead_) {
        bleedHead_->y = bleedHeadDrawnY_ + view.top();
        bleedHead_->visible = shown.top() < view.top();
    }
    if (paper_) {
        const rt::Rect drawn = paper_->getBounds(paper_.get());
        if (!drawn.empty()) {
            paper_->scaleX = std::max(1.0, (shown.width + 2 * kEdgeMargin) / drawn.width);
            paper_->scaleY = std::max(1.0, (shown.height + 2 * kEdgeMargin) / drawn.height);
            paper_->x = Main::stageWidth / 2.0 - (drawn.x + drawn.width / 2) * paper_->scaleX;
            paper_->y = Main::stageHeight / 2.0 - (drawn.y + drawn.height / 2) * paper_->scaleY;
        }
    }
}

// The bands of the map out of view let go of their decoded pixels, which
// come back from the asset folder when the band is seen again.
void SelectScene::dropHiddenBands() {
    if (!stageBack_) return;
    for (const auto& child : stageBack_->children()) {
        if (child->visible) continue;
        auto band = std::dynamic_pointer_cast<rt::MovieClip>(child);
        if (!band || band->numChildren() != 1) continue;
        if (auto picture = std::dynamic_pointer_cast<rt::Bitmap>(band->getChildAt(0));
            picture && picture->bitmapData && picture->bitmapData->resident())
            picture->bitmapData->dropPixels();
    }
}

} // namespace tovemarsh

#include "TitleScene.hpp"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "Main.hpp"
#include "button/ButtonClasses.hpp"
#include "button/StartButton.hpp"
#include "lib/Pro.hpp"
#include "lib/SoundMaster.hpp"
#include "quillkit/core/Log.hpp"
#include "system/AdManager.hpp"
#include "system/MyClickManager.hpp"
#include "system/SceneArt.hpp"
#include "system/SceneController.hpp"
#include "system/Utils/SysUtil.hpp"

namespace tovemarsh {

namespace {

void log(const std::string& text) {
    quillkit::Log::logInfo(TitleScene::CLASS_NAME, text);
}

// The application object's library with the button classes bound, so that
// the title art's start button is built as one; an empty library when there
// is no application object.
const rt::Library& titleLibrary() {
    rt::Library& library = sceneLibrary();
    bindButtonClasses(library);
    return library;
}

std::shared_ptr<const rt::ClipSymbol> titleSymbol() {
    return sceneSymbol(titleLibrary(), TitleScene::SYMBOL, TitleScene::CLASS_NAME,
                       "タイトルの絵がありません。");
}

// The ad facade's part in the title: the idle and resume interstitials off,
// the banner hidden, and the own full-screen ad once after each start of the
// app.
void titleAds(Main& main) {
    if (!main.adManager) return;
    main.adManager->setHouchiOn(false);
    main.adManager->setChudanFukkiOn(false);
    main.adManager->closeFooter();
    if (main.adManager->zengamenCnt == 0) main.adManager->showJishaZengamen();
}

} // namespace

TitleScene::TitleScene()
    : rt::MovieClip(titleLibrary(), titleSymbol())
    , main_(Main::getInstance()) {
    findChildren();
    if (!main_) return;
    prepareProgress();
    if (main_->soundMaster) main_->soundMaster->playBGM(BGM);
    for (const auto& label : {seUIName_, seSelName_})
        if (label) label->mouseEnabled = false;
    if (main_->pro) main_->pro->SetSoundData();
    registerTaps();
    const bool debug = Pro::DEBUG_MODE == 1;
    for (const auto& obj : {seUIButton_, seSelButton_, seUIName_, seSelName_})
        if (obj) obj->visible = debug;
}

TitleScene::~TitleScene() = default;

// The first query of the scenario table parses it; a damaged table is
// reported and leaves the saved progress as it was.
void TitleScene::prepareProgress() {
    if (!main_->pro) return;
    try {
        main_->pro->InitStageData();
    } catch (const std::exception& e) {
        quillkit::Log::logError(CLASS_NAME, std::string("シナリオの表を読めません: ") + e.what());
    }
}

void TitleScene::findChildren() {
    startButton_ = child<StartButton>("_startButton");
    privacyButton_ = getChildByName("_privacyButton");
    seUIButton_ = getChildByName("_seUIButton");
    seSelButton_ = getChildByName("_seSelButton");
    seUIName_ = getChildByName("_seUIName");
    seSelName_ = getChildByName("_seSelName");
    if (!startButton_ || !privacyButton_)
        quillkit::Log::logError(CLASS_NAME, "タイトルの絵に _startButton か _privacyButton がありません。");
}

void TitleScene::registerTaps() {
    MyClickManager* clicks = main_->myClickManager.get();
    if (!clicks) return;
    auto setBit = [this](int bit) { return [this, bit](rt::MouseEvent&) { onButtonFlag |= bit; }; };
    if (seUIButton_) clicks->addEventListener(seUIButton_, setBit(BIT_DEBUG_RESET));
    if (seSelButton_) clicks->addEventListener(seSelButton_, setBit(BIT_DEBUG_OPEN_ALL));
    if (privacyButton_) clicks->addEventListener(privacyButton_, setBit(BIT_PRIVACY));
}

void TitleScene::addLoop() {
    loop_ = on(rt::EventType::EnterFrame, [this](rt::Event& event) { play_loop(event); });
}

void TitleScene::_start() {
    log("_start()");
    addLoop();
    if (!main_) return;
    if (privacyButton_) privacyButton_->y -= main_->adjY;
    titleAds(*main_);
}

void TitleScene::play_loop(rt::Event&) {
    if (!main_) return;
    if (main_->pro) main_->pro->_loop();

    if (startButton_) {
        startButton_->play_loop();
        if (startButton_->onButtonFlag & ButtonBase::BIT_CLICK) startGame();
        startButton_->onButtonFlag = 0;
    }
    if (onButtonFlag & BIT_DEBUG_RESET) {
        main_->ResetData();
        if (main_->soundMaster) main_->soundMaster->playSE(SE_RESET);
    }
    if (onButtonFlag & BIT_DEBUG_OPEN_ALL) {
        main_->OpenAllData();
        if (main_->soundMaster) main_->soundMaster->playSE(SE_OPEN_ALL);
    }
    if (onButtonFlag & BIT_PRIVACY) SysUtil::openPrivacyPolicy();
    onButtonFlag = 0;
}

// The first start of an install goes straight into the opening question;
// every later one to the stage map. The change removes this scene's frame
// step at once, so a second tap cannot start a second change.
void TitleScene::startGame() {
    if (!main_->sceneController) return;
    Pro* pro = main_->pro.get();
    const bool opening = pro && pro->GetOpeningFlag();
    const SceneClass* next = opening ? main_->scenes().game : main_->scenes().select;
    if (!next) {
        quillkit::Log::logError(CLASS_NAME, "行き先のシーンが登録されていません。");
        return;
    }
    if (opening) {
        pro->SetOpeningFlag();
        pro->SetStageNum(1);
        pro->SetQuestNum(Pro::QUEST_1);
        pro->SetLastStageNum(1);
        // Saved before the change: a first game closed half-way is not
        // offered again as the opening.
        pro->_loop();
    }
    main_->sceneController->toScene(next);
}

void TitleScene::_remove() {
    log("_remove()");
    loop_.reset();
    if (main_ && main_->myClickManager) main_->myClickManager->removeEventListenerAll(this);
}

void TitleScene::_delete() {
    main_ = nullptr;
}

void TitleScene::_taiki() {
    loop_.reset();
}

void TitleScene::_fukki() {
    addLoop();
}

} // namespace tovemarsh

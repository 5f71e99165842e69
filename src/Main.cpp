#include "Main.hpp"

#include "GameScene.hpp"
#include "MasterData/HintData.hpp"
#include "MasterData/ScenarioData.hpp"
#include "SelectScene.hpp"
#include "SoundDG.hpp"
#include "TitleScene.hpp"
#include "lib/BitmapDataMaster.hpp"
#include "lib/Loading.hpp"
#include "lib/Pro.hpp"
#include "lib/SoundMaster.hpp"
#include "lib/TapEffect/TapEffectManager.hpp"

#include "quillkit/core/Log.hpp"
#include "quillkit/utility/Random.hpp"
#include "system/AdManager.hpp"
#include "system/DataIkouPop.hpp"
#include "system/DbErrorOverlay.hpp"
#include "system/Hosts.hpp"
#include "system/MainShori.hpp"
#include "system/MyClickManager.hpp"
#include "system/MyDB.hpp"
#include "system/MySqlLite.hpp"
#include "system/SceneController.hpp"
#include "system/TextManager.hpp"

namespace tovemarsh {

namespace {

Main*& theInstance() {
    static Main* main = nullptr;
    return main;
}

void log(const std::string& text) {
    quillkit::Log::logInfo(Main::CLASS_NAME, text);
}

std::string sceneName(const SceneClass* c) {
    return c ? c->name() : std::string("null");
}

} // namespace

// The title, stage-map and game scenes, in this order, once they are built.
GameScenes Main::gameScenes() {
    GameScenes scenes;
    scenes.title = sceneClass<TitleScene>();
    scenes.select = sceneClass<SelectScene>();
    scenes.game = sceneClass<GameScene>();
    return scenes;
}

Main* Main::getInstance() {
    return theInstance();
}

Main::Main(rt::Player& player, rt::Library& library, GameScenes scenes)
    : domain(hosts::kApiHost)
    , push_domain(hosts::kPushHost)
    , titleSceneClass(scenes.title)
    , mainShori(std::make_unique<MainShori>(player))
    , myDB(std::make_unique<MyDB>())
    , player_(player)
    , library_(library)
    , scenes_(scenes) {
    if (theInstance()) return;
    theInstance() = this;
    registered_ = true;
    startUp();
}

void Main::startUp() {
    const rt::Ports& ports = player_.ports();
    quillkit::Random::setSource(ports.random);
    if (!ports.files) {
        quillkit::Log::logError(CLASS_NAME, "Main() @ ファイルを扱えないため、セーブデータを開けません。");
        return;
    }

    // The save store.
    dbErrorOverlay_ = std::make_shared<DbErrorOverlay>(*this);
    SaveEnvironment save;
    save.files = ports.files;
    save.errorView = dbErrorOverlay_.get();
    save.isWindows = ports.device.os.starts_with("Windows");
    TransferEnvironment transfer{ports.http, &player_, domain, appID};
    MySqlLite::setEnvironment(save, transfer);
    so = &MySqlLite::getLocal(appPrefix);

    // The text tables are read before anything writes the save, so that a
    // missing table ends the start with the saved progress as it was. The
    // text loader is built here rather than with the other managers; the
    // tables are parsed at their first query, behind the first cover.
    textManager = std::make_unique<TextManager>(ports.files);
    textManager->addFile("scenarioData.txt");
    textManager->addFile("hintData.txt");
    if (auto bad = textManager->failedFile()) {
        quillkit::Log::logError(CLASS_NAME, "テキストファイルを読み込めません: " + *bad);
        if (ports.system) ports.system->exit(1);
        return;
    }

    // Migration, screen metrics, the ad facade and the platform services.
    mainShori->init();

    // The ad facade: the own full-screen ad, the own app wall with its three
    // bitmaps, the still card, and the idle and resume interstitials.
    if (adManager) {
        adManager->useJishaZengamen();
        auto bitmap = [this](const char* symbol) {
            return library_.hasSymbol(symbol) ? library_.bitmap(symbol) : nullptr;
        };
        adManager->useJishaWall(bitmap("JishaHaikei"), bitmap("JishaCloseBtn"), bitmap("JishaTitle"));
        adManager->useInterAdMC(
            [this](bool isVideoAd, const std::string& kubun) { interAdStartCallback(isVideoAd, kubun); },
            [this](bool isVideoAd, const std::string& kubun) { interAdEndCallback(isVideoAd, kubun); });
        adManager->setHouchiOn(true);
        adManager->setChudanFukkiOn(true);
    }

    // The scene controller and the scenes.
    sceneController =
        std::make_unique<SceneController>(*this, [this](const SceneClass* mae, const SceneClass* tugi) {
            return interAdCheckCallback(mae, tugi);
        });
    sceneController->set_fps_ok_per(FPS_OK_PER);
    sceneController->set_fps_ok_sec(FPS_OK_SEC);
    for (const SceneClass* scene : {scenes_.title, scenes_.select, scenes_.game})
        sceneController->registScence(scene);

    // The managers, in this order.
    myClickManager = std::make_unique<MyClickManager>();
    tapEffectManager = std::make_unique<TapEffectManager>(true, [this] { return screenCovered(); });
    // The progress model writes its first-start values on a new save.
    pro = std::make_unique<Pro>(*this);
    pro->links().reviewMode = [this] { return adManager && adManager->isSinsaMode(); };
    mainShori->setProgressWriter([this] { pro->_loop(); });
    soundMaster = std::make_unique<SoundMaster>(this);
    SoundDG::regist(soundMaster.get());
    soundMaster->muteSet();
    soundMaster->initMasterVolume();
    bitmapDataMaster = std::make_shared<BitmapDataMaster>(*this);
    // The text loader was built with the save store; the readers of the
    // scenario and hint tables parse their text at their first query.
    scenarioData = std::make_unique<ScenarioData>();
    hintData = std::make_unique<HintData>();

    // The install or daily-activity report.
    myDB->_install(so);

    // The first scene, behind the first cover.
    sceneController->onetime_set_fps_ok_per(FIRST_FPS_OK_PER);
    sceneController->onetime_set_fps_ok_sec(FIRST_FPS_OK_SEC);
    if (titleSceneClass) sceneController->toScene(titleSceneClass);
}

Main::~Main() {
    if (!registered_) return;
    // A pause ends with the application object: the stage runs again for
    // the next one.
    if (chudanFlg == 1) player_.stage().setFrameRate(fps);
    sceneController.reset();
    adManager.reset();
    tapEffectManager.reset();
    myClickManager.reset();
    SoundDG::unregist();
    soundMaster.reset();
    bitmapDataMaster.reset();
    pro.reset();
    scenarioData.reset();
    hintData.reset();
    mainShori.reset();
    myDB.reset();
    textManager.reset();
    DataIkouPop::dispose();
    so = nullptr;
    MySqlLite::resetAll();
    quillkit::Random::setSource(nullptr);
    theInstance() = nullptr;
}

bool Main::interAdCheckCallback(const SceneClass* maeScene, const SceneClass* tugiScene) {
    log("************** interAdCheckCallback ***************");
    log("前のシーン: " + sceneName(maeScene));
    log("次のシーン: " + sceneName(tugiScene));
    if (adManager) {
        log("前回インステ表示してからのシーンチェンジ数: " +
            std::to_string(adManager->getLastInterChangeCnt()));
        log("前回インステ表示してから経過した秒数: " + std::to_string(adManager->getLastInterSec()));
        log("前回リワード表示してから経過した秒数: " + std::to_string(adManager->getLastRewardVideoSec()));
    }
    if (!maeScene) return false;
    if (maeScene == scenes_.title || tugiScene == scenes_.title) return false;
    if (maeScene == scenes_.select && tugiScene == scenes_.game) return false;
    if (!pro || pro->intervalStage < 2) return false;
    if (pro->lastQuestNum != Pro::QUEST_2 && pro->lastQuestNum != Pro::QUEST_END) return false;
    // The counter is spent here, whether an interstitial is ready or not.
    pro->intervalStage = 0;
    return true;
}

void Main::interAdStartCallback(bool isVideoAd, const std::string& kubun) {
    log(std::string("interAdStartCallback() @ ") + (isVideoAd ? "動画" : "静止") +
        "インステ開始。 区分: " + kubun);
}

void Main::interAdEndCallback(bool isVideoAd, const std::string& kubun) {
    log(std::string("interAdEndCallback() @ ") + (isVideoAd ? "動画" : "静止") +
        "インステ終了。 区分: " + kubun);
}

// Whether something covers the whole screen, so that no tap ripple shows:
// the transition cover, and the ad facade's full-screen views.
bool Main::screenCovered() const {
    if (sceneController && sceneController->loading()->isShown()) return true;
    return adManager && (adManager->isShownInterAdMC() || adManager->isShownJishaZengamen() ||
                         adManager->isShownJishaWall() || adManager->isPlayingVideoAd());
}

void Main::appStartCallback() {
    log("appStartCallback() @ アプリ起動。");
}
void Main::activateCallback() {
    log("activateCallback() @ アプリ復帰。");
}
void Main::deactivateCallback() {
    log("deactivateCallback() @ アプリ中断。");
}
void Main::exitCallback() {
    log("exitCallback() @ アプリ終了。");
}
void Main::rebootCallback() {
    log("rebootCallback() @ ゲーム再起動。");
}

// Puts the progress back to a first start: the progress model writes its
// first-start values again once these two keys read 0.
void Main::ResetData() {
    if (!so || !pro) return;
    so->data["ini"] = 0;
    so->data["stageIni"] = 0;
    pro->CreatePlayData();
    pro->InitStageData();
}

// Clears the stages 0 to 28 through the progress model.
void Main::OpenAllData() {
    if (!pro) return;
    for (int stage = 0; stage <= 28; ++stage)
        pro->SetStageClear(stage);
}

} // namespace tovemarsh

/*
 * Drives the application through start-up, pause, resume, restart and exit. init() fills the
 * static screen and version values, builds the services in a dependent order, hands them to the
 * SysUtil facade and then subscribes to the stage's life-cycle events. Those events call
 * activate() and deactivate() with false; a pause with true, the default, is remembered in
 * chudanSystemFlg and outlasts the stage's own Activate. main->chudanFlg keeps a repeated pause or
 * resume from doing its work twice. The save carries the pause time from deactivate() to
 * rebootCheck(), which decides whether a resume ends in reboot().
 */
#include "system/MainShori.hpp"

#include <algorithm>
#include <cmath>

#include "Main.hpp"
#include "lib/Loading.hpp"
#include "lib/SoundMaster.hpp"
#include "quillkit/core/Log.hpp"
#include "quillkit/utility/Device.hpp"
#include "runtime/files.hpp"
#include "runtime/player.hpp"
#include "system/AdManager.hpp"
#include "system/BaseSharedObject.hpp"
#include "system/MyAnalytics.hpp"
#include "system/MyClickManager.hpp"
#include "system/MyFirebase.hpp"
#include "system/MyIDFA.hpp"
#include "system/MyNotifications.hpp"
#include "system/MyOptIn.hpp"
#include "system/MyPushNotifications.hpp"
#include "system/MyShare.hpp"
#include "system/MyTenjin.hpp"
#include "system/MyUMP.hpp"
#include "system/SaveData/Migration.hpp"
#include "system/SceneController.hpp"
#include "system/Utils/SysUtil.hpp"

namespace tovemarsh {

namespace {

// Returns the slot by reference, so that the constructor and destructor assign the same pointer
// that instance() reads. It is null until an object registers.
MainShori*& theInstance() {
    static MainShori* shori = nullptr;
    return shori;
}

// Holds the time of the last pause, whatever the key says: deactivate() writes it and
// rebootCheck() measures the absence from it.
constexpr const char* KEY_LAST_LAUNCH = "System.LastLaunch";
constexpr const char* KEY_PLAY_TIME = "System.PlayTimeSec";
constexpr const char* KEY_USER_KUBUN = "System.EventUserKubun";
constexpr const char* KEY_INSTALL = "install";
// With this design height a display cut to the cap turns the black bands on even when
// USE_FILL_BLACK is false.
constexpr int DESIGN_HEIGHT_WITH_BANDS = 960;

// Looks up with find() because operator[] would insert an empty entry into the save for each key
// that is merely read.
SaveValue valueOf(const BaseSharedObject& so, const std::string& key) {
    auto it = so.data.find(key);
    return it == so.data.end() ? SaveValue() : it->second;
}

} // namespace

double MainShori::STAGE_WIDTH = 0;
double MainShori::STAGE_HEIGHT = 0;
double MainShori::screenResolutionX = 0;
double MainShori::screenResolutionY = 0;
double MainShori::originalDisplayWidth = 0;
double MainShori::originalDisplayHeight = 0;
double MainShori::screenScale = 1;
std::string MainShori::airVer;
std::string MainShori::vNo;
bool MainShori::kuroobiFlg = false;
bool MainShori::USE_FILL_BLACK = false;
// While true, activate(false) stops early, so the stage's Activate event cannot end a pause that
// code asked for. Cleared by activate(true), reboot() and the destructor.
bool MainShori::chudanSystemFlg = false;

MainShori::MainShori(rt::Player& player)
    : SystemBaseClass(CLASS_NAME)
    , player_(player) {
    // The first play-time span starts here, not in init(), because spanRunning_ is true from
    // construction.
    spanStart_ = unixNow();
    if (theInstance()) return;
    theInstance() = this;
    registered_ = true;
}

MainShori::~MainShori() {
    // An object built while another was registered must leave here, or it would wipe the statics
    // and disconnect the facade of the registered one. The members are destroyed only after this
    // body, so the services still exist while the facade is being cleared.
    if (!registered_) return;
    theInstance() = nullptr;
    // The facade must not reach services that are gone.
    SysUtil::connect({});
    // A new application object in the same process starts from the defaults.
    STAGE_WIDTH = STAGE_HEIGHT = 0;
    screenResolutionX = screenResolutionY = 0;
    originalDisplayWidth = originalDisplayHeight = 0;
    screenScale = 1;
    airVer.clear();
    vNo.clear();
    kuroobiFlg = false;
    USE_FILL_BLACK = false;
    chudanSystemFlg = false;
}

MainShori* MainShori::instance() {
    return theInstance();
}

// Gives 0 without a clock. The callers bear that: a play-time span then adds 0 seconds, and a
// stored pause time of 0 reads as no pause in rebootCheck().
std::int64_t MainShori::unixNow() const {
    const rt::Clock* clock = player_.ports().clock;
    return clock ? clock->unixTime() : 0;
}

bool MainShori::isIos() const {
    return quillkit::Device::isIos();
}

// ---- Start-up -----------------------------------------------------------

void MainShori::init(const std::string& lang, bool enableDebugLog) {
    // A. The application object.
    main = Main::getInstance();
    if (enableDebugLog)
        setDebugLogEnabled();
    else
        setDebugLogDisabled();
    // Without an application object nothing below is built and the service fields stay null, which
    // is one reason why the later methods test them before use.
    if (!main) return;
    Main& app = *main;
    rt::Stage& stage = player_.stage();

    // B. The save migration.
    migration = std::make_unique<Migration>();
    // The migration comes before step D, so that the install flag is read from migrated data.
    if (app.so) {
        migration->migrate(app.so->data);
        app.so->flush();
    }

    // C. A black stage.
    stage.color = STAGE_COLOR;

    // D. The user class of installs that were not reported yet.
    if (app.so && toInt(valueOf(*app.so, KEY_INSTALL)) == 0) {
        app.so->data[KEY_USER_KUBUN] = 1;
        app.so->flush();
    }

    // E. The versions from the app descriptor.
    airVer = getAirVerFromManifest(player_);
    // Has to be filled before the analytics service sends anything, as its request URL carries
    // this value.
    vNo = getAppVerFromManifest(player_);

    // F. Touch points; on iOS the screen stays awake.
    player_.setTouchInput(true);
    if (isIos() && player_.ports().system) player_.ports().system->keepAwake(true);

    // G. The stage's size in pixels and its frame rate.
    stage.scaleMode = rt::Stage::ScaleMode::NoScale;
    // The size is read while the mode is NoScale. ShowAll is set again before initScreen(), which
    // reads the stage size a second time and needs it under that scaling.
    STAGE_WIDTH = stage.stageWidth();
    STAGE_HEIGHT = stage.stageHeight();
    app.fps = static_cast<int>(stage.frameRate());
    stage.scaleMode = rt::Stage::ScaleMode::ShowAll;

    // H. The screen metrics.
    initScreen(app);

    // I. The ad facade, in the language `lang`.
    app.adManager = std::make_unique<AdManager>(lang, enableDebugLog);

    // J. Then, in this order, the share, push, local-notification, analytics, analytics-SDK,
    // attribution, advertising-identifier, consent and opt-in services are
    // built here; the opt-in service gets `initAfterOptIn` as its completion.
    logDebug("init() @ 言語: " + lang);
    share = std::make_unique<MyShare>(enableDebugLog);
    pushNotification = std::make_unique<MyPushNotifications>(enableDebugLog);
    pushNotification->initialize();
    notification = std::make_unique<MyNotifications>(enableDebugLog);
    analytics = std::make_unique<MyAnalytics>(enableDebugLog);
    firebase = std::make_unique<MyFirebase>(enableDebugLog);
    tenjin = std::make_unique<MyTenjin>(enableDebugLog);
    tenjin->updatePostbackConversionValue();
    idfa = std::make_unique<MyIDFA>(enableDebugLog);
    // Must exist before the opt-in service: if initAfterOptIn() runs inside that constructor and
    // finds this null, it skips both the attribution gate and the ad set-up.
    ump = std::make_unique<MyUMP>(enableDebugLog);
    // On Windows the completion may run inside this constructor, before the
    // field is set: it reads nothing of `optIn`.
    optIn = std::make_unique<MyOptIn>([this] { initAfterOptIn(); }, enableDebugLog);
    connectServices();

    // K. The app's life-cycle events.
    activate_ = stage.on(rt::EventType::Activate, [this](rt::Event&) { activate(false); });
    deactivate_ = stage.on(rt::EventType::Deactivate, [this](rt::Event&) { deactivate(false); });
    exiting_ = stage.on(rt::EventType::Exiting, [this](rt::Event&) { exit(); });
}

// The lambdas capture `this` and look the service fields up at call time, mostly without a null
// check. So this may run only after those services are built, and the destructor has to disconnect
// the facade before they go. The ad counters do check, and read as 0 without an ad facade.
void MainShori::connectServices() {
    SysUtil::Services services;
    services.sendEvent = [this](const std::string& eventName) { analytics->sendEvent(eventName); };
    services.sendEventUnique = [this](const std::string& eventName) {
        analytics->sendEventUnique(eventName);
    };
    services.sendStageEvent = [this](int stageNo, bool isClearEvent, bool sendTotalEvent) {
        analytics->sendStageEvent(stageNo, isClearEvent, sendTotalEvent);
    };
    services.shareStrImage = [this](const std::string& msg, std::shared_ptr<rt::BitmapData> img,
                                    std::optional<std::string> url) {
        share->shareStrImage(msg, std::move(img), std::move(url));
    };
    services.push.isSupported = [this] { return pushNotification->isSupported(); };
    services.push.hasAuthorisation = [this] { return pushNotification->hasAuthorisation(); };
    services.push.canOpenDeviceSettings = [this] { return pushNotification->canOpenDeviceSettings(); };
    services.push.openDeviceSettings = [this] { pushNotification->openDeviceSettings(); };
    services.local.isSupported = [this] { return notification->isSupported(); };
    services.local.hasAuthorisation = [this] { return notification->hasAuthorisation(); };
    services.local.canOpenDeviceSettings = [this] { return notification->canOpenDeviceSettings(); };
    services.local.openDeviceSettings = [this] { notification->openDeviceSettings(); };
    services.initLocalNotification = [this](bool whenActive) { notification->initialize(whenActive); };
    services.reserveLocalNotification = [this](const std::string& title, const std::string& message,
                                               int delaySec, const std::string& channelId) {
        notification->reserveNotification(title, message, delaySec, channelId);
    };
    services.cancelReservedLocalNotifications = [this] { notification->cancelReservedNotifications(); };
    // The ad facade's view counters.
    services.isViewsCount = [this] {
        return main && main->adManager ? main->adManager->getInterstitialViewsCount() : 0;
    };
    services.rvViewsCount = [this] {
        return main && main->adManager ? main->adManager->getRewardedAdViewsCount() : 0;
    };
    services.resetViewsCounts = [this] {
        if (!main || !main->adManager) return;
        main->adManager->resetInterstitialViewsCount();
        main->adManager->resetRewardedAdViewsCount();
    };
    SysUtil::connect(std::move(services));
}

// Collects the inputs, leaves the arithmetic to computeScreenMetrics() and spreads the result over
// the statics and the application object. On Windows the stage size stands in for the screen, so
// the two ratios compared there are equal and the design size is not stretched.
void MainShori::initScreen(Main& app) {
    rt::Stage& stage = player_.stage();
    const rt::DeviceInfo& device = player_.ports().device;
    ScreenInput in;
    in.isWindows = quillkit::Device::isWindows();
    in.stageWidth = stage.stageWidth();
    in.stageHeight = stage.stageHeight();
    in.screenResolutionX = in.isWindows ? in.stageWidth : device.screenWidthPx;
    in.screenResolutionY = in.isWindows ? in.stageHeight : device.screenHeightPx;
    in.hasDynamicIsland = quillkit::Device::hasDynamicIsland();
    in.displayHeightMax = app.displayHeightMax;

    const ScreenMetrics m = computeScreenMetrics(in);
    screenResolutionX = in.screenResolutionX;
    screenResolutionY = in.screenResolutionY;
    originalDisplayWidth = m.originalDisplayWidth;
    originalDisplayHeight = m.originalDisplayHeight;
    app.displayWidth = m.displayWidth;
    app.displayHeight = m.displayHeight;
    screenScale = m.screenScale;
    app.adjY = m.adjY;
    if (m.capped && (Main::stageHeight == DESIGN_HEIGHT_WITH_BANDS || USE_FILL_BLACK)) {
        kuroobiFlg = true;
        logInfo("init() @ 黒帯を使用します。");
    }
}

// Depends only on its input and the design size in Main. With a design and stage of 640 x 1120 and
// a screen of 1170 x 2532, the height becomes 640 * 2532 / 1170 = 1385, a cap of 1270 cuts it to
// 1270, the scale is 1170 / 640 = 1.83 and the offset is (1270 - 1120) / 2 = 75, or 50 with a
// Dynamic Island.
ScreenMetrics MainShori::computeScreenMetrics(const ScreenInput& in) {
    ScreenMetrics m;
    m.displayWidth = Main::stageWidth;
    m.displayHeight = Main::stageHeight;
    const double designRatio = in.stageHeight / in.stageWidth;
    const double screenRatio = in.screenResolutionY / in.screenResolutionX;
    // A screen squatter than the stage widens the display and a taller one heightens it; the other
    // side keeps its design length. A 1536 x 2048 screen with a 640 x 1120 design gives 1120 *
    // 1536 / 2048 = 840 wide.
    if (screenRatio < designRatio)
        m.displayWidth = static_cast<int>(Main::stageHeight * in.screenResolutionX / in.screenResolutionY);
    else if (screenRatio > designRatio)
        m.displayHeight = static_cast<int>(Main::stageWidth * in.screenResolutionY / in.screenResolutionX);
    // Kept before the Windows override and the cap, so these two hold the size that the screen's
    // shape alone asks for.
    m.originalDisplayWidth = m.displayWidth;
    m.originalDisplayHeight = m.displayHeight;
    if (in.isWindows) {
        m.displayHeight = static_cast<int>(in.stageHeight);
        m.displayWidth = Main::stageWidth;
    }
    if (m.displayHeight > in.displayHeightMax) {
        m.displayHeight = in.displayHeightMax;
        m.capped = true;
    }
    // The scale comes from the height for a landscape display and otherwise from the width, which
    // the cap does not touch; a capped portrait display therefore keeps its scale.
    m.screenScale = m.displayWidth > m.displayHeight ? in.screenResolutionY / m.displayHeight
                                                     : in.screenResolutionX / m.displayWidth;
    const int limit = in.hasDynamicIsland ? ADJ_Y_LIMIT_DYNAMIC_ISLAND : ADJ_Y_LIMIT;
    m.adjY = std::min((m.displayHeight - Main::stageHeight) / 2, limit);
    return m;
}

std::optional<std::string> MainShori::readManifest(rt::Player& player) {
    rt::Files* files = player.ports().files;
    if (!files) return std::nullopt;
    return files->readText(files->installDir() / APP_DESCRIPTOR);
}

// The last piece of the descriptor's namespace, cut at each "/".
std::string MainShori::getAirVerFromManifest(rt::Player& player) {
    // A namespace ending in "/application/33.1" gives "33.1", and one without a slash is returned
    // whole. An unreadable descriptor or a missing attribute gives "0".
    const auto text = readManifest(player);
    if (!text) return "0";
    const std::string mark = "xmlns=\"";
    const auto start = text->find(mark);
    if (start == std::string::npos) return "0";
    const auto end = text->find('"', start + mark.size());
    if (end == std::string::npos) return "0";
    const std::string ns = text->substr(start + mark.size(), end - start - mark.size());
    return ns.substr(ns.rfind('/') == std::string::npos ? 0 : ns.rfind('/') + 1);
}

// Takes the text between the first opening tag and the next closing one, untrimmed. Here a failure
// gives an empty string, not "0".
std::string MainShori::getAppVerFromManifest(rt::Player& player) {
    const auto text = readManifest(player);
    if (!text) return "";
    const std::string open = "<versionNumber>", close = "</versionNumber>";
    const auto start = text->find(open);
    if (start == std::string::npos) return "";
    const auto end = text->find(close, start + open.size());
    if (end == std::string::npos) return "";
    return text->substr(start + open.size(), end - start - open.size());
}

// Runs each time the opt-in chain ends: the analytics SDK, the attribution
// gate and the ad facade start here with the consent's answer.
void MainShori::initAfterOptIn() {
    logInfo("initAfterOptIn() @ オプトイン完了後の初期化処理");
    // The null checks matter because this can run while init() is still building. Attribution and
    // ads both wait for the consent object; a missing identifier service just passes no identifier
    // on.
    if (firebase) firebase->initialize();
    if (tenjin && ump) tenjin->setOptInOut(ump->isConsentObtained());
    if (main && main->adManager && ump)
        main->adManager->setup(idfa ? idfa->idfa() : std::nullopt, ump->canRequestAds());
}

// ---- Pause and resume -------------------------------------------------

void MainShori::addPlayTime(Main& app) {
    // Clearing the flag closes the span, so a second call before the next resume adds nothing.
    // With 100 seconds stored, a start at 1000 and a pause at 1060, the total becomes 160. The
    // caller has to make sure that app.so is not null.
    if (!spanRunning_) return;
    spanRunning_ = false;
    const std::int64_t now = unixNow();
    if (spanStart_ > now) return; // the clock was set back
    const std::int64_t stored = toInt(valueOf(*app.so, KEY_PLAY_TIME));
    app.so->data[KEY_PLAY_TIME] = stored + (now - spanStart_);
}

void MainShori::deactivate(bool fromSystem) {
    onDeactivate();
    // Set before the check below, so a call with true still takes hold when the stage has already
    // paused the app: the resume then needs activate(true).
    if (fromSystem) chudanSystemFlg = true;
    if (!main || main->chudanFlg == 1) return;
    Main& app = *main;
    app.chudanFlg = 1;
    if (isIos() && player_.ports().system) player_.ports().system->keepAwake(false);

    if (app.so) {
        // The progress, play time and pause time all go into the bag before the single flush that
        // follows, so they are written together.
        if (progressWriter_) progressWriter_();
        addPlayTime(app);
        app.so->data[KEY_LAST_LAUNCH] = unixNow();
        app.so->flush();
    }
    if (app.myClickManager) app.myClickManager->moveTimerStopAll();
    if (app.sceneController) app.sceneController->_chudan();
    if (app.soundMaster) {
        app.soundMaster->chudanBGM(true);
        app.soundMaster->chudanSEAll(true);
    }
    if (app.adManager) app.adManager->hideAllAds();
    if (analytics) analytics->onDeactivate();
    if (optIn) optIn->onDeactivate();
    if (tenjin) tenjin->onDeactivate();
    app.deactivateCallback();

    rt::Mixer& mixer = player_.mixer();
    mixer.stopAll();
    silence_.reset();
    // stopAll() above silences only what plays now. This repeats it on each EnterFrame that
    // arrives during the pause, until activate() drops the subscription.
    silence_ = app.on(rt::EventType::EnterFrame, [&mixer](rt::Event&) { mixer.stopAll(); });

    rt::Stage& stage = player_.stage();
    // The rate is read before it is set to 0, because activate() restores app.fps. The chudanFlg
    // check above keeps a second pause from storing the 0.
    app.fps = static_cast<int>(stage.frameRate());
    stage.setFrameRate(0);
}

void MainShori::activate(bool fromSystem) {
    onActivate();
    if (chudanSystemFlg && !fromSystem) return;
    if (!main || main->chudanFlg == 0) return;
    Main& app = *main;
    app.chudanFlg = 0;
    if (isIos() && player_.ports().system) player_.ports().system->keepAwake(true);

    // Must go before the music is replayed below, or the next frame would stop it again.
    silence_.reset();
    player_.stage().setFrameRate(app.fps);
    spanStart_ = unixNow();
    spanRunning_ = true;

    app.activateCallback();
    // A consent or permission step that came due while paused runs now.
    if (optIn) optIn->onActivate();
    if (analytics) analytics->onActivate();
    if (tenjin) tenjin->onActivate();
    if (pushNotification) pushNotification->checkAuthStatusUpdate();
    if (notification) notification->cancelReservedNotifications();
    if (app.soundMaster) {
        app.soundMaster->rePlayBGM(true);
        app.soundMaster->rePlaySEAll(true);
    }
    if (app.adManager) {
        app.adManager->onActivate();
        app.adManager->unHideAllAds();
    }
    if (app.sceneController) app.sceneController->_active();

    // Checked after the services have resumed, so reboot() works on a running app. The early
    // return skips the resume card, and leaves no flag behind since rebootCheck() is false while
    // chudanSystemFlg is set.
    if (rebootCheck(app)) {
        reboot(app);
        return;
    }
    resumeInterstitial();
    // Cleared last: rebootCheck() and resumeInterstitial() read the flag, so ending a pause that
    // code asked for neither restarts the app nor shows the card.
    if (fromSystem) chudanSystemFlg = false;
}

bool MainShori::rebootCheck(Main& app) const {
    if (chudanSystemFlg || !app.so) return false;
    const std::int64_t last = toInt(valueOf(*app.so, KEY_LAST_LAUNCH));
    // No pause is on record, so there is no absence to measure.
    if (last == 0) return false;
    const std::int64_t away = unixNow() - last;
    // With rebootMinutes at 30, 1799 seconds away resume normally and 1800 restart. A clock set
    // back makes the difference negative, which stays below any positive limit.
    return away >= static_cast<std::int64_t>(app.rebootMinutes) * 60;
}

// Closes the ads and stops the sounds that activate() has just brought back, then changes to the
// title scene. Without a scene controller or a title class the current scene stays.
void MainShori::reboot(Main& app) {
    app.rebootCallback();
    chudanSystemFlg = false;
    if (app.adManager) {
        app.adManager->closeAllAdsAndJisha();
        app.adManager->reset();
    }
    if (app.soundMaster) {
        app.soundMaster->stopBGM();
        app.soundMaster->stopSEAll();
    }
    if (app.sceneController && app.titleSceneClass) app.sceneController->toScene(app.titleSceneClass);
}

// The still card on return from the background, once the opt-in chain has
// completed, while its switch is on, its rectangle ad is ready, the own
// full-screen ad is not shown and no cover is up.
void MainShori::resumeInterstitial() {
    if (chudanSystemFlg) return;
    if (!optIn || !optIn->optInCompleted()) return;
    if (!main) return;
    AdManager* ads = main->adManager.get();
    if (!ads || !ads->getChudanFukkiOn() || !ads->isReadyInterAdRectan() || ads->isShownJishaZengamen())
        return;
    if (main->sceneController && main->sceneController->loading()->isShown()) return;
    ads->showInterAdMC(InterAdType::CHUDAN);
    if (main->sceneController) main->sceneController->blackObiDisplay();
}

// The order counts: the latest progress is written and flushed before exitCallback() runs, and the
// system's exit comes last because nothing after it can be relied on to run.
void MainShori::exit() {
    Main* app = main;
    if (notification) notification->dispose();
    if (app && app->so) {
        if (progressWriter_) progressWriter_();
        app->so->flush();
    }
    if (app) app->exitCallback();
    SystemBaseClass::exit();
    if (player_.ports().system) player_.ports().system->exit(0);
}

} // namespace tovemarsh

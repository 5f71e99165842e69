// The application object: the root display object of the app, once per run.
// It holds the app's identity and screen constants and every manager as a
// public field, and its constructor starts the system in a fixed order.
// Everything else reaches it through `getInstance`.
#pragma once

#include <memory>
#include <string>

#include "runtime/library.hpp"
#include "runtime/movieclip.hpp"
#include "runtime/player.hpp"
#include "system/IFScene.hpp"

namespace tovemarsh {

class AdManager;
class BaseSharedObject;
class BitmapDataMaster;
class DbErrorOverlay;
class HintData;
class MainShori;
class MyClickManager;
class MyDB;
class Pro;
class ScenarioData;
class SceneController;
class SoundMaster;
class TapEffectManager;
class TextManager;

// The game's three scenes, registered with the scene controller in this
// order; the title is where the app starts and where a reboot returns.
struct GameScenes {
    const SceneClass* title = nullptr;
    const SceneClass* select = nullptr;
    const SceneClass* game = nullptr;
};

class Main : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "Main";
    // The scene controller's frame-rate rules: the usual one, and the one of
    // the first change.
    static constexpr double FPS_OK_PER = 80;
    static constexpr double FPS_OK_SEC = 1;
    static constexpr double FIRST_FPS_OK_PER = 60;
    static constexpr double FIRST_FPS_OK_SEC = 0.1;

    // The scenes of the game.
    static GameScenes gameScenes();

    Main(rt::Player& player, rt::Library& library, GameScenes scenes = gameScenes());
    ~Main() override;

    // The application object, null until its constructor has registered it.
    static Main* getInstance();

    rt::Player& player() const { return player_; }
    rt::Library& library() const { return library_; }
    const GameScenes& scenes() const { return scenes_; }

    // The scene-change interstitial rule, handed to the scene controller.
    bool interAdCheckCallback(const SceneClass* maeScene, const SceneClass* tugiScene);
    // Called by the ad facade when an interstitial starts and ends.
    void interAdStartCallback(bool isVideoAd, const std::string& kubun);
    void interAdEndCallback(bool isVideoAd, const std::string& kubun);
    void appStartCallback();
    void activateCallback();
    void deactivateCallback();
    void exitCallback();
    void rebootCallback();
    // Debug operations of the title's hidden buttons.
    void ResetData();
    void OpenAllData();

    int appID = 198;
    std::string appName = "Tovemarsh";
    std::string appPrefix = "tov";
    std::string domain;
    std::string push_client_id = "1";
    std::string push_domain;
    BaseSharedObject* so = nullptr;
    int chudanFlg = 0;
    int fps = 24;
    unsigned rebootMinutes = 15;
    static constexpr int stageHeight = 1120;
    static constexpr int stageWidth = 640;
    int displayHeight = 1120;
    int displayWidth = 640;
    int displayHeightMax = 1270;
    int adjY = 0;
    std::unique_ptr<SceneController> sceneController;
    std::unique_ptr<AdManager> adManager;
    std::unique_ptr<MyClickManager> myClickManager;
    std::unique_ptr<TapEffectManager> tapEffectManager;
    std::unique_ptr<SoundMaster> soundMaster;
    std::shared_ptr<BitmapDataMaster> bitmapDataMaster;
    std::unique_ptr<TextManager> textManager;
    std::unique_ptr<Pro> pro;
    std::unique_ptr<ScenarioData> scenarioData;
    std::unique_ptr<HintData> hintData;
    int seUINum = 0;
    int seSelNum = 0;
    std::string scheme = "qb-" + appPrefix;
    std::string push_app_id = scheme;
    const SceneClass* titleSceneClass = nullptr;
    std::unique_ptr<MainShori> mainShori;
    std::unique_ptr<MyDB> myDB;

private:
    void startUp();
    bool screenCovered() const;

    rt::Player& player_;
    rt::Library& library_;
    GameScenes scenes_;
    std::shared_ptr<DbErrorOverlay> dbErrorOverlay_;
    bool registered_ = false;
};

} // namespace tovemarsh

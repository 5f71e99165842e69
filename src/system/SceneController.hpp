// The scene controller: the registry of scene classes, and every change of
// scene behind the transition cover. A change takes the old scene down,
// swaps the scenes at the covered point, backs the save up, waits until the
// frame rate is normal again (and for a planned interstitial), then reveals
// and starts the new scene. It also shows an interstitial on request without
// a change, relays the app's pause and resume to the started scene, keeps up
// to two scenes waiting on hold and can draw letterbox bands. It listens to
// the frame event only while a change or an interstitial is under way.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display.hpp"
#include "runtime/events.hpp"
#include "system/IFScene.hpp"

namespace tovemarsh {

class BaseSharedObject;
class Loading;
class Main;

class SceneController {
public:
    // Asked at each change with the classes of the previous and the next
    // scene: whether a scene-change interstitial may be shown.
    using InterAdCheck = std::function<bool(const SceneClass* maeScene, const SceneClass* tugiScene)>;

    static constexpr const char* CLASS_NAME = "SceneController";
    static constexpr const char* SCENE_CHANGE_TAG = "SceneChange";
    // Frames of a band's bitmap and the band's size in units.
    static constexpr double BAND_BITMAP_SIZE = 50;
    static constexpr double BAND_WIDTH = 640;
    static constexpr double BAND_HEIGHT = 150;
    // Deep release stops inside one container after this many removals.
    static constexpr int MAX_RELEASE_REMOVALS = 500;

    SceneController(Main& main, InterAdCheck interAdCheckCallback);
    ~SceneController();
    SceneController(const SceneController&) = delete;
    SceneController& operator=(const SceneController&) = delete;

    // The frame-rate gate: `per` percent of the frames of `sec` seconds must
    // arrive within that time. The one-time values hold for the next change.
    void set_fps_ok_per(double per = 80);
    void set_fps_ok_sec(double sec = 0.5);
    void onetime_set_fps_ok_per(double per = 80);
    void onetime_set_fps_ok_sec(double sec = 0.5);

    void registScence(const SceneClass* sceneClass);
    void toScene(const SceneClass* targetClass);
    void showInterNow(const std::string& eventName);
    void interstitialFinishedCallback(const std::string& result);

    void _chudan();
    void _active();

    void blackObiDisplay();

    // Waiting scenes.
    void addScene(const SceneClass* targetClass);
    void toTaikiFukki();
    void toTaikiAndTaikiFukki();

    void set_scene_change_dispose(bool flag) { disposeFlg = flag; }
    void set_debug_on(double x, double y);

    // Null where the thing is missing; the started scene is null while a
    // change is under way.
    const SceneClass* getStartClass() const;
    IFScene* getStartScene() const;
    const SceneClass* getBeforeClass() const;
    const SceneClass* getTaikiClass() const { return taiki1_.cls; }
    IFScene* getTaikiScene() const { return taiki1_.scene.get(); }
    const SceneClass* getTaikiAndTaikiClass() const { return taiki2_.cls; }
    IFScene* getTaikiAndTaikiScene() const { return taiki2_.scene.get(); }
    IFScene* getParentScene(const rt::DisplayObject* obj) const;

    const std::shared_ptr<Loading>& loading() const { return loading_; }
    bool isStart() const { return is_start; }
    bool isChanging() const { return fpsCheck_.active(); }

    int blackTest = 0;
    bool autoDelFlg = false;
    bool disposeFlg = false;
    bool USE_TRACE_FLG = false;

private:
    struct Slot {
        std::shared_ptr<IFScene> scene;
        rt::DisplayObjectPtr view;
        const SceneClass* cls = nullptr;
        explicit operator bool() const { return static_cast<bool>(scene); }
    };
    enum class ChangeDiv { Normal = 0, Add = 1, Resume = 2 };
    enum WaitState { WAIT_IDLE = 0, WAIT_COUNTING = 2, WAIT_DUE = 3 };

    void sceneChange();
    void fpsCheck();
    void coveredPoint();
    void deleteAtCovered();
    void createAtCovered();
    void endChange();
    void cm_loop();
    bool cm_hairimasu_check() const;
    bool cm_disp_start();
    void loadingFinishedCallback();
    void deleteScene(Slot& slot, bool takeOffDisplay);
    void releaseDeep(rt::DisplayObjectContainer& container);
    void raiseCover();
    void raise(const rt::DisplayObjectPtr& child);
    bool stillCardShown() const;
    bool videoInterPlaying() const;
    void trace(const std::string& text) const;
    static Slot makeScene(const SceneClass* cls);

    Main& main_;
    InterAdCheck interAdCheck_;
    BaseSharedObject* db_ = nullptr;
    std::vector<const SceneClass*> registry_;

    Slot current_;
    Slot previous_;
    Slot taiki1_;
    Slot taiki2_;
    std::shared_ptr<IFScene> paused_;
    bool is_start = false;
    bool firstCreated_ = false;
    ChangeDiv changeDiv_ = ChangeDiv::Normal;
    // The waiting scene that `toTaikiAndTaikiFukki` leaves, deleted with the
    // previous scene at the covered point.
    Slot dropped_;

    // The frame-rate gate.
    bool fpsPassed_ = false;
    int fpsCount_ = 0;
    double windowStartMs_ = 0;
    double okPer_ = 0.8;
    double okSec_ = 0.5;
    double onetimePer_ = 0;
    double onetimeSec_ = 0;
    double usePer_ = 0.8;
    double useSec_ = 0.5;

    // The interstitial plan.
    bool showInterFlg_ = false;
    std::string eventTag_;
    bool notTried_ = true;
    int waitState_ = WAIT_IDLE;
    int waitCount_ = 0;

    std::shared_ptr<Loading> loading_;
    std::shared_ptr<rt::Sprite> bandTop_;
    std::shared_ptr<rt::Sprite> bandBottom_;
    bool bandsMade_ = false;
    bool debug_ = false;

    rt::Subscription fpsCheck_;
    rt::Subscription cmLoop_;
};

} // namespace tovemarsh

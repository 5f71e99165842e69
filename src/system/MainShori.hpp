// The lifecycle service: built once while the application object's fields
// are initialised, it migrates the save, works out the screen metrics and
// builds the platform services at start-up, and then pauses and resumes the
// whole app, restarts it at the title after a long absence and closes it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/events.hpp"
#include "system/SystemBaseClass.hpp"

namespace rt {
class Player;
}

namespace tovemarsh {

class Main;
class Migration;
class MyAnalytics;
class MyFirebase;
class MyIDFA;
class MyNotifications;
class MyOptIn;
class MyPushNotifications;
class MyShare;
class MyTenjin;
class MyUMP;

// What the screen metrics are worked out from, and what they give.
struct ScreenInput {
    double screenResolutionX = 640; // the screen's pixels; on Windows the stage's reported size
    double screenResolutionY = 1120;
    double stageWidth = 640; // the stage's reported size under show-all scaling
    double stageHeight = 1120;
    bool isWindows = false;
    bool hasDynamicIsland = false;
    int displayHeightMax = 1270;
};

struct ScreenMetrics {
    int displayWidth = 640;
    int displayHeight = 1120;
    double originalDisplayWidth = 640;
    double originalDisplayHeight = 1120;
    double screenScale = 1;
    int adjY = 0;
    bool capped = false; // the height was cut to the cap
};

class MainShori : public SystemBaseClass {
public:
    static constexpr const char* CLASS_NAME = "MainShori";
    // The largest vertical offset, and the one of iPhones with a Dynamic Island.
    static constexpr int ADJ_Y_LIMIT = 80;
    static constexpr int ADJ_Y_LIMIT_DYNAMIC_ISLAND = 50;
    static constexpr std::uint32_t STAGE_COLOR = 0x000000;
    // The app descriptor in the install folder.
    static constexpr const char* APP_DESCRIPTOR = "descriptor.xml";

    explicit MainShori(rt::Player& player);
    ~MainShori() override;

    // The lifecycle service, or null before one is built. Only the first
    // one built registers itself.
    static MainShori* instance();

    void init(const std::string& lang = "ja", bool enableDebugLog = false);
    void initAfterOptIn();

    void deactivate(bool fromSystem = true);
    void activate(bool fromSystem = true);
    void exit() override;
    void reboot(Main& main);

    // Writes the progress that changed since the last frame into the save
    // bag; run before the save is flushed on a pause and on exit, so that a
    // change of the very last frame is not lost.
    void setProgressWriter(std::function<void()> writer) { progressWriter_ = std::move(writer); }

    static std::string getAirVerFromManifest(rt::Player& player);
    static std::string getAppVerFromManifest(rt::Player& player);
    // The descriptor's text, or none when it cannot be read.
    static std::optional<std::string> readManifest(rt::Player& player);

    static ScreenMetrics computeScreenMetrics(const ScreenInput& in);

    // Screen metrics, set by `init`.
    static double STAGE_WIDTH;
    static double STAGE_HEIGHT;
    static double screenResolutionX;
    static double screenResolutionY;
    static double originalDisplayWidth;
    static double originalDisplayHeight;
    static double screenScale;
    static std::string airVer;
    static std::string vNo;
    static bool kuroobiFlg;
    static bool USE_FILL_BLACK;
    static bool chudanSystemFlg;

    std::unique_ptr<Migration> migration;
    std::unique_ptr<MyShare> share;
    std::unique_ptr<MyPushNotifications> pushNotification;
    std::unique_ptr<MyNotifications> notification;
    std::unique_ptr<MyAnalytics> analytics;
    std::unique_ptr<MyFirebase> firebase;
    std::unique_ptr<MyTenjin> tenjin;
    std::unique_ptr<MyIDFA> idfa;
    std::unique_ptr<MyUMP> ump;
    std::unique_ptr<MyOptIn> optIn;

private:
    void initScreen(Main& main);
    // Hands the share sheet, the analytics queue and the local notifications
    // to the system facade.
    void connectServices();
    void addPlayTime(Main& main);
    bool rebootCheck(Main& main) const;
    void resumeInterstitial();
    std::int64_t unixNow() const;
    bool isIos() const;

    rt::Player& player_;
    std::int64_t spanStart_ = 0;
    bool spanRunning_ = true;
    std::function<void()> progressWriter_;
    rt::Subscription activate_, deactivate_, exiting_;
    rt::Subscription silence_;
    bool registered_ = false;
};

} // namespace tovemarsh

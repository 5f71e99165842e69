// The three placeholder views of the desktop dummy: the rectangle ad, the
// banner with its three layouts, and the full-screen video with its close
// sign and buttons. They draw in stage units, at the dummy's ad scale.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display.hpp"
#include "runtime/events.hpp"

namespace rt {
class Player;
class TextField;
class Timer;
} // namespace rt

namespace tovemarsh {

// The font of every text of the dummies: the system's Japanese gothic face
// where it exists; the runtime draws an unknown family in the game's typeface.
std::string maxStubFont();

// The rectangle dummy: a half-transparent black box with its title and unit.
class MaxStubAdView : public rt::Sprite {
public:
    MaxStubAdView(const std::string& title, const std::string& adUnitId, double width, double height,
                  double scale);
    int adWidth() const { return adWidth_; }
    int adHeight() const { return adHeight_; }
    double adScale() const { return adScale_; }
    void dispose();

private:
    int adWidth_;
    int adHeight_;
    double adScale_;
};

// The banner dummy: a grey banner on a half-transparent area, which takes one
// of three layouts at random at each tick of its timer and the next one in
// order at each tap.
class MaxStubBannerAdView : public rt::Sprite {
public:
    static constexpr double BANNER_WIDTH = 320;
    static constexpr double BANNER_HEIGHT = 50;
    static constexpr double DEFAULT_INTERVAL_SEC = 15;

    struct Layout {
        double scale, x, y;
    };

    MaxStubBannerAdView(rt::Player& player, const std::string& title, const std::string& adUnitId,
                        double scale, double intervalSec = DEFAULT_INTERVAL_SEC);
    ~MaxStubBannerAdView() override;

    void startAutoRefresh();
    void stopAutoRefresh();
    void setAutoRefreshInterval(double sec);
    double getAutoRefreshInterval() const { return intervalSec_; }
    bool autoRefreshRunning() const;
    void dispose();

    int adWidth() const { return adWidth_; }
    int adHeight() const { return adHeight_; }
    double adScale() const { return adScale_; }
    std::size_t layoutIndex() const { return layout_; }
    const std::vector<Layout>& layouts() const { return layouts_; }
    // The banner inside the area, for tests.
    const std::shared_ptr<rt::Sprite>& banner() const { return banner_; }

private:
    void applyLayout(std::size_t index);
    void onTick();
    void onTap();

    rt::Player& player_;
    int adWidth_;
    int adHeight_;
    double adScale_;
    double intervalSec_;
    std::vector<Layout> layouts_;
    std::size_t layout_ = 1;
    std::shared_ptr<rt::Sprite> banner_;
    std::unique_ptr<rt::Timer> timer_;
    rt::Subscription tick_;
    rt::Subscription tap_;
};

// The full-screen video dummy. Its buttons end the video in each way a
// real one can: watched to the end, stopped, closed, or failed to play.
class MaxStubVideoAdView : public rt::Sprite {
public:
    static constexpr const char* CLOSE_LABEL = "閉じる";
    static constexpr const char* WATCHED_LABEL = "最後まで視聴した";
    static constexpr const char* STOPPED_LABEL = "視聴を中断した";
    static constexpr const char* FAILED_LABEL = "再生失敗した";
    static constexpr const char* CLOSE_SIGN = "×";

    // (rewarded, failed)
    using CloseCallback = std::function<void(bool rewarded, bool failed)>;

    MaxStubVideoAdView(double width, double height);

    void setTitle(const std::string& name);
    void setAdUnitId(const std::string& adUnitId);
    void setUseCloseButton();
    void setUseRewardAndCancelButton();
    void setCloseEventCallback(CloseCallback callback) { callback_ = std::move(callback); }
    void dispose();

    // The buttons by label, and the close sign, for tests and the drive tool.
    std::shared_ptr<rt::Sprite> button(const std::string& label) const;
    const std::shared_ptr<rt::Sprite>& closeSign() const { return closeSign_; }
    std::string titleText() const;
    std::string unitText() const;

private:
    std::shared_ptr<rt::Sprite> makeButton(const std::string& label, double left, double top, bool rewarded,
                                           bool failed);
    void press(bool rewarded, bool failed);
    void layoutTexts();

    double width_;
    double height_;
    std::shared_ptr<rt::TextField> title_;
    std::shared_ptr<rt::TextField> unit_;
    std::shared_ptr<rt::Sprite> closeSign_;
    std::shared_ptr<rt::Sprite> closeButton_, watchedButton_, stoppedButton_, failedButton_;
    std::vector<rt::Subscription> presses_;
    CloseCallback callback_;
};

} // namespace tovemarsh

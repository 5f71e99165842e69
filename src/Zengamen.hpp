// The maker's full-screen ad: one 480 x 400 ad page in a frame with a close
// button, over a half-transparent background that covers the game. The clip
// places its frame, shows the frame's Japanese or other face, gives the page
// 3000 ms to load before it closes by itself, keeps the result of the last
// load and reports through the complete, failed and stop callbacks.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/AdZengamen.hpp"
#include "runtime/events.hpp"
#include "runtime/movieclip.hpp"

namespace rt {
class Timer;
}

namespace tovemarsh {

class Main;

class Zengamen : public rt::MovieClip, public IFOwnAdClip {
public:
    static constexpr const char* SYMBOL = "Zengamen";
    static constexpr const char* VERSION = "2.0.2";
    static constexpr int STAT_NOT_COMMUNICATING = 0;
    static constexpr int STAT_CONNECTING = 1;
    static constexpr int STAT_SUCCESS = 2;
    static constexpr int STAT_FAILURE = 9;
    static constexpr double PARK = -3000;
    static constexpr double TIMEOUT_MS = 3000;

    Zengamen() = default;
    Zengamen(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);
    ~Zengamen() override;

    static std::shared_ptr<Zengamen> create(Main& root, const std::string& domain, int appID,
                                            const std::string& vNo, const std::string& lang = "ja");

    // The ad's display size for a screen, without a cap.
    struct Size {
        double width, height;
    };
    static Size displaySize(double screenX, double screenY, bool windows);

    void set_alpha(double value = 0.6);
    void _start();
    void call_zengamen_stop(int flag);
    void _complete() override;
    void _error() override;
    void _remove();
    void _chudan();
    void _onActive();
    bool isStart() const { return loader_ && loader_->startFlg == 1; }
    std::string version() const { return VERSION; }

    void setCompleteCallback(std::function<void()> f) { completeCallback_ = std::move(f); }
    void setFailedCallback(std::function<void()> f) { failedCallback_ = std::move(f); }
    void setStopCallback(std::function<void(int)> f) { stopCallback_ = std::move(f); }

    int stat = STAT_NOT_COMMUNICATING;
    AdZengamen* adZengamen() const { return loader_.get(); }
    bool timeoutRunning() const;

private:
    void build(Main& root, const std::string& domain, int appID, const std::string& vNo);
    void onClose();
    void onTimeout();
    void stopTimer();
    void showLoading(bool on);

    Main* root_ = nullptr;
    std::string lang_ = "ja";
    std::unique_ptr<AdZengamen> loader_;
    std::shared_ptr<rt::MovieClip> frame_, loading_;
    rt::DisplayObjectPtr dummy_, haikei_;
    std::unique_ptr<rt::Timer> timer_;
    rt::Subscription closeSub_, timerSub_;
    std::function<void()> completeCallback_, failedCallback_;
    std::function<void(int)> stopCallback_;
};

} // namespace tovemarsh

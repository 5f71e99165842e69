// The maker's app wall: a panel over the whole game with a background, a
// title picture, a close button and a loading animation, and the wall page
// in a web view over its page area `mc_in`. The clip lays itself out for
// the screen, keeps the result of the last load and reports to its owner
// through the complete, failed and stop callbacks.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/AdAppJisha.hpp"
#include "runtime/events.hpp"
#include "runtime/movieclip.hpp"

namespace rt {
class BitmapData;
class Library;
} // namespace rt

namespace tovemarsh {

class Main;

class Appjisha : public rt::MovieClip, public IFOwnAdClip {
public:
    static constexpr const char* SYMBOL = "Appjisha";
    static constexpr const char* VERSION = "2.0.2";
    static constexpr int STAT_NOT_COMMUNICATING = 0;
    static constexpr int STAT_CONNECTING = 1;
    static constexpr int STAT_SUCCESS = 2;
    static constexpr int STAT_FAILURE = 9;
    static constexpr double PARK = -3000;
    // The wall's display is at most this much taller than the stage.
    static constexpr double MAX_EXTRA_HEIGHT = 160;

    Appjisha() = default;
    Appjisha(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);
    ~Appjisha() override;

    // Builds, lays out and parks the wall on `root`.
    static std::shared_ptr<Appjisha>
    create(Main& root, const std::string& domain, int appID, const std::string& vNo, int mode,
           std::shared_ptr<rt::BitmapData> haikei, std::shared_ptr<rt::BitmapData> closeButton,
           std::shared_ptr<rt::BitmapData> title, const std::string& lang = "ja");

    // The wall's display size for a screen (capped at 1280 units high).
    struct Size {
        double width, height;
    };
    static Size displaySize(double screenX, double screenY, bool windows);

    void _start();
    void call_stop(int flag);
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
    AdAppJisha* adAppJisha() const { return loader_.get(); }

private:
    void build(Main& root, const std::string& domain, int appID, const std::string& vNo,
               std::shared_ptr<rt::BitmapData> haikei, std::shared_ptr<rt::BitmapData> closeButton,
               std::shared_ptr<rt::BitmapData> title);
    void onClose();
    void showLoading(bool on);

    Main* root_ = nullptr;
    std::string lang_ = "ja";
    std::unique_ptr<AdAppJisha> loader_;
    rt::DisplayObjectPtr haikei_, blackCover_, moji_, in_, close_;
    std::shared_ptr<rt::MovieClip> loading_;
    rt::Subscription closeSub_;
    std::function<void()> completeCallback_, failedCallback_;
    std::function<void(int)> stopCallback_;
};

} // namespace tovemarsh

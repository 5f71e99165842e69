// The behaviour of the still interstitial card: a full-screen clip that
// frames the native rectangle ad with a close button. It lies hidden at the
// bottom of the application object's children; shown, it goes on top, mutes
// the sound, hides the banner and puts the rectangle ad on its placeholder;
// closed, it goes back, unmutes, brings the ads back, reports the end and
// resets the interstitial conditions. It also counts idle frames and shows
// itself as the idle card when the limit is reached.
#pragma once

#include <memory>
#include <string>

#include "runtime/events.hpp"
#include "runtime/library.hpp"
#include "runtime/movieclip.hpp"

namespace tovemarsh {

class Main;

class BaseInterAdMC : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "BaseInterAdMC";
    static constexpr int DEFAULT_HOUCHI_SEC = 60;

    BaseInterAdMC(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);
    ~BaseInterAdMC() override;

    void setup(rt::DisplayObjectPtr adDummy, rt::DisplayObjectPtr closeButton,
               int defaultHouchiSec = DEFAULT_HOUCHI_SEC);

    bool isShown() const { return isShown_; }
    void show(const std::string& interAdType);
    void close();
    // Picks the look for a kind; the base card has one look.
    virtual void changeDispType(const std::string& interAdType);

    void setHouchi(bool on, int sec = -1);
    bool isEnabledHouchi() const { return isEnabledHouchi_; }
    void setChudanFukki(bool on) { isEnabledChudanFukki_ = on; }
    bool isEnabledChudanFukki() const { return isEnabledChudanFukki_; }
    bool isReadyAd() const;
    void resetHouchiTime() { houchiCount_ = 0; }
    void keepTop();

    int houchiCount() const { return houchiCount_; }
    int houchiFrameLimit() const { return houchiFrameLimit_; }
    const rt::DisplayObjectPtr& adDummy() const { return adDummy_; }
    const rt::DisplayObjectPtr& closeButton() const { return closeButton_; }

private:
    void onHouchiFrame();
    void toBottom();
    void toTop();

    Main* main_ = nullptr;
    rt::DisplayObjectPtr adDummy_;
    rt::DisplayObjectPtr closeButton_;
    bool isShown_ = false;
    bool isEnabledHouchi_ = false;
    bool isEnabledChudanFukki_ = false;
    int houchiCount_ = 0;
    int houchiFrameLimit_ = DEFAULT_HOUCHI_SEC * 24;
    rt::Subscription closeSub_;
    rt::Subscription clickSub_, moveSub_, frameSub_;
};

} // namespace tovemarsh

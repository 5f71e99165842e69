// Shared set-up of the ad tests: the real application object with the built
// art on the virtual clock, posing as the desktop (the mediation dummy draws
// its placeholder ads) or as a phone (the extension's scripted double), and
// helpers that reach the facade, the dummy's views and the overlay.
#pragma once

#include <string>

#include "card_fixture.hpp"
#include "max/Max.hpp"
#include "max/stub/MaxStub.hpp"
#include "max/stub/MaxStubViews.hpp"
#include "platform/doubles/phone_extensions.hpp"
#include "quillkit/pop/BaseVideoLoading.hpp"
#include "system/Ad/AppLovinMax.hpp"
#include "system/AdManager.hpp"
#include "system/BaseInterAdMC.hpp"

namespace adtest {

inline constexpr const char* kMax = "jp.quillbrook.Max";

class AdTest : public cardtest::CardTest {
protected:
    // The application at the title, posing as `profile`.
    void launchAs(platform::Profile profile, std::optional<platform::ScreenSize> screen = std::nullopt) {
        platform::HeadlessOptions o;
        o.profile = profile;
        o.screen = screen;
        o.installDir = install;
        o.storageDir = storage;
        platform = std::make_unique<platform::HeadlessPlatform>(o);
        ASSERT_TRUE(platform->loadAssets());
        const rt::DeviceInfo& device = platform->player().ports().device;
        quillkit::Device::setPlatformTexts(device.os, device.manufacturer);
        restart();
        frames(30);
        tovemarsh::bindButtonClasses(main().library());
        pro().InitStageData();
    }

    // Frames until the ad SDK has started (the opt-in chain, the identifier
    // and the ad units are in); false when it does not within ten seconds.
    bool untilSdkStarted() {
        for (int i = 0; i < 240 && !adapter().isInitializedSDK(); ++i)
            frames(1);
        return adapter().isInitializedSDK();
    }
    // Frames until a rewarded video is in stock, at most `limit`.
    bool untilRewardedReady(int limit = 200) {
        for (int i = 0; i < limit && !ads().isReadyRewardedAd(); ++i)
            frames(1);
        return ads().isReadyRewardedAd();
    }

    tovemarsh::AdManager& ads() { return *main().adManager; }
    tovemarsh::AppLovinMax& adapter() { return *ads().adapter(); }
    tovemarsh::BaseInterAdMC& card() { return *ads().interAdMC(); }
    quillkit::BaseVideoLoading& overlay() { return *ads().videoLoadingPop; }
    tovemarsh::MaxStub& stub() { return *adapter().extension()->stub(); }
    platform::ScriptedExtension& maxDouble() { return platform->phoneExtensions()->extension(kMax); }

    // A tap on the middle of a display object, in stage units.
    void tapOn(const rt::DisplayObject& target) {
        const rt::Rect r = target.getBounds(&platform->player().stage());
        platform->tap({r.x + r.width / 2, r.y + r.height / 2});
    }

    // Collects the answers of one video request.
    struct Answers {
        std::vector<std::string> got;
        tovemarsh::AdManager::VideoCallback callback() {
            return [this](const std::string& r) { got.push_back(r); };
        }
    };
};

} // namespace adtest

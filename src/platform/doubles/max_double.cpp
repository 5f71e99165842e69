// The mediation extension's phone half: the SDK starts, every load succeeds,
// a full-screen ad shows, reports one paid impression and closes (a
// rewarded one earns its reward first), and the banner and the rectangle
// load and show. Its answers come at the next poll, as the native half's
// status events arrive between frames. Tests script it further.
#include <memory>
#include <string>

#include "platform/doubles/phone_extensions.hpp"

namespace platform {

namespace {

constexpr const char* kId = "jp.quillbrook.Max";
constexpr const char* kNetwork = "StandInNetwork";

// What the double remembers between calls.
struct MaxState {
    // Only IsInitializedSdk reads this; loads and shows go ahead without it.
    bool initialized = false;
    // Empty until the matching Init call, then named in the events of later loads and shows.
    std::string interstitialUnit;
    std::string rewardedUnit;
    // Set by a load and cleared by a show, so one load is good for one show, however often it is
    // repeated.
    bool interstitialLoaded = false;
    bool rewardedLoaded = false;
};

std::string op(const char* name) {
    return std::string(kId) + "." + name;
}

// Comma-separated key:value pairs: unit "abc" gives AdUnitID:abc,AdNetworkName:StandInNetwork.
// Callers append further fields, each with its own leading comma.
std::string unitText(const std::string& unit) {
    return "AdUnitID:" + unit + ",AdNetworkName:" + kNetwork;
}

// A missing argument reads as empty text, so a call with too few is still answered.
std::string argText(const rt::ExtArgs& args, std::size_t i) {
    return i < args.size() ? rt::extText(args[i]) : std::string();
}

// A full-screen ad: shown, paid for, (rewarded,) closed.
rt::ExtValue show(ScriptedExtension& ext, const std::string& unit, bool& loaded, const char* format,
                  bool rewarded) {
    // Showing without a load queues the failure alone and answers false, leaving the state as it
    // was.
    if (!loaded) {
        ext.emit("didFailToDisplay", unitText(unit) + ",ErrorCode:-23,ErrorMessage:not ready");
        return false;
    }
    // This is a reference into the shared state: the ad is used up here, and the next show needs a
    // new load.
    loaded = false;
    // The queue keeps this order, so the reward is reported before the ad closes.
    ext.emit("didDisplay", unitText(unit));
    ext.emit("didPayRevenue", unitText(unit) + ",AdFormat:" + format + ",Revenue:0.0125");
    if (rewarded) ext.emit("didRewardUser", unitText(unit));
    ext.emit("didHide", unitText(unit));
    // The answer returns before any of these events is delivered, as emit only queues them.
    return true;
}

} // namespace

void maxDouble(PhoneExtensions& port) {
    ScriptedExtension& ext = port.extension(kId);
    // The answers outlive this function and are copied when called; sharing one state through the
    // pointer lets a load be seen by a later show.
    auto state = std::make_shared<MaxState>();

    ext.answer(op("InitializeSdk"), [state](ScriptedExtension& e, const rt::ExtArgs&) {
        state->initialized = true;
        e.emit("didInitializeSdk", "");
        return rt::ExtValue{};
    });
    ext.answer(op("IsInitializedSdk"),
               [state](ScriptedExtension&, const rt::ExtArgs&) { return rt::ExtValue{state->initialized}; });
    ext.answer(op("InitInterstitialAd"), [state](ScriptedExtension&, const rt::ExtArgs& args) {
        state->interstitialUnit = argText(args, 0);
        return rt::ExtValue{};
    });
    ext.answer(op("InitRewardedAd"), [state](ScriptedExtension&, const rt::ExtArgs& args) {
        state->rewardedUnit = argText(args, 0);
        return rt::ExtValue{};
    });
    // The unit comes from the earlier Init call, not from this call's arguments.
    ext.answer(op("LoadInterstitialAd"), [state](ScriptedExtension& e, const rt::ExtArgs&) {
        state->interstitialLoaded = true;
        e.emit("didLoad", unitText(state->interstitialUnit));
        return rt::ExtValue{};
    });
    ext.answer(op("LoadRewardedAd"), [state](ScriptedExtension& e, const rt::ExtArgs&) {
        state->rewardedLoaded = true;
        e.emit("didLoad", unitText(state->rewardedUnit));
        return rt::ExtValue{};
    });
    // True as soon as the load call has returned, one poll before didLoad arrives.
    ext.answer(op("IsReadyInterstitialAd"), [state](ScriptedExtension&, const rt::ExtArgs&) {
        return rt::ExtValue{state->interstitialLoaded};
    });
    ext.answer(op("IsReadyRewardedAd"), [state](ScriptedExtension&, const rt::ExtArgs&) {
        return rt::ExtValue{state->rewardedLoaded};
    });
    ext.answer(op("ShowInterstitialAd"), [state](ScriptedExtension& e, const rt::ExtArgs&) {
        return show(e, state->interstitialUnit, state->interstitialLoaded, "INTER", false);
    });
    ext.answer(op("ShowRewardedAd"), [state](ScriptedExtension& e, const rt::ExtArgs&) {
        return show(e, state->rewardedUnit, state->rewardedLoaded, "REWARDED", true);
    });
    // Creating also loads: there is no separate load call here. Banner and rectangle answers keep
    // no state and take the unit from their own first argument.
    for (const char* create : {"CreateBanner", "CreateMRec"})
        ext.answer(op(create), [](ScriptedExtension& e, const rt::ExtArgs& args) {
            e.emit("didLoad", unitText(argText(args, 0)));
            return rt::ExtValue{};
        });
    for (const char* shown : {"ShowBanner", "ShowMRec"})
        ext.answer(op(shown), [](ScriptedExtension& e, const rt::ExtArgs& args) {
            e.emit("didAdExpanded", unitText(argText(args, 0)));
            return rt::ExtValue{};
        });
    // Answers alike whether or not the ad was shown before.
    for (const char* hidden : {"HideBanner", "HideMRec"})
        ext.answer(op(hidden), [](ScriptedExtension& e, const rt::ExtArgs& args) {
            e.emit("didAdCollapsed", unitText(argText(args, 0)));
            return rt::ExtValue{};
        });
    ext.answerValue(op("IsMuted"), false);
}

} // namespace platform

// The mediation adapter and its wrapper inside the running application
// object, posing as a desktop, an iPhone or an Android phone, on a virtual
// clock. The ad-unit request waits for the test's answer, and on the phones
// the scripted phone half of the extension stands behind the bridge. The
// adapter's owner is a recording stand-in for the facade.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_fixture.hpp"
#include "max/Max.hpp"
#include "platform/common/device.hpp"
#include "platform/doubles/phone_extensions.hpp"
#include "quillkit/core/Log.hpp"
#include "quillkit/utility/Device.hpp"
#include "system/Ad/AppLovinMax.hpp"
#include "system/AdManager.hpp"

namespace maxtest {

namespace fs = std::filesystem;
using platform::Profile;

// The facade as the adapter sees it: switches for its questions, a record of
// what it was told, and a pause around each video, as the facade's own
// pre-video steps and finished callbacks do.
class FakeOwner : public tovemarsh::IFAppLovinMaxOwner {
public:
    bool loadInterstitial = true;
    bool loadFooter = true;
    bool loadRectan = true;
    bool shownFooter = false;
    bool shownRectan = false;
    tovemarsh::Main* main = nullptr;
    std::vector<std::string> told;

    bool shouldLoadInterstitial() const override { return loadInterstitial; }
    bool shouldLoadRewardedAd() const override { return true; }
    bool shouldLoadFooter() const override { return loadFooter; }
    bool shouldLoadRectan() const override { return loadRectan; }
    bool isShownFooter() const override { return shownFooter; }
    bool isShownRectan() const override { return shownRectan; }
    void willPlayInterstitialCallback() override { pause("willPlayInterstitial"); }
    void willPlayRewardedAdCallback() override { pause("willPlayRewarded"); }
    void finishedInterstitialCallback(const std::string& result) override {
        resume("interstitial:" + result);
    }
    void finishedRewardedAdCallback(const std::string& result) override { resume("rewarded:" + result); }
    void tapVideoAdCallback() override { told.push_back("tap"); }

    // The results told so far, without the other calls.
    std::vector<std::string> results() const {
        std::vector<std::string> out;
        for (const auto& t : told)
            if (t.find(':') != std::string::npos) out.push_back(t);
        return out;
    }

private:
    void pause(const std::string& what) {
        told.push_back(what);
        if (main) main->chudanFlg = 1;
    }
    void resume(const std::string& what) {
        if (main) main->chudanFlg = 0;
        told.push_back(what);
    }
};

// A reply with all four units of both platforms.
inline const std::string kAllUnits = "max_re_ios=re_i&max_in_ios=in_i&max_ban_ios=ban_i&max_rec_ios=rec_i"
                                     "&max_re_and=re_a&max_in_and=in_a&max_ban_and=ban_a&max_rec_and=rec_a";

class MaxTest : public ::testing::Test {
protected:
    static constexpr const char* kExt = "jp.quillbrook.Max";

    void SetUp() override {
        root = savetest::makeTempDir("max");
        install = root / "install";
        storage = root / "storage";
        fs::create_directories(install / "textfile");
        fs::create_directories(storage);
        savetest::SaveTest::writeFile(install / "textfile" / "scenarioData.txt", "タイトル\t+\t+\t+\n");
        savetest::SaveTest::writeFile(install / "textfile" / "hintData.txt", "ヒント\n");
        savetest::SaveTest::writeFile(install / "tovDB_Master.db", "");
        files = std::make_unique<savetest::TestFiles>(install, storage);
        quillkit::Log::setOutput([this](const std::string& line) { logs.push_back(line); });
    }

    void TearDown() override {
        stop();
        quillkit::Log::setOutput({});
        quillkit::Device::setPlatformTexts("", "");
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // The application object on a device of the profile, and the adapter.
    // `phoneHalf` false leaves a phone without the extension.
    void start(Profile profile, std::optional<platform::ScreenSize> screen = std::nullopt,
               bool phoneHalf = true) {
        const platform::ScreenSize size = screen.value_or(platform::defaultScreen(profile));
        rt::Ports ports;
        ports.clock = &clock;
        ports.random = &random;
        ports.files = files.get();
        ports.http = &http;
        ports.system = &system;
        phone = std::make_unique<platform::PhoneExtensions>();
        if (profile != Profile::Desktop && phoneHalf) ports.extensions = phone.get();
        ports.device = platform::makeDevice(profile, size);
        ports.installDir = install;
        ports.storageDir = storage;
        quillkit::Device::setPlatformTexts(ports.device.os, ports.device.manufacturer);
        player = std::make_unique<rt::Player>(ports);
        player->setScreen(ports.device.screenWidthPx, ports.device.screenHeightPx);
        main = std::make_shared<tovemarsh::Main>(*player, *library(), tovemarsh::GameScenes{});
        player->stage().addChild(main);
        // The facade's own adapter is closed, so that the test's is the only
        // one that asks for units and starts the SDK.
        if (main->adManager && main->adManager->adapter()) main->adManager->adapter()->dispose();
        owner.main = main.get();
        adapter = std::make_unique<tovemarsh::AppLovinMax>(owner);
    }

    // Closes the adapter, the wrapper and the application object, so that a
    // case can start afresh.
    void stop() {
        adapter.reset();
        if (auto max = tovemarsh::Max::service()) max->dispose();
        if (main && main->parent()) main->parent()->removeChild(main);
        main.reset();
        owner.main = nullptr;
        player.reset();
    }

    // The adapter's ad-unit requests sent so far.
    int unitRequests() const {
        int n = 0;
        for (const auto& sent : http.sent)
            n += sent.request.url.find("/api_v1/get_max.php") != std::string::npos;
        return n;
    }

    rt::Library* library() {
        if (!library_) library_ = std::make_unique<rt::Library>(decoders, install / "assets", 1.0);
        return library_.get();
    }

    // The adapter's own ad-unit request: the last one sent.
    std::optional<std::size_t> unitRequest() const {
        for (std::size_t i = http.sent.size(); i-- > 0;)
            if (http.sent[i].request.url.find("/api_v1/get_max.php") != std::string::npos) return i;
        return std::nullopt;
    }
    void answerUnits(const std::string& body) {
        const auto i = unitRequest();
        ASSERT_TRUE(i.has_value());
        ASSERT_TRUE(http.answer(*i, 200, body));
    }

    // The SDK started with all four units and the ads allowed; on the
    // phones the start's answer has come.
    void started(const std::string& units = kAllUnits) {
        answerUnits(units);
        adapter->setup(std::string("idfa-1"), true);
        poll();
    }

    // Delivers the phone half's queued status events, as the platform's tick does.
    void poll() { phone->poll(); }

    // Moves the virtual clock on, a frame at most at a time; whole steps
    // keep the clock's sums exact.
    void waitMs(double ms) {
        constexpr double kStep = 40;
        while (ms > 1e-9) {
            const double step = std::min(ms, kStep);
            clock.advance(step);
            player->advance();
            phone->poll();
            ms -= step;
        }
    }

    platform::ScriptedExtension& ext() { return phone->extension(kExt); }
    static std::string call(const char* op) { return std::string(kExt) + "." + op; }
    int count(const char* op) { return ext().count(call(op)); }
    // The names of the calls of the phone half, without the prefix.
    std::vector<std::string> callNames() {
        std::vector<std::string> out;
        for (const auto& c : ext().calls())
            out.push_back(c.name.substr(std::string(kExt).size() + 1));
        return out;
    }
    // Sends a status event of the phone half now.
    void emit(const std::string& code, const std::string& text) { ext().emitNow(code, text); }

    bool logged(const std::string& part) const {
        for (const auto& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    int loggedCount(const std::string& part) const {
        int n = 0;
        for (const auto& l : logs)
            n += l.find(part) != std::string::npos;
        return n;
    }

    fs::path root, install, storage;
    std::unique_ptr<savetest::TestFiles> files;
    platform::VirtualClock clock;
    platform::SeededRandom random{5};
    apptest::ManualHttp http;
    apptest::RecordingSystem system;
    apptest::NoDecoders decoders;
    std::unique_ptr<platform::PhoneExtensions> phone = std::make_unique<platform::PhoneExtensions>();
    std::unique_ptr<rt::Library> library_;
    std::unique_ptr<rt::Player> player;
    std::shared_ptr<tovemarsh::Main> main;
    FakeOwner owner;
    std::unique_ptr<tovemarsh::AppLovinMax> adapter;
    std::vector<std::string> logs;
};

} // namespace maxtest

// The application object posing as a desktop, an iPhone or an Android phone,
// with the scripted phone halves of the native extensions, an HTTP port that
// the test answers by hand, the virtual clock, and every log line kept.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app_fixture.hpp"
#include "platform/doubles/phone_extensions.hpp"
#include "quillkit/core/Log.hpp"
#include "quillkit/utility/Device.hpp"
#include "system/MainShori.hpp"
#include "system/MyIDFA.hpp"
#include "system/MyOptIn.hpp"
#include "system/MyPushNotifications.hpp"
#include "system/MyTenjin.hpp"
#include "system/MyUMP.hpp"

namespace optintest {

namespace fs = std::filesystem;

enum class Device { Desktop, Ios, Android };

inline const char* deviceName(Device d) {
    return d == Device::Ios ? "ios" : d == Device::Android ? "android" : "desktop";
}

// The app descriptor of an iOS build for the production push environment.
inline constexpr const char* kDescriptor = "<application xmlns=\"http://ns.example/air/application/50.2\">\n"
                                           "  <versionNumber>1.0.3</versionNumber>\n"
                                           "  <Entitlements><key>aps-environment</key>\n"
                                           "    <string>production</string>\n"
                                           "  </Entitlements>\n"
                                           "</application>\n";

class OptInApp : public ::testing::Test {
protected:
    void SetUp() override {
        root = savetest::makeTempDir("optin");
        install = root / "install";
        storage = root / "storage";
        fs::create_directories(install / "textfile");
        fs::create_directories(storage);
        savetest::SaveTest::writeFile(install / "textfile" / "scenarioData.txt", "タイトル\t+\t+\t+\n");
        savetest::SaveTest::writeFile(install / "textfile" / "hintData.txt", "ヒント\n");
        savetest::SaveTest::writeFile(install / "tovDB_Master.db", "");
        savetest::SaveTest::writeFile(install / "descriptor.xml", kDescriptor);
        files = std::make_unique<savetest::TestFiles>(install, storage);
        quillkit::Log::setOutput([this](const std::string& line) { lines.push_back(line); });
    }

    void TearDown() override {
        stop();
        quillkit::Log::setOutput({});
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Starts the app on `device`.
    // `script` changes the doubles before the app opens them; without
    // `extensions` the phone has none of the native halves.
    tovemarsh::Main& start(Device device, const std::function<void(platform::PhoneExtensions&)>& script = {},
                           bool extensions = true, tovemarsh::GameScenes scenes = {}) {
        stop();
        phone = std::make_unique<platform::PhoneExtensions>();
        if (script) script(*phone);
        rt::Ports ports;
        ports.clock = &clock;
        ports.random = &random;
        ports.files = files.get();
        ports.http = &http;
        ports.system = &system;
        ports.extensions = device == Device::Desktop || !extensions ? nullptr : phone.get();
        switch (device) {
        case Device::Desktop:
            ports.device.os = "Windows 10";
            ports.device.manufacturer = "Windows";
            break;
        case Device::Ios:
            ports.device.os = "iPhone OS 17.2 iPhone15,2";
            ports.device.manufacturer = "iOS";
            break;
        case Device::Android:
            ports.device.os = "Android 14";
            ports.device.manufacturer = "Android Linux";
            break;
        }
        ports.installDir = install;
        ports.storageDir = storage;
        quillkit::Device::setPlatformTexts(ports.device.os, ports.device.manufacturer);
        player = std::make_unique<rt::Player>(ports);
        library = std::make_unique<rt::Library>(decoders, install / "assets", 1.0);
        main = std::make_shared<tovemarsh::Main>(*player, *library, scenes);
        player->stage().addChild(main);
        return *main;
    }

    // A new install: the save of earlier runs is gone.
    void wipeSave() {
        stop();
        fs::remove_all(storage);
        fs::create_directories(storage);
    }

    void stop() {
        if (main) {
            if (main->parent()) main->parent()->removeChild(main);
            main.reset();
        }
        library.reset();
        player.reset();
    }

    // Moves the virtual clock on a frame at most at a time; the doubles'
    // queued events arrive at each step, as the platform's loop delivers them.
    void waitMs(double ms) {
        constexpr double kStep = 40;
        do {
            const double step = std::min(ms, kStep);
            clock.advance(step);
            phone->poll();
            player->advance();
            ms -= step;
        } while (ms > 0);
    }
    void poll() { waitMs(0); }

    tovemarsh::MainShori& shori() { return *main->mainShori; }
    tovemarsh::MyOptIn& optIn() { return *shori().optIn; }
    platform::ScriptedExtension& ext(const std::string& id) { return phone->extension(id); }
    int calls(const std::string& id, const std::string& op) {
        return ext(id).count(id == "jp.quillbrook.Tenjin" ? op : id + "." + op);
    }

    // The lines that hold `part`.
    int linesWith(const std::string& part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(part) != l.npos; }));
    }
    int completions() const { return linesWith("initAfterOptIn() @"); }

    tovemarsh::BaseSharedObject& save() { return *main->so; }

    // The double leaves the answer of `op` to the test.
    static void silence(platform::PhoneExtensions& p, const std::string& id, const std::string& op) {
        p.extension(id).answer(
            id + "." + op, [](platform::ScriptedExtension&, const rt::ExtArgs&) { return rt::ExtValue{}; });
    }

    fs::path root, install, storage;
    std::unique_ptr<savetest::TestFiles> files;
    platform::VirtualClock clock;
    platform::SeededRandom random{5};
    apptest::ManualHttp http;
    apptest::RecordingSystem system;
    apptest::NoDecoders decoders;
    std::unique_ptr<platform::PhoneExtensions> phone;
    std::unique_ptr<rt::Player> player;
    std::unique_ptr<rt::Library> library;
    std::shared_ptr<tovemarsh::Main> main;
    std::vector<std::string> lines;
};

inline constexpr const char* kUmp = "jp.quillbrook.UMP";
inline constexpr const char* kTracking = "system.tracking";
inline constexpr const char* kPush = "system.push";
inline constexpr const char* kRemote = "system.remotenotifications";
inline constexpr const char* kTenjin = "jp.quillbrook.Tenjin";

} // namespace optintest

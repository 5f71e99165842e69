// Shared set-up of the application-frame tests: the real application object
// on the headless platform's virtual clock, in folders of its own, with
// three recording scenes in place of the game's.
#pragma once

#include "main_app.hpp"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Main.hpp"
#include "app.hpp"
#include "lib/Loading.hpp"
#include "platform/headless/headless.hpp"
#include "quillkit/utility/Device.hpp"
#include "system/BaseSharedObject.hpp"
#include "system/MainShori.hpp"
#include "system/MySqlLite.hpp"
#include "system/SceneController.hpp"

namespace frametest {

namespace fs = std::filesystem;
using tovemarsh::IFScene;
using tovemarsh::Main;
using tovemarsh::SceneClass;

// What the scenes were told, with the frame count of the moment.
struct Call {
    std::string what; // e.g. "Title._start", "Map.built"
    int frame;
    bool operator==(const Call&) const = default;
};

inline std::vector<Call>& calls() {
    static std::vector<Call> log;
    return log;
}

inline int framesNow() {
    Main* main = Main::getInstance();
    return main ? main->player().framesRun() : -1;
}

// A scene that records every call of the scene interface.
template <class Self> class RecordingScene : public rt::Sprite, public IFScene {
public:
    RecordingScene() { note("built"); }
    void _start() override { note("_start"); }
    void play_loop(rt::Event&) override {}
    void _remove() override { note("_remove"); }
    void _delete() override { note("_delete"); }
    void _taiki() override { note("_taiki"); }
    void _fukki() override { note("_fukki"); }
    void _chudan() override { note("_chudan"); }
    void _active() override { note("_active"); }

private:
    void note(const std::string& what) {
        calls().push_back({std::string(Self::kSceneName) + "." + what, framesNow()});
    }
};

struct TitleScene : RecordingScene<TitleScene> {
    static constexpr const char* kSceneName = "Title";
};
struct MapScene : RecordingScene<MapScene> {
    static constexpr const char* kSceneName = "Map";
};
struct PlayScene : RecordingScene<PlayScene> {
    static constexpr const char* kSceneName = "Play";
};
struct StrayScene : RecordingScene<StrayScene> {
    static constexpr const char* kSceneName = "Stray";
};

inline tovemarsh::GameScenes testScenes() {
    return {tovemarsh::sceneClass<TitleScene>(), tovemarsh::sceneClass<MapScene>(),
            tovemarsh::sceneClass<PlayScene>()};
}

// The application as the platform holds it: the application object on the stage.
class TestApp : public apptest::MainApp {
public:
    TestApp(rt::Player& player, rt::Library& library)
        : MainApp(player, library, testScenes()) {}
};

inline fs::path makeTempDir(const std::string& tag) {
    std::string pattern = (fs::temp_directory_path() / ("tovemarsh-" + tag + "-XXXXXX")).string();
    char* made = mkdtemp(pattern.data());
    return made ? fs::path(made) : fs::path();
}

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls().clear();
        root = makeTempDir("frame");
        install = root / "install";
        storage = root / "storage";
        fs::create_directories(install / "textfile");
        fs::create_directories(storage);
        write(install / "textfile" / "scenarioData.txt", "タイトル\t+\t+\t+\n");
        write(install / "textfile" / "hintData.txt", "ヒント\n");
        write(install / "tovDB_Master.db", ""); // phones must ship it
    }
    void TearDown() override {
        platform.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Builds the platform posing as a device, and starts the application.
    void start(platform::Profile profile = platform::Profile::Desktop,
               std::optional<platform::ScreenSize> screen = std::nullopt) {
        platform::HeadlessOptions o;
        o.profile = profile;
        o.screen = screen;
        o.installDir = install;
        o.storageDir = storage;
        platform = std::make_unique<platform::HeadlessPlatform>(o);
        const rt::DeviceInfo& device = platform->player().ports().device;
        quillkit::Device::setPlatformTexts(device.os, device.manufacturer);
        restart();
    }
    // Builds the application again in the same process.
    void restart() {
        platform->startApplication(
            [](rt::Player& p, rt::Library& l) { return std::make_unique<TestApp>(p, l); });
    }
    // Runs frames until the first scene has started.
    void startAtTitle() {
        start();
        frames(12);
        ASSERT_EQ(ctl().getStartClass(), tovemarsh::sceneClass<TitleScene>());
    }

    Main& main() { return *Main::getInstance(); }
    tovemarsh::SceneController& ctl() { return *main().sceneController; }
    tovemarsh::Loading& cover() { return *ctl().loading(); }
    tovemarsh::BaseSharedObject& save() { return *main().so; }
    void frames(int n) { platform->runFrames(n); }

    // Changes scene and runs the frames until the new scene has started and
    // the cover has gone.
    template <class T> void changeTo() {
        ctl().toScene(tovemarsh::sceneClass<T>());
        frames(30);
        ASSERT_EQ(ctl().getStartClass(), tovemarsh::sceneClass<T>());
        ASSERT_FALSE(cover().isShown());
    }

    // The scenes on the application object's display.
    std::vector<IFScene*> scenesOnDisplay() {
        std::vector<IFScene*> found;
        for (const auto& child : main().children())
            if (auto* scene = dynamic_cast<IFScene*>(child.get())) found.push_back(scene);
        return found;
    }

    // The frame of the first recorded call, or -1.
    static int frameOf(const std::string& what) {
        for (const Call& c : calls())
            if (c.what == what) return c.frame;
        return -1;
    }
    static int count(const std::string& what) {
        int n = 0;
        for (const Call& c : calls())
            n += c.what == what;
        return n;
    }

    static void write(const fs::path& file, const std::string& text) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }

    fs::path root, install, storage;
    std::unique_ptr<platform::HeadlessPlatform> platform;
};

} // namespace frametest

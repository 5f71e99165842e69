// The real application object on the headless platform, drawn from the
// asset folder beside the tests, in install and storage folders of its own;
// taps go to display objects by their place on the screen.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Main.hpp"
#include "app.hpp"
#include "platform/headless/headless.hpp"
#include "save_fixture.hpp"

namespace headlessapp {

namespace fs = std::filesystem;
using tovemarsh::Main;

class PopApp : public tovemarsh::Application {
public:
    PopApp(rt::Player& player, rt::Library& library)
        : main(std::make_shared<Main>(player, library, tovemarsh::GameScenes{})) {
        player.stage().addChild(main);
    }
    ~PopApp() override {
        if (main->parent()) main->parent()->removeChild(main);
    }
    std::shared_ptr<Main> main;
};

class HeadlessAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path assets = fs::current_path() / "assets";
        if (!fs::exists(assets / "index.json")) GTEST_SKIP() << "no asset folder here";
        root = savetest::makeTempDir("pop");
        install = root / "install";
        storage = root / "storage";
        fs::create_directories(install / "textfile");
        fs::create_directories(storage);
        fs::create_directory_symlink(assets, install / "assets");
        savetest::SaveTest::writeFile(install / "textfile" / "scenarioData.txt", "タイトル\t+\t+\t+\n");
        savetest::SaveTest::writeFile(install / "textfile" / "hintData.txt", "ヒント\n");
        savetest::SaveTest::writeFile(install / "tovDB_Master.db", "");
        platform::HeadlessOptions o;
        o.profile = platform::Profile::Android;
        o.screen = platform::ScreenSize{750, 1334};
        o.installDir = install;
        o.storageDir = storage;
        headless = std::make_unique<platform::HeadlessPlatform>(o);
        ASSERT_TRUE(headless->loadAssets());
        restart();
    }
    void TearDown() override {
        headless.reset();
        std::error_code ec;
        if (!root.empty()) fs::remove_all(root, ec);
    }

    // Taps the middle of a display object.
    void tapOn(const std::shared_ptr<rt::DisplayObject>& target) {
        ASSERT_TRUE(target);
        rt::Rect r = target->getBounds(nullptr);
        rt::Point centre = target->localToGlobal({r.x + r.width / 2, r.y + r.height / 2});
        headless->tap(centre);
        headless->runFrames(2);
    }
    void shot(const std::string& name) { EXPECT_TRUE(headless->shot(name)); }

    // Starts the application (again, as a new launch of the app).
    void restart() {
        headless->startApplication(
            [](rt::Player& p, rt::Library& l) { return std::make_unique<PopApp>(p, l); });
        headless->runFrames(2);
    }
    // Ends the application, leaving the files alone.
    void stopApp() {
        headless->startApplication(
            [](rt::Player&, rt::Library&) { return std::make_unique<tovemarsh::Application>(); });
    }

    fs::path root, install, storage;
    std::unique_ptr<platform::HeadlessPlatform> headless;
};

} // namespace headlessapp

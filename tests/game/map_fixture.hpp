// Shared set-up of the stage map tests: the real application object with the
// game's own scenes on the headless platform's virtual clock, taken to the
// stage map with a prepared progress.
#pragma once

#include "main_app.hpp"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "MCScript/StageName.hpp"
#include "MCScript/StageSelectNode.hpp"
#include "Main.hpp"
#include "Pop/QuestSelPop.hpp"
#include "SelectScene.hpp"
#include "app.hpp"
#include "lib/Loading.hpp"
#include "lib/Pro.hpp"
#include "platform/headless/headless.hpp"
#include "quillkit/utility/Device.hpp"
#include "system/MyScroll.hpp"
#include "system/SceneController.hpp"

namespace maptest {

namespace fs = std::filesystem;
using tovemarsh::Main;
using tovemarsh::Pro;
using tovemarsh::SelectScene;

using MapApp = apptest::MainApp;

// A scenario table of the thirty stages: the first has three questions,
// the others one each. As in the game's table, an empty cell is "+": a
// truly empty one ends its row.
inline std::string scenarioTable() {
    std::string rows[4];
    for (int s = 1; s <= 30; ++s) {
        const bool three = s == 1;
        rows[0] += "STAGE" + std::to_string(s) + "\t+\t+\t+\t";
        rows[1] += "+\tquestion_1\t主人公\tQ.一\t";
        rows[2] += three ? "+\tquestion_2\t主人公\tQ.二\t" : "+\tend\t主人公\tおわり\t";
        rows[3] += three ? "+\tquestion_3\t主人公\tQ.三\t" : "+\t+\t+\t+\t";
    }
    std::string table;
    for (auto& row : rows) {
        row.pop_back();
        table += row + "\n";
    }
    return table;
}

class MapTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tovemarsh-map-XXXXXX").string();
        root = mkdtemp(pattern.data());
        fs::create_directories(root / "install" / "textfile");
        fs::create_directories(root / "storage");
        write(root / "install" / "textfile" / "scenarioData.txt", scenarioTable());
        // The asset folder that the build wrote beside the tests.
        fs::create_directory_symlink(fs::absolute("assets"), root / "install" / "assets");
        write(root / "install" / "textfile" / "hintData.txt", "ヒント\n");
        write(root / "install" / "tovDB_Master.db", "");
    }
    void TearDown() override {
        platform.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Starts the app at the title, prepares the progress and enters the map.
    template <class Prepare> void enterMap(Prepare prepare, std::optional<platform::ScreenSize> screen = {}) {
        platform::HeadlessOptions o;
        o.screen = screen;
        o.profile = screen ? platform::Profile::Ios : platform::Profile::Desktop;
        o.installDir = root / "install";
        o.storageDir = root / "storage";
        platform = std::make_unique<platform::HeadlessPlatform>(o);
        const rt::DeviceInfo& device = platform->player().ports().device;
        quillkit::Device::setPlatformTexts(device.os, device.manufacturer);
        ASSERT_TRUE(platform->loadAssets());
        platform->startApplication(
            [](rt::Player& p, rt::Library& l) { return std::make_unique<MapApp>(p, l); });
        frames(12);
        prepare(pro());
        main().sceneController->toScene(main().scenes().select);
        frames(30);
        ASSERT_EQ(main().sceneController->getStartClass(), main().scenes().select);
    }
    void enterMap() {
        enterMap([](Pro&) {});
    }

    Main& main() { return *Main::getInstance(); }
    Pro& pro() { return *main().pro; }
    SelectScene& map() { return *dynamic_cast<SelectScene*>(main().sceneController->getStartScene()); }
    tovemarsh::QuestSelPop& quest() { return *map().questSelPop(); }
    void frames(int n) { platform->runFrames(n); }

    // The centre of a stage's node on the screen, in design units.
    rt::Point nodeOnScreen(int n) {
        const auto& node = map().selObj[static_cast<std::size_t>(n)];
        return node->localToGlobal({0, 0});
    }
    // Brings a stage's node into the middle of the view.
    void showStage(int n) {
        pro().SetStageNum(n);
        map().SetStagePos();
        frames(2);
    }

    static void write(const fs::path& file, const std::string& text) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }

    fs::path root;
    std::unique_ptr<platform::HeadlessPlatform> platform;
};

} // namespace maptest

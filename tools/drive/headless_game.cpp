/*
 * Builds a temporary folder laid out as an install and a storage folder, starts the application on
 * the headless platform over it, and lets a tool step the game frame by frame. Construction stops
 * at the first failure it checks for and leaves the reason in error_, so ok_ turns true only once
 * the start frames have run. To reach a part, the progress values are set first, then the scene is
 * asked for, then frames run until the scene shows that part.
 */
#include "headless_game.hpp"

#include <unistd.h>

#include <fstream>

#include "GameScene.hpp"
#include "Main.hpp"
#include "app.hpp"
#include "lib/Pro.hpp"
#include "quillkit/utility/Device.hpp"
#include "system/SceneController.hpp"

namespace drive {

namespace fs = std::filesystem;

namespace {

// The frames the title takes to come up before a scene can be asked for.
constexpr int kStartFrames = 12;

} // namespace

HeadlessGame::HeadlessGame(const Setup& setup) {
    std::string pattern = (fs::temp_directory_path() / "tovemarsh-game-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so the string must be writable. On
    // failure root_ stays empty and the destructor deletes nothing.
    if (!mkdtemp(pattern.data())) {
        error_ = "cannot make a temporary folder";
        return;
    }
    root_ = pattern;
    // Phones need the master database in the install folder; the assets and
    // tables are the built ones.
    std::error_code ec;
    fs::create_directories(root_ / "install", ec);
    fs::create_directories(root_ / "storage", ec);
    // The link target is made absolute because a relative one would be resolved from the link's
    // own folder.
    for (const char* folder : {"assets", "textfile"})
        fs::create_directory_symlink(fs::absolute(setup.installDir / folder), root_ / "install" / folder, ec);
    std::ofstream(root_ / "install" / "tovDB_Master.db");

    platform::HeadlessOptions o;
    o.screen = setup.screen;
    o.profile = setup.screen ? platform::Profile::Ios : platform::Profile::Desktop;
    o.installDir = root_ / "install";
    o.storageDir = root_ / "storage";
    o.seed = setup.seed;
    platform_ = std::make_unique<platform::HeadlessPlatform>(o);
    const rt::DeviceInfo& device = platform_->player().ports().device;
    quillkit::Device::setPlatformTexts(device.os, device.manufacturer);
    if (!platform_->loadAssets()) {
        error_ = "the asset folder " + (setup.installDir / "assets").string() + " is missing or damaged";
        return;
    }
    platform_->startApplication(tovemarsh::createApplication);
    if (!tovemarsh::Main::getInstance()) {
        error_ = "the game did not start";
        return;
    }
    frames(kStartFrames);
    ok_ = true;
}

HeadlessGame::~HeadlessGame() {
    // The platform goes before the folder, since it was given paths inside it. remove_all deletes
    // the links themselves, not the built assets they point to.
    platform_.reset();
    std::error_code ec;
    if (!root_.empty()) fs::remove_all(root_, ec);
}

tovemarsh::Main& HeadlessGame::main() {
    return *tovemarsh::Main::getInstance();
}

tovemarsh::GameScene* HeadlessGame::game() {
    if (!ok_ || !main().sceneController) return nullptr;
    return dynamic_cast<tovemarsh::GameScene*>(main().sceneController->getStartScene());
}

void HeadlessGame::frames(int n) {
    platform_->runFrames(n);
}

bool HeadlessGame::until(const std::function<bool()>& done, int limit) {
    // With a limit of 3, at most 3 frames run but the condition is asked up to 4 times, so one met
    // on the last frame still counts.
    for (int i = 0; i < limit && !done(); ++i)
        frames(1);
    return done();
}

bool HeadlessGame::gotoPart(int stage, int part, int limit) {
    tovemarsh::Main& m = main();
    if (!m.pro || !m.sceneController || !m.scenes().game) return false;
    m.pro->SetStageNum(stage);
    // Written for every part, so a flag left from an earlier visit to the end is cleared.
    m.pro->SetEndFlag(part == tovemarsh::Pro::QUEST_END);
    m.pro->SetQuestNum(part);
    m.sceneController->toScene(m.scenes().game);
    return until(
        [&] {
            tovemarsh::GameScene* g = game();
            return g && g->stageBase && g->stageNum == stage && g->questNum == part;
        },
        limit);
}

} // namespace drive

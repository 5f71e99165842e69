// The whole game on each profile, with the maker's stand-in server: the ad
// units arrive, the opt-in chain's end starts the SDK through the real
// wrapper (the phone half's double on the phones, the desktop dummy on the
// desktop), and a rewarded video bought through the facade ends "finished".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Main.hpp"
#include "SelectScene.hpp"
#include "main_app.hpp"
#include "max/Max.hpp"
#include "max/stub/MaxStub.hpp"
#include "max/stub/MaxStubViews.hpp"
#include "platform/doubles/phone_extensions.hpp"
#include "platform/headless/headless.hpp"
#include "quillkit/utility/Device.hpp"
#include "system/Ad/AppLovinMax.hpp"
#include "system/AdManager.hpp"
#include "system/SceneController.hpp"

namespace {

using namespace tovemarsh;
namespace fs = std::filesystem;

fs::path tempDir() {
    std::string pattern = (fs::temp_directory_path() / "tovemarsh-maxflow-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, hence the writable string. It returns
    // null on failure, which becomes an empty path.
    char* made = mkdtemp(pattern.data());
    return made ? fs::path(made) : fs::path();
}

// Each case gets its own folder, platform and game, so no saved progress passes from one profile
// to the next.
class MaxFlowTest : public ::testing::TestWithParam<platform::Profile> {
protected:
    void SetUp() override {
        const fs::path built = fs::current_path() / "assets";
        // The skip leaves `root` empty and `platform` null, and TearDown still runs afterwards, so
        // it has to cope with both.
        if (!fs::exists(built / "index.json")) GTEST_SKIP() << "the assets are not built";
        root = tempDir();
        fs::create_directories(root / "install" / "textfile");
        fs::create_directories(root / "storage");
        // A link rather than a copy: remove_all in TearDown deletes the link itself and leaves the
        // built assets alone.
        fs::create_directory_symlink(built, root / "install" / "assets");
        std::ofstream(root / "install" / "textfile" / "scenarioData.txt") << "タイトル\t+\t+\t+\n";
        std::ofstream(root / "install" / "textfile" / "hintData.txt") << "ヒント\n";
        std::ofstream(root / "install" / "tovDB_Master.db") << "";
        platform::HeadlessOptions o;
        o.profile = GetParam();
        o.installDir = root / "install";
        o.storageDir = root / "storage";
        platform = std::make_unique<platform::HeadlessPlatform>(o);
        ASSERT_TRUE(platform->loadAssets());
        const rt::DeviceInfo& device = platform->player().ports().device;
        // Set before the application starts, so that the game's start-up code already finds the
        // device of the profile under test.
        quillkit::Device::setPlatformTexts(device.os, device.manufacturer);
        platform->startApplication(
            [](rt::Player& p, rt::Library& l) { return std::make_unique<apptest::MainApp>(p, l); });
    }
    void TearDown() override {
        platform.reset();
        // The service is reached statically and not owned by the fixture, so it is disposed here
        // to keep its state out of the next profile's run.
        if (auto max = Max::service()) max->dispose();
        // The error code overload reports a failed removal instead of throwing out of TearDown.
        std::error_code ec;
        if (!root.empty()) fs::remove_all(root, ec);
    }

    Main& main() { return *Main::getInstance(); }
    AppLovinMax& adapter() { return *main().adManager->adapter(); }

    // Runs frames until `done`, at most `limit`.
    template <class F> bool runUntil(F done, int limit) {
        // `done` is asked before each frame and once more after the loop, so it may be called
        // again after it has returned true and should only look at state. A condition that already
        // holds costs no frame.
        for (int i = 0; i < limit && !done(); ++i)
            platform->runFrames(1);
        return done();
    }

    fs::path root;
    std::unique_ptr<platform::HeadlessPlatform> platform;
};

TEST_P(MaxFlowTest, TheSdkStartsAndARewardedVideoEarnsItsReward) {
    const bool phone = GetParam() != platform::Profile::Desktop;
    // The scene controller may not exist in the first frames, so it is tested before it is used.
    ASSERT_TRUE(
        runUntil([&] { return main().sceneController && main().sceneController->getStartScene(); }, 200));
    // The opt-in chain may wait for the player to leave the title.
    main().sceneController->toScene(sceneClass<SelectScene>());
    // The limit is 720 frames; the wait ends as soon as the SDK reports itself started.
    ASSERT_TRUE(runUntil([&] { return adapter().isInitializedSDK(); }, 24 * 30)) << "the SDK did not start";
    ASSERT_TRUE(adapter().isCompletedApi());
    // The stand-in's units for this platform.
    const std::string os = GetParam() == platform::Profile::Ios ? "ios" : "and";
    // A missing unit id reads as an empty text, which fails the search instead of throwing.
    EXPECT_NE(adapter().adUnitIdRV().value_or("").find(os), std::string::npos)
        << adapter().adUnitIdRV().value_or("");
    ASSERT_TRUE(runUntil([&] { return adapter().isReadyRewardedAd(); }, 24 * 10));
    if (phone) {
        auto& ext = platform->phoneExtensions()->extension(Max::EXTENSION_ID);
        const auto args = ext.lastArgs("jp.quillbrook.Max.CreateBanner");
        // Stops the test before `args[1]` is read from a list that is too short.
        ASSERT_EQ(args.size(), 2u);
        EXPECT_EQ(rt::extText(args[1]), "bottom_center");
        // Exactly one start is expected, even though the game has changed scenes since launch.
        EXPECT_EQ(ext.count("jp.quillbrook.Max.InitializeSdk"), 1);
    } else {
        ASSERT_NE(Max::service()->stub(), nullptr);
    }

    // Stays empty until the callback runs, which tells "no answer yet" apart from any text the ad
    // may report.
    std::optional<std::string> result;
    main().adManager->playRewardedAd("hintAd", [&](const std::string& r) { result = r; });
    if (!phone) {
        // The player watches the dummy to the end.
        MaxStubVideoAdView* video = Max::service()->stub()->videoView();
        ASSERT_NE(video, nullptr);
        // Having a parent shows that the view was really put on display, not merely created.
        ASSERT_NE(video->parent(), nullptr);
        const auto watched = video->button(MaxStubVideoAdView::WATCHED_LABEL);
        // Bounds are taken in stage coordinates, which the tap expects. A button at x 200 with
        // width 80 is tapped at x 240.
        const rt::Rect r = watched->getBounds(&platform->player().stage());
        platform->tap({r.x + r.width / 2, r.y + r.height / 2});
    }
    // Both branches meet here: on the phones nothing is tapped and the double has to report the
    // end by itself, within 120 frames.
    ASSERT_TRUE(runUntil([&] { return result.has_value(); }, 24 * 5));
    EXPECT_EQ(*result, "finished");
    EXPECT_EQ(main().chudanFlg, 0);
}

INSTANTIATE_TEST_SUITE_P(Profiles, MaxFlowTest,
                         ::testing::Values(platform::Profile::Desktop, platform::Profile::Ios,
                                           platform::Profile::Android),
                         [](const ::testing::TestParamInfo<platform::Profile>& p) {
                             // The profile's name becomes part of the test's name, where
                             // GoogleTest accepts only letters, digits and underscores.
                             return std::string(platform::profileName(p.param));
                         });

} // namespace

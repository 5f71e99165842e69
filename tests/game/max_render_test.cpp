// Draws the desktop dummy's placeholder ads over the running game (the
// banner with the rectangle, the interstitial and the rewarded video) at a
// design-size window and a tall one, and keeps the pictures beside the
// tests. Every text of the dummies can be drawn in the game's typeface.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Main.hpp"
#include "main_app.hpp"
#include "max/Max.hpp"
#include "max/MaxAdViewPosition.hpp"
#include "max/stub/MaxStub.hpp"
#include "max/stub/MaxStubViews.hpp"
#include "platform/headless/headless.hpp"
#include "quillkit/utility/Device.hpp"
#include "runtime/text.hpp"
#include "system/AdManager.hpp"

namespace {

using namespace tovemarsh;
namespace fs = std::filesystem;

fs::path tempDir() {
    std::string pattern = (fs::temp_directory_path() / "tovemarsh-maxart-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    return made ? fs::path(made) : fs::path();
}

// Every text field below `object`, at any depth.
void textsOf(const rt::DisplayObject& object, std::vector<const rt::TextField*>& out) {
    if (const auto* t = dynamic_cast<const rt::TextField*>(&object)) out.push_back(t);
    if (const auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&object))
        for (const auto& child : c->children())
            textsOf(*child, out);
}

class MaxRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path built = fs::current_path() / "assets";
        if (!fs::exists(built / "index.json")) GTEST_SKIP() << "the assets are not built";
        root = tempDir();
        fs::create_directories(root / "install" / "textfile");
        fs::create_directories(root / "storage");
        fs::create_directory_symlink(built, root / "install" / "assets");
        // The game's own tables when the build made them, else small ones.
        const std::pair<const char*, const char*> tables[] = {{"scenarioData.txt", "タイトル\t+\t+\t+\n"},
                                                              {"hintData.txt", "ヒント\n"}};
        for (const auto& [table, fallback] : tables) {
            const fs::path from = fs::current_path() / "textfile" / table;
            const fs::path to = root / "install" / "textfile" / table;
            if (fs::exists(from))
                fs::copy_file(from, to);
            else
                std::ofstream(to, std::ios::binary) << fallback;
        }
    }
    void TearDown() override {
        if (auto max = Max::service()) max->dispose();
        platform.reset();
        std::error_code ec;
        if (!root.empty()) fs::remove_all(root, ec);
    }

    void launch(platform::ScreenSize screen) {
        if (auto max = Max::service()) max->dispose();
        platform.reset();
        platform::HeadlessOptions o;
        o.profile = platform::Profile::Desktop;
        o.screen = screen;
        o.installDir = root / "install";
        o.storageDir = root / "storage";
        platform = std::make_unique<platform::HeadlessPlatform>(o);
        ASSERT_TRUE(platform->loadAssets());
        const rt::DeviceInfo& device = platform->player().ports().device;
        quillkit::Device::setPlatformTexts(device.os, device.manufacturer);
        platform->startApplication(
            [](rt::Player& p, rt::Library& l) { return std::make_unique<apptest::MainApp>(p, l); });
        platform->runFrames(120);
        // The maker's full-screen ad that the title shows at its start, closed
        // as a player would.
        if (auto* ads = tovemarsh::Main::getInstance()->adManager.get(); ads && ads->isShownJishaZengamen())
            ads->closeJishaZengamen();
    }

    fs::path root;
    std::unique_ptr<platform::HeadlessPlatform> platform;
};

TEST_F(MaxRenderTest, PlaceholdersOverTheGame) {
    for (const auto screen : {platform::ScreenSize{640, 1120}, platform::ScreenSize{1170, 2532}}) {
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        SCOPED_TRACE(size);
        launch(screen);
        auto max = Max::service();
        max->setup(platform->player().stage()); // nothing when the game's adapter did it already
        MaxStub* stub = max->stub();
        ASSERT_NE(stub, nullptr);
        stub->initialize();
        stub->initInterstitialAd("dummy-inter-0001");
        stub->initRewardedAd("dummy-reward-0002");
        stub->createBanner("dummy-banner-0003", MaxAdViewPosition::BOTTOM_CENTER);
        stub->showBanner("");
        stub->createMRec("dummy-mrec-0004");
        stub->updateMRecPosition("", 0.8, 320, 520);
        stub->showMRec("");
        platform->runFrames(2);
        ASSERT_TRUE(platform->shot("max-banner-mrec-" + size + ".png"));

        std::vector<const rt::TextField*> texts;
        textsOf(*stub->bannerView(), texts);
        textsOf(*stub->mrecView(), texts);
        textsOf(*stub->videoView(), texts);
        EXPECT_GE(texts.size(), 10u);
        for (const rt::TextField* t : texts)
            EXPECT_TRUE(t->allGlyphsAvailable()) << t->text();

        // The banner fills the foot of the design area, the rectangle its place.
        const rt::Rect banner = stub->bannerView()->getBounds(&platform->player().stage());
        EXPECT_DOUBLE_EQ(banner.y, 1020);
        EXPECT_DOUBLE_EQ(banner.width, 640);
        const rt::Rect mrec = stub->mrecView()->getBounds(&platform->player().stage());
        EXPECT_NEAR(mrec.width, 512, 0.01);
        EXPECT_NEAR(mrec.y + mrec.height / 2, 520, 0.01);

        stub->showInterstitialAd();
        platform->runFrames(2);
        ASSERT_TRUE(platform->shot("max-interstitial-" + size + ".png"));
        platform->tap({320, 560 + 50 + 25}); // 閉じる
        platform->runFrames(2);
        EXPECT_EQ(stub->videoView()->parent(), nullptr);

        stub->showRewardedAd();
        platform->runFrames(2);
        ASSERT_TRUE(platform->shot("max-rewarded-" + size + ".png"));
        EXPECT_EQ(stub->videoView()->parent(), stub->adLayer().get());
    }
}

} // namespace

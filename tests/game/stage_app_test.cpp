// A stage part inside the running application: without links handed in, it
// takes the progress model, the click manager, the clock and the display's
// height from the application object, on a tall phone.
#include "frame_fixture.hpp"
#include "lib/Pro.hpp"
#include "stage_fixture.hpp"
#include "system/MyClickManager.hpp"

namespace {

namespace fs = std::filesystem;
using tovemarsh::STAGE_BASE;

class StageInAppTest : public frametest::FrameTest {
protected:
    // Must run before the library's load(), which reads the index written here.
    void writeArt(const fs::path& dir) {
        fs::create_directories(dir);
        const std::pair<const char*, const char*> files[] = {
            {"index.json", stagetest::kIndex}, {"part.json", stagetest::kPart},
            {"layer.json", stagetest::kLayer}, {"chara.json", stagetest::kChara},
            {"anim.json", stagetest::kAnim},   {"still.json", stagetest::kStill},
        };
        for (const auto& [file, text] : files)
            write(dir / file, text);
    }
};

TEST_F(StageInAppTest, APartUsesTheApplicationsServices) {
    start(platform::Profile::Ios, platform::ScreenSize{1170, 2532});
    frames(12);
    // Without a display taller than the stage, the height check below could not tell which of the
    // two the part took.
    ASSERT_GT(main().displayHeight, main().stageHeight);
    ASSERT_TRUE(main().pro);

    rt::fakes::FakeDecoders decoders;
    rt::Library art(decoders, root / "art", 1);
    writeArt(root / "art");
    ASSERT_TRUE(art.load());
    // Any number but 1 would do: creating the part has to put it back to 1.
    main().pro->SetResultImageNum(2);
    auto part = STAGE_BASE::makePart<stagetest::TestPart>(
        art, art.clipSymbol("STAGE_TEST_1"), [](stagetest::TestPart& p) { p.resImageChangeFlag = true; });
    ASSERT_TRUE(part);
    EXPECT_EQ(main().pro->GetResultImageNum(), 1);
    EXPECT_DOUBLE_EQ(part->otherArea->height(), main().displayHeight);
    main().addChild(part);

    rt::Player& player = platform->player();
    // The part must already be on the stage, or its local point would not map to the right pixel.
    const rt::Point at = player.stageToPixels(part->localToGlobal({320, 320}));
    player.pointerDown(at);
    frames(1);
    player.pointerUp(at);
    frames(1);
    EXPECT_EQ(part->onButtonFlag, STAGE_BASE::BUTTON_TAP);
    EXPECT_TRUE(part->GetClearFlag());
    // The point lies in target area 3, and with per-area results switched on the number goes from
    // 1 to 3.
    EXPECT_EQ(main().pro->GetResultImageNum(), 3);

    // `art` and `decoders` are locals that end before the application does, so neither the click
    // manager nor the display list may keep the part beyond this test.
    main().myClickManager->removeEventListenerAll(part.get());
    main().removeChild(part);
}

} // namespace

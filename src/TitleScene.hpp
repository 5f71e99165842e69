// The title: the title art with its logo and the living marsh at dusk, the
// start button and the privacy link. Being built it prepares the progress
// model for the run, starts the title music and hands the saved volumes to
// the sound manager. The start button leads the first start of an install
// straight into stage 1, question 1, and every later start to the stage map.
#pragma once

#include <memory>

#include "runtime/events.hpp"
#include "runtime/movieclip.hpp"
#include "runtime/text.hpp"
#include "system/IFScene.hpp"

namespace tovemarsh {

class Main;
class StartButton;

class TitleScene : public rt::MovieClip, public IFScene {
public:
    static constexpr const char* kSceneName = "TitleScene";
    static constexpr const char* CLASS_NAME = "TitleScene";
    // The clip of the title art.
    static constexpr const char* SYMBOL = "TitleScene";
    static constexpr const char* BGM = "BGM5";
    static constexpr const char* SE_RESET = "SE_UI1";
    static constexpr const char* SE_OPEN_ALL = "SE_SEL1";
    // Bits of the scene's own `onButtonFlag`.
    static constexpr int BIT_DEBUG_RESET = 8;
    static constexpr int BIT_DEBUG_OPEN_ALL = 16;
    static constexpr int BIT_PRIVACY = 32;

    TitleScene();
    ~TitleScene() override;

    void _start() override;
    void play_loop(rt::Event& event) override;
    void _remove() override;
    void _delete() override;
    void _taiki() override;
    void _fukki() override;
    void _chudan() override {}
    void _active() override {}

    int onButtonFlag = 0;

    // The editor children, null where the art lacks them.
    std::shared_ptr<StartButton> startButton() const { return startButton_; }
    rt::DisplayObjectPtr privacyButton() const { return privacyButton_; }
    rt::DisplayObjectPtr seUIButton() const { return seUIButton_; }
    rt::DisplayObjectPtr seSelButton() const { return seSelButton_; }

private:
    void prepareProgress();
    void findChildren();
    void registerTaps();
    void startGame();
    void addLoop();

    Main* main_ = nullptr;
    std::shared_ptr<StartButton> startButton_;
    rt::DisplayObjectPtr privacyButton_;
    rt::DisplayObjectPtr seUIButton_;
    rt::DisplayObjectPtr seSelButton_;
    rt::DisplayObjectPtr seUIName_;
    rt::DisplayObjectPtr seSelName_;
    rt::Subscription loop_;
};

} // namespace tovemarsh

// The game scene: plays one stage part after another in one visit, from the
// opening conversation of a question through puzzle mode, the wrong-answer
// reactions and the clear, to the end part, the after part and the result.
// It owns the current stage part and the pop-ups over it, steps a small
// state machine once a frame, lets every button, pop-up and the stage part
// take their turn, and acts on the bits that their pointer handlers set
// since the last frame, zeroing them: input never waits for a later frame.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "runtime/movieclip.hpp"
#include "runtime/text.hpp"
#include "system/IFScene.hpp"

namespace tovemarsh {

class AfterPop;
class ButtonBase;
class ClearPop;
class FadePop;
class GameDecButton;
class LogPop;
class Main;
class MenuPop;
class NoAdPop;
class OpeningPop;
class Pro;
class ResultPop;
class GameEndPop;
class HintPop;
class LinePop;
class SharePop;
class STAGE_BASE;
class ScenarioData;
class TalkWindow;

class GameScene : public rt::MovieClip, public IFScene {
public:
    static constexpr const char* kSceneName = "GameScene";
    static constexpr const char* CLASS_NAME = "GameScene";

    // States.
    static constexpr int NONE = -1;
    static constexpr int OPENING = 0;
    static constexpr int FADE_IN = 1;  // the screen fades to black
    static constexpr int FADE_OUT = 2; // the screen is revealed from black
    static constexpr int CLEAR_POP = 3;
    static constexpr int RESULT_POP = 4;
    static constexpr int AFTER_POP = 5;
    static constexpr int WAITING = 6;

    // Keys of the wrong-answer counters: 1 to 10; slot 0 is unused.
    static constexpr int MISS_KEYS = 10;
    // The scripted waits.
    static constexpr int DELAY_SHORT = 24;
    static constexpr int DELAY_LONG = 48;
    static constexpr const char* SE_RIGHT = "SE_ANS1";

    GameScene();
    ~GameScene() override;

    // The scene interface.
    void _start() override;
    void play_loop(rt::Event& event) override;
    void _remove() override;
    void _delete() override;
    void _taiki() override;
    void _fukki() override;
    void _chudan() override;
    void _active() override;

    // One frame step, as the frame handler runs it.
    void step();

    // False when the part could not be set up: the title scene follows and
    // nothing more of the part runs.
    bool SetStageData();
    void FadeReady();
    void SetQuestInfoUI(bool flag);
    void StartWriting();
    void CheckNextTag();
    void SetText(bool log = true);
    void MysteryMode();
    void ClearAction();
    void SetMoveButtons();
    void AdFinished();
    void ShowHintAd(const std::string& result);
    void ShowRewardAd(const std::string& result);

    int stageNum = 0;
    int questNum = 0;
    std::shared_ptr<STAGE_BASE> stageBase;
    int speechNum = 0;
    int delayFlag = 0;
    std::array<int, MISS_KEYS + 1> missNum{};
    bool questFlag = false;
    bool stageEndFlag = false;
    bool afterFlag = false;
    int currentTag = NONE;
    int nextTag = NONE;
    std::shared_ptr<rt::MovieClip> questTab;
    std::shared_ptr<rt::TextField> questText;

    // The parts, for the owner's tools and for tests.
    const std::shared_ptr<TalkWindow>& talkWindow() const { return talkWindow_; }
    const std::shared_ptr<GameDecButton>& decButton() const { return decButton_; }
    const std::shared_ptr<LogPop>& logPop() const { return logPop_; }
    const std::shared_ptr<MenuPop>& menuPop() const { return menuPop_; }
    const std::shared_ptr<NoAdPop>& noAdPop() const { return noAdPop_; }
    const std::shared_ptr<rt::MovieClip>& stageWindow() const { return stageWindow_; }
    const std::shared_ptr<rt::TextField>& stageText() const { return stageText_; }
    const std::shared_ptr<rt::MovieClip>& questTabOne() const { return questTab1_; }
    const std::shared_ptr<rt::MovieClip>& questTabTwo() const { return questTab2_; }
    const std::shared_ptr<ButtonBase>& hintButton() const { return hintButton_; }
    const std::shared_ptr<ButtonBase>& logButton() const { return logButton_; }
    const std::shared_ptr<ButtonBase>& menuButton() const { return menuButton_; }
    const std::shared_ptr<rt::MovieClip>& stageBack() const { return stageBack_; }
    const std::shared_ptr<FadePop>& fadePop() const { return fadePop_; }
    const std::shared_ptr<OpeningPop>& openingPop() const { return openingPop_; }
    const std::shared_ptr<ClearPop>& clearPop() const { return clearPop_; }
    const std::shared_ptr<AfterPop>& afterPop() const { return afterPop_; }
    const std::shared_ptr<ResultPop>& resultPop() const { return resultPop_; }
    const std::shared_ptr<HintPop>& hintPop() const { return hintPop_; }
    const std::shared_ptr<SharePop>& sharePop() const { return sharePop_; }
    const std::shared_ptr<LinePop>& linePop() const { return linePop_; }
    const std::shared_ptr<GameEndPop>& gameEndPop() const { return gameEndPop_; }
    // The instance names of the pop-ups shown now.
    std::vector<std::string> visiblePopups() const;
    // Whether the scene asked for the title because a part was missing.
    bool leaving() const { return leaving_; }

private:
    void buildParts();
    void adjustUI();
    void stateStep();
    void buttonSteps();
    void popupSteps();
    void stageInput();
    void judgeDecision();
    void playMissBlock();
    void endOfConversation();
    void afterAnimation();
    void debugSkip();
    void clearNext();
    void toTitle();
    void toSelect();
    void cardSteps();
    void resultEnd();
    void hintSteps();
    void menuSteps();
    void endingSteps();
    void reveal();
    // Whether the stage part can play animation clip `num` to its end.
    // Cells of the current stage; rows beyond the table read as "end", so
    // that a damaged table ends the conversation instead of stopping it.
    std::string tagAt(int row);
    std::string charAt(int row);
    std::string speechAt(int row);
    int rowOfTag(const std::string& tag);

    Main& main_;
    Pro& pro_;
    ScenarioData& scenario_;
    rt::Subscription frameHandler_;
    bool leaving_ = false;

    std::shared_ptr<rt::MovieClip> stageBack_;
    std::shared_ptr<TalkWindow> talkWindow_;
    std::shared_ptr<rt::MovieClip> stageWindow_;
    std::shared_ptr<rt::TextField> stageText_;
    std::shared_ptr<rt::MovieClip> questTab1_;
    std::shared_ptr<rt::MovieClip> questTab2_;
    std::shared_ptr<GameDecButton> decButton_;
    std::array<std::shared_ptr<rt::DisplayObject>, 3> decAreas_;
    std::shared_ptr<ButtonBase> menuButton_;
    std::shared_ptr<ButtonBase> hintButton_;
    std::shared_ptr<ButtonBase> logButton_;
    std::shared_ptr<ButtonBase> skipButton_;
    std::shared_ptr<ButtonBase> leftButton_;
    std::shared_ptr<ButtonBase> rightButton_;
    std::shared_ptr<rt::DisplayObject> footerCover_;
    std::shared_ptr<rt::DisplayObject> coverTop_;
    std::shared_ptr<FadePop> fadePop_;
    std::shared_ptr<OpeningPop> openingPop_;
    std::shared_ptr<ClearPop> clearPop_;
    std::shared_ptr<AfterPop> afterPop_;
    std::shared_ptr<ResultPop> resultPop_;
    std::shared_ptr<HintPop> hintPop_;
    std::shared_ptr<SharePop> sharePop_;
    std::shared_ptr<LinePop> linePop_;
    std::shared_ptr<GameEndPop> gameEndPop_;
    std::shared_ptr<LogPop> logPop_;
    std::shared_ptr<MenuPop> menuPop_;
    std::shared_ptr<NoAdPop> noAdPop_;
    // Outlived by the answers of a rewarded video that the scene asked for.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tovemarsh

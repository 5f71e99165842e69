/*
 * Plays one part of a stage: its conversation from the scenario table, the puzzle, and the fades
 * and cards that lead to the next part. On each frame step() advances the state in currentTag,
 * then the buttons, the conversation, the pop-ups and the stage part. The conversation moves by
 * speechNum, the next table row to read, whose tag CheckNextTag() turns into text, an animation, a
 * wait or an end. Buttons and pop-ups raise bits in onButtonFlag, which the step reads and clears.
 * SetStageData() swaps the part from the numbers and flags kept in pro_, so these must be set
 * before it is called.
 */
#include "GameScene.hpp"

#include <algorithm>
#include <stdexcept>

#include "MCScript/TalkWindow.hpp"
#include "Main.hpp"
#include "MasterData/ScenarioData.hpp"
#include "Pop/AfterPop.hpp"
#include "Pop/ClearPop.hpp"
#include "Pop/FadePop.hpp"
#include "Pop/GameEndPop.hpp"
#include "Pop/HintPop.hpp"
#include "Pop/LinePop.hpp"
#include "Pop/LogPop.hpp"
#include "Pop/MenuPop.hpp"
#include "Pop/NoAdPop.hpp"
#include "Pop/OpeningPop.hpp"
#include "Pop/ResultPop.hpp"
#include "Pop/SharePop.hpp"
#include "button/ButtonClasses.hpp"
#include "button/GameDecButton.hpp"
#include "button/HintButton.hpp"
#include "button/LogButton.hpp"
#include "button/MenuButton.hpp"
#include "button/SelBackButton.hpp"
#include "button/StageMoveButton.hpp"
#include "lib/Pro.hpp"
#include "lib/SoundMaster.hpp"
#include "quillkit/core/Log.hpp"
#include "quillkit/utility/Str.hpp"
#include "stage/STAGE_BASE.hpp"
#include "stage/StagePart.hpp"
#include "system/AdManager.hpp"
#include "system/MyClickManager.hpp"
#include "system/SceneController.hpp"
#include "system/Utils/SysUtil.hpp"

namespace tovemarsh {

namespace {

constexpr const char* kTagPlain = "+";
constexpr const char* kTagEnd = "end";
constexpr const char* kTagSmall = "small";
constexpr const char* kTagBig = "big";
constexpr const char* kTagStageEnd = "stage_end";
constexpr const char* kTagAfterEnd = "after_end";
constexpr const char* kTagAfterText = "after_text";
// The waits last DELAY_SHORT and DELAY_LONG steps or so; the number inside the tag is not parsed.
constexpr const char* kTagDelayShort = "delay_24";
constexpr const char* kTagDelayLong = "delay_48";
// The same sign as kTagPlain but for other columns: in a speaker or speech cell it stands for an
// empty text, and noPlus() turns it into one.
constexpr const char* kEmptyCell = "+";

// The boxes of the scene's text fields, for a field the art lacks, in design units.
constexpr rt::Rect kStageTextBox{40, 24, 320, 40};
constexpr rt::Rect kQuestTextBox{28, 22, 584, 90};
// The zones that turn the arrow: the left and right edges and the top band.
constexpr std::array<rt::Rect, 3> kDecZones{{{0, -80, 120, 1350}, {520, -80, 120, 1350}, {0, -80, 640, 250}}};

void log(const std::string& text) {
    quillkit::Log::logInfo(GameScene::CLASS_NAME, text);
}
void logError(const std::string& text) {
    quillkit::Log::logError(GameScene::CLASS_NAME, text);
}

std::string noPlus(std::string cell) {
    return cell == kEmptyCell ? std::string() : cell;
}

// The fill has alpha 0: it draws nothing, yet gives the sprite bounds for getBounds() in
// stageInput(). With the mouse off, presses pass through to the stage part below.
std::shared_ptr<rt::Sprite> zone(const rt::Rect& r, const std::string& name) {
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->graphics.beginFill(0xffffff, 0);
    sprite->graphics.drawRect(r.x, r.y, r.width, r.height);
    sprite->graphics.endFill();
    sprite->name = name;
    sprite->mouseEnabled = false;
    return sprite;
}

std::shared_ptr<rt::TextField> plainField(const rt::Rect& box, double size, std::uint32_t colour) {
    auto field = std::make_shared<rt::TextField>();
    field->x = box.x;
    field->y = box.y;
    field->setFieldSize(box.width, box.height);
    field->defaultTextFormat.size = size;
    field->defaultTextFormat.color = colour;
    field->multiline = true;
    field->wordWrap = true;
    field->mouseEnabled = false;
    return field;
}

// A clip of the library by symbol. Without the symbol the lack is logged and
// an empty clip of that instance name takes its place: nothing shows there.
std::shared_ptr<rt::MovieClip> placeClip(const rt::Library& lib, const char* symbol, const char* instance) {
    auto clip = lib.hasSymbol(symbol) ? lib.createClip(symbol) : nullptr;
    if (!clip) {
        logError(std::string("buildParts() @ ") + symbol + " がありません。何も表示しません。");
        clip = std::make_shared<rt::MovieClip>();
    }
    clip->name = instance;
    return clip;
}

// A clip's text field by instance name. When the art lacks it, the lack is
// logged and a hidden field takes its place: the scene fills it as ever, and
// nothing shows there.
std::shared_ptr<rt::TextField> fieldOf(rt::MovieClip& clip, const char* name, const rt::Rect& box,
                                       double size, std::uint32_t colour) {
    if (auto field = clip.child<rt::TextField>(name)) return field;
    logError(std::string("buildParts() @ ") + clip.name + " の " + name +
             " がありません。何も表示しません。");
    auto field = plainField(box, size, colour);
    field->name = name;
    field->visible = false;
    clip.addChild(field);
    return field;
}

// For pop-ups whose CLASS_NAME is also their library symbol. The log, menu and no-video pop-ups
// name theirs in SYMBOL and are built directly.
template <class T> std::shared_ptr<T> makePop(const rt::Library& lib, const char* instance) {
    auto pop = std::make_shared<T>(lib, lib.clipSymbol(T::CLASS_NAME));
    pop->name = instance;
    return pop;
}

template <class T>
std::shared_ptr<T> makeButton(const rt::Library& lib, const char* symbol, const char* instance) {
    auto button = std::make_shared<T>(lib, lib.clipSymbol(symbol));
    button->name = instance;
    return button;
}

// Steps a button, then takes its click. The flag is cleared before onClick runs, so one click acts
// once even if the handler changes the scene. A null button is passed over.
void stepButton(ButtonBase* button, const std::function<void()>& onClick) {
    if (!button) return;
    button->play_loop();
    const bool clicked = (button->onButtonFlag & ButtonBase::BIT_CLICK) != 0;
    button->onButtonFlag = 0;
    if (clicked) onClick();
}

} // namespace

// Main's instance, its pro and its scenarioData must exist before a scene is made, for the scene
// keeps references to them. The last two are reached through main_, so main_ has to be declared
// ahead of them.
GameScene::GameScene()
    : main_(*Main::getInstance())
    , pro_(*main_.pro)
    , scenario_(*main_.scenarioData) {
    bindButtonClasses(main_.library());
    bindMenuPopClasses(main_.library());
    StagePart::bindAll(main_.library());
    buildParts();
    if (skipButton_) skipButton_->visible = Pro::DEBUG_MODE == 1;
    leftButton_->visible = false;
    rightButton_->visible = false;
    for (const auto& area : decAreas_)
        area->mouseEnabled = false;
    // Reaction blocks are numbered from 1, so each counter starts there.
    missNum.fill(1);
}

GameScene::~GameScene() = default;

// Children are added from back to front, so the order of the calls is the drawing order. A new
// layer has to go in at its own depth, not simply at the end.
void GameScene::buildParts() {
    const rt::Library& lib = main_.library();
    // A fixed holder at the very back. SetStageData() swaps the stage part inside it, so a new
    // part never lands over the buttons or the cards.
    stageBack_ = std::make_shared<rt::MovieClip>();
    stageBack_->name = "_stageBack";
    addChild(stageBack_);
    if (lib.hasSymbol("PaperOverlay")) {
        // Grain and vignette only: taps go through to the stage part.
        auto overlay = lib.createClip("PaperOverlay");
        overlay->mouseEnabled = false;
        overlay->mouseChildren = false;
        addChild(overlay);
    }

    for (std::size_t i = 0; i < decAreas_.size(); ++i)
        decAreas_[i] = addChild(zone(kDecZones[i], "_decArea" + std::to_string(i + 1)));

    stageWindow_ = addChild(placeClip(lib, "StageWindow", "_stageWindow")) ? stageWindow_ : nullptr;
    stageWindow_ = std::static_pointer_cast<rt::MovieClip>(getChildByName("_stageWindow"));
    stageText_ = fieldOf(*stageWindow_, "_stageText", kStageTextBox, 25, 0xf3e9d2);
    // placeClip() gives a MovieClip even when the symbol is missing, so the static cast of what
    // addChild() returns holds.
    questTab1_ = std::static_pointer_cast<rt::MovieClip>(addChild(placeClip(lib, "QuestTab", "_questTab")));
    questTab2_ = std::static_pointer_cast<rt::MovieClip>(addChild(placeClip(lib, "QuestTabs", "_questTabs")));
    for (const auto& tab : {questTab1_, questTab2_}) {
        // Called for its effect and not its result: it makes sure that "_text" exists in both
        // tabs, since SetStageData() looks the field up by that name.
        fieldOf(*tab, "_text", kQuestTextBox, 27, 0x211d33);
        tab->visible = false;
    }

    talkWindow_ = std::make_shared<TalkWindow>(lib, lib.clipSymbol(TalkWindow::SYMBOL));
    talkWindow_->name = "_talkWindow";
    addChild(talkWindow_);

    menuButton_ = makeButton<MenuButton>(lib, "MenuButton", "_menuButton");
    hintButton_ = makeButton<HintButton>(lib, "HintButton", "_hintButton");
    logButton_ = makeButton<LogButton>(lib, "LogButton", "_logButton");
    skipButton_ = makeButton<SelBackButton>(lib, "SelBackButton", "_skipButton");
    leftButton_ = makeButton<StageMoveButton>(lib, "StageMoveLeft", "_leftButton");
    rightButton_ = makeButton<StageMoveButton>(lib, "StageMoveRight", "_rightButton");
    for (const auto& button : {menuButton_, hintButton_, logButton_, skipButton_, leftButton_, rightButton_})
        addChild(button);
    // Shown by SetQuestInfoUI() in puzzle mode only.
    hintButton_->visible = false;

    decButton_ = std::make_shared<GameDecButton>(lib, lib.clipSymbol(GameDecButton::SYMBOL));
    decButton_->name = "_decButton";
    decButton_->visible = false;
    addChild(decButton_);

    footerCover_ = addChild(placeClip(lib, "FooterCover", "_footerCover"));
    coverTop_ = addChild(placeClip(lib, "CoverTop", "_coverTop"));

    // The fade cover lies over the part and its buttons, the cards over it.
    fadePop_ = makePop<FadePop>(lib, "_fadePop");
    openingPop_ = makePop<OpeningPop>(lib, "_openingPop");
    clearPop_ = makePop<ClearPop>(lib, "_clearPop");
    afterPop_ = makePop<AfterPop>(lib, "_afterPop");
    resultPop_ = makePop<ResultPop>(lib, "_resultPop");
    for (const rt::DisplayObjectPtr& pop :
         {rt::DisplayObjectPtr(fadePop_), rt::DisplayObjectPtr(openingPop_), rt::DisplayObjectPtr(clearPop_),
          rt::DisplayObjectPtr(afterPop_), rt::DisplayObjectPtr(resultPop_)})
        addChild(pop);
    // The ending lies under the share pop-up that it opens; the hint and the
    // friend page over the cards.
    gameEndPop_ = makePop<GameEndPop>(lib, "_gameEndPop");
    hintPop_ = makePop<HintPop>(lib, "_hintPop");
    linePop_ = makePop<LinePop>(lib, "_linePop");
    sharePop_ = makePop<SharePop>(lib, "_sharePop");
    for (const rt::DisplayObjectPtr& pop : {rt::DisplayObjectPtr(gameEndPop_), rt::DisplayObjectPtr(hintPop_),
                                            rt::DisplayObjectPtr(linePop_), rt::DisplayObjectPtr(sharePop_)})
        addChild(pop);
    logPop_ = std::make_shared<LogPop>(lib, lib.clipSymbol(LogPop::SYMBOL));
    logPop_->name = "_logPop";
    addChild(logPop_);
    // The menu and the no-video notice lie over everything else.
    menuPop_ = std::make_shared<MenuPop>(lib, lib.clipSymbol(MenuPop::SYMBOL));
    menuPop_->name = "_menuPop";
    addChild(menuPop_);
    noAdPop_ = std::make_shared<NoAdPop>(lib, lib.clipSymbol(NoAdPop::SYMBOL));
    noAdPop_->name = "_noAdPop";
    addChild(noAdPop_);
}

// ---------------------------------------------------------------------------
// The scene interface

void GameScene::_start() {
    // Enters with the cover black and the state OPENING. stateStep() then waits for the title
    // card, which only question 1 opens, and reveals the part; other parts have no card to wait
    // for.
    frameHandler_ = on(rt::EventType::EnterFrame, [this](rt::Event& e) { play_loop(e); });
    scenario_.ResetLogText();
    // On false the scene is already on its way to the title, so the banner and the opening state
    // are not set up.
    if (!SetStageData()) return;
    decButton_->visible = false;
    // The title is looked up without a guard because SetStageData() returns true only after it
    // found a title that is not empty. Stage 3 reads "STAGE 03" and then its title.
    stageText_->setText("STAGE " + quillkit::Str::zeroPadding(stageNum, 2) + " " +
                        scenario_.GetTitle(stageNum));
    if (AdManager* ads = main_.adManager.get()) {
        ads->setHouchiOn(true);
        ads->setChudanFukkiOn(true);
        ads->showFooter();
    }
    adjustUI();
    currentTag = OPENING;
    footerCover_->visible = false;
    fadePop_->SetReadyFadeOut();
}

void GameScene::play_loop(rt::Event&) {
    step();
}

void GameScene::_remove() {
    frameHandler_.reset();
    if (main_.adManager) main_.adManager->closeFooter();
    if (main_.myClickManager) main_.myClickManager->removeEventListenerAll(this);
    if (main_.soundMaster) main_.soundMaster->stopSEAll();
}

// Stops clips at any depth first and removes the stage part after. The other way round the part's
// own clips would no longer be under this scene, and the walk would miss them.
void GameScene::_delete() {
    std::function<void(rt::DisplayObjectContainer&)> stopAll = [&](rt::DisplayObjectContainer& c) {
        if (auto* clip = dynamic_cast<rt::MovieClip*>(&c)) clip->stop();
        for (const auto& child : c.children())
            if (auto* inner = dynamic_cast<rt::DisplayObjectContainer*>(child.get())) stopAll(*inner);
    };
    stopAll(*this);
    stageBack_->removeChildren();
    stageBase.reset();
}

// Halts the frame step but keeps the state, the row and the part, so _fukki() goes on from the
// same place.
void GameScene::_taiki() {
    frameHandler_.reset();
    if (main_.adManager) main_.adManager->closeFooter();
    if (main_.soundMaster) main_.soundMaster->stopBGM();
}

void GameScene::_fukki() {
    frameHandler_ = on(rt::EventType::EnterFrame, [this](rt::Event& e) { play_loop(e); });
    if (main_.adManager) main_.adManager->showFooter();
}

void GameScene::_chudan() {
    frameHandler_.reset();
}

void GameScene::_active() {
    // The old handler goes before the new one is made, so a scene that was never halted still
    // steps once a frame.
    frameHandler_.reset();
    frameHandler_ = on(rt::EventType::EnterFrame, [this](rt::Event& e) { play_loop(e); });
}

// Spreads the layout over a taller display: the upper items go up by adjY, the talk window and the
// footer backdrop go down by it. The shifts are relative, so a second call on the same scene would
// move everything twice.
void GameScene::adjustUI() {
    const double adjY = main_.adjY;
    for (const rt::DisplayObjectPtr& up :
         {rt::DisplayObjectPtr(menuButton_), rt::DisplayObjectPtr(hintButton_),
          rt::DisplayObjectPtr(logButton_), rt::DisplayObjectPtr(stageWindow_),
          rt::DisplayObjectPtr(skipButton_), decAreas_[2], coverTop_, rt::DisplayObjectPtr(questTab1_),
          rt::DisplayObjectPtr(questTab2_)})
        up->y -= adjY;
    talkWindow_->y += adjY;
    footerCover_->y += adjY;
}

// ---------------------------------------------------------------------------
// Setting up a part

bool GameScene::SetStageData() {
    stageNum = pro_.GetStageNum();
    questNum = pro_.GetQuestNum();
    // clearNext() compares this later to learn which question was just cleared, so it must read
    // the value before it calls here again.
    pro_.lastQuestNum = questNum;
    afterFlag = pro_.GetAfterFlag();
    stageEndFlag = pro_.GetEndFlag();
    missNum.fill(1);

    std::string question;
    try {
        question = scenario_.GetQuestText(stageNum, questNum);
    } catch (const std::out_of_range&) {
        // A part without a question in the table goes on with an empty text.
        question.clear();
    }
    // A line break in the question chooses the taller tab. Both tabs have a field of the same
    // name, so the code below need not know which one it got.
    const bool twoLines = question.find('\n') != std::string::npos;
    questTab = twoLines ? questTab2_ : questTab1_;
    questTab1_->visible = !twoLines;
    questTab2_->visible = twoLines;
    questText = questTab->child<rt::TextField>("_text");
    if (questText) questText->setText("Q" + std::to_string(questNum) + "." + question);

    // The listeners are found by the part's address, so they have to go before the part is
    // released. The first call has no old part.
    if (stageBase && main_.myClickManager) main_.myClickManager->removeEventListenerAll(stageBase.get());
    stageBack_->removeChildren();
    stageBase.reset();
    // Has to follow the choice of the tab: it hides the chosen one again, and the other was hidden
    // above, so neither shows until puzzle mode.
    SetQuestInfoUI(false);

    std::string title;
    try {
        title = scenario_.GetTitle(stageNum);
    } catch (const std::out_of_range&) {
        title.clear();
    }
    const std::string part = afterFlag ? "AFTER" : stageEndFlag ? "END" : std::to_string(questNum);
    // For a title of "X", question 2 asks for "STAGE_X_2" and the end part for "STAGE_X_END". The
    // after flag wins when both flags are set, here as in the start tag below.
    const std::string className = "STAGE_" + title + "_" + part;
    stageBase = title.empty() ? nullptr : STAGE_BASE::createPart(main_.library(), className);
    if (!stageBase) {
        toTitle();
        return false;
    }
    stageBack_->addChild(stageBase);

    const std::string startTag = afterFlag      ? kTagAfterEnd
                                 : stageEndFlag ? kTagStageEnd
                                                : "question_" + std::to_string(questNum);
    // The row found is the part's heading, such as "question_2"; the conversation begins on the
    // row after it.
    const int start = rowOfTag(startTag);
    if (start < 0) {
        // Nothing goes on with a part whose conversation cannot be found.
        toTitle();
        return false;
    }
    scenario_.SetLogString();
    speechNum = start + 1;
    questFlag = false;
    // Every caller then holds the fade cover black.
    if (questNum == Pro::QUEST_1) openingPop_->Open();
    talkWindow_->visible = false;
    leftButton_->visible = false;
    rightButton_->visible = false;
    return true;
}

// Sets leaving_ even when there is no title scene to go to. step() tests it between its stages, so
// nothing more runs on a part that may be gone.
void GameScene::toTitle() {
    leaving_ = true;
    if (main_.sceneController && main_.scenes().title) main_.sceneController->toScene(main_.scenes().title);
}

// Leaves leaving_ as it is, so the step that called it runs on to its end.
void GameScene::toSelect() {
    if (main_.sceneController && main_.scenes().select) main_.sceneController->toScene(main_.scenes().select);
}

// Darkens the screen. nextTag must be set before the darkening ends, as stateStep() then opens the
// card it names and makes it the current state.
void GameScene::FadeReady() {
    currentTag = FADE_IN;
    if (main_.adManager) main_.adManager->closeFooter();
    footerCover_->visible = false;
    fadePop_->SetFadeType(FadePop::TYPE_DARKEN);
    fadePop_->Open();
}

// The counterpart of FadeReady(): when the cover is gone, stateStep() starts the conversation from
// speechNum.
void GameScene::reveal() {
    fadePop_->SetFadeType(FadePop::TYPE_REVEAL);
    fadePop_->Open();
    currentTag = FADE_OUT;
}

// Switches between two sets: the question tab and the hint button for the puzzle, the stage title
// and the debug skip button for the conversation. questTab is null until a part has been set up.
void GameScene::SetQuestInfoUI(bool flag) {
    if (questTab) questTab->visible = flag;
    hintButton_->visible = flag;
    stageWindow_->visible = !flag;
    if (skipButton_) skipButton_->visible = !flag && Pro::DEBUG_MODE == 1;
}

// ---------------------------------------------------------------------------
// The frame step

void GameScene::step() {
    if (leaving_) return;
    pro_._loop();
    stateStep();
    if (leaving_) return;
    buttonSteps();
    if (leaving_) return;
    if (stageBase && stageBase->animEndFlag) {
        // Taken down before the call, so one finished animation moves the conversation on once.
        stageBase->animEndFlag = false;
        afterAnimation();
    }
    if (talkWindow_->visible) {
        talkWindow_->play_loop();
        if (talkWindow_->onButtonFlag & TalkWindow::BIT_TAP) {
            // A tap on a line still being typed only completes it; the next tap moves on.
            // CheckNextTag() leaves speechNum alone, so its callers step it afterwards.
            if (talkWindow_->nextFlag) {
                CheckNextTag();
                ++speechNum;
            } else {
                talkWindow_->FastTextMove();
            }
        }
    }
    // Cleared with the window hidden too, or a tap made during an animation would count when the
    // window comes back.
    talkWindow_->onButtonFlag = 0;
    popupSteps();
    if (leaving_) return;
    if (stageBase) stageBase->play_loop();
    stageInput();
}

// The state machine. A solved puzzle runs FADE_IN, CLEAR_POP, FADE_OUT and NONE: dark, card,
// reveal, conversation. The card states end when cardSteps() has closed the card, not on a button
// bit read here.
void GameScene::stateStep() {
    switch (currentTag) {
    case OPENING:
        if (!openingPop_->IsAnim()) reveal();
        break;
    case FADE_IN:
        if (fadePop_->IsAnim()) break;
        if (nextTag == CLEAR_POP) {
            clearPop_->Open();
            // Counts the clear and after cards, not the result card. clearNext() uses the count to
            // space out the full-screen advertisements.
            ++pro_.intervalStage;
        } else if (nextTag == AFTER_POP) {
            afterPop_->Open();
            ++pro_.intervalStage;
        } else if (nextTag == RESULT_POP) {
            resultPop_->Open();
        }
        currentTag = nextTag;
        break;
    case FADE_OUT:
        if (fadePop_->IsAnim()) break;
        // Set before StartWriting(), because the first row may be a wait or an end that puts its
        // own state here, and a later NONE would wipe it out.
        currentTag = NONE;
        StartWriting();
        // The banner comes back, with its backdrop outside review mode.
        if (main_.adManager) main_.adManager->showFooter();
        footerCover_->visible = !main_.adManager || main_.adManager->sinsaCheck();
        break;
    case WAITING:
        // Counts past zero: a delayFlag of 2 goes 1, 0, -1 and ends on the third step.
        if (--delayFlag < 0) {
            talkWindow_->visible = true;
            // NONE has to come before CheckNextTag() here as well, since the next row may be
            // another wait.
            currentTag = NONE;
            CheckNextTag();
            ++speechNum;
        }
        break;
    case CLEAR_POP:
        if (!clearPop_->visible) reveal();
        break;
    case AFTER_POP:
        if (afterPop_->visible) break;
        // Declining has set nextTag to RESULT_POP, so the result card opens at once on the screen
        // that is already dark. After a watched video nextTag is still AFTER_POP, and the after
        // part, set up by AdFinished(), is revealed.
        if (nextTag == RESULT_POP) {
            currentTag = RESULT_POP;
            resultPop_->Open();
        } else {
            reveal();
        }
        break;
    case RESULT_POP:
    case NONE:
    default:
        break;
    }
}

void GameScene::buttonSteps() {
    stepButton(skipButton_.get(), [this] { debugSkip(); });

    decButton_->play_loop();
    const int dec = decButton_->onButtonFlag;
    decButton_->onButtonFlag = 0;
    if (dec & GameDecButton::BIT_CLICK) {
        judgeDecision();
        if (leaving_) return;
    }
    if (dec & GameDecButton::BIT_CANCEL) decButton_->visible = false;

    stepButton(menuButton_.get(), [this] { menuPop_->Open(); });
    stepButton(hintButton_.get(), [this] { hintPop_->Open(); });
    stepButton(logButton_.get(), [this] { logPop_->Open(); });
    // The arrow marks a point on the old screen, so it goes before the part slides.
    // SetMoveButtons() comes last because it reads the screen number after the scroll.
    const auto slide = [this](int dir) {
        decButton_->visible = false;
        if (stageBase) stageBase->ScrollStage(dir);
        SetMoveButtons();
    };
    stepButton(leftButton_.get(), [&] { slide(1); });
    stepButton(rightButton_.get(), [&] { slide(-1); });
}

// Steps the pop-ups, then acts on their bits. Bits count only while the pop-up is visible and are
// cleared either way, so a press on a closing card cannot act when it opens again.
void GameScene::popupSteps() {
    hintSteps();
    menuSteps();
    cardSteps();
    if (leaving_) return;
    logPop_->play_loop();
    if (logPop_->visible && (logPop_->onButtonFlag & LogPop::BIT_CLOSE)) logPop_->Close();
    logPop_->onButtonFlag = 0;
    endingSteps();
    if (leaving_) return;
    noAdPop_->play_loop();
    if (noAdPop_->visible && (noAdPop_->onButtonFlag & NoAdPop::BIT_CLOSE)) noAdPop_->Close();
    noAdPop_->onButtonFlag = 0;
}

// The menu's way back to the map: after a cleared stage the map stands on
// the next one (the last stays the last).
void GameScene::menuSteps() {
    menuPop_->play_loop();
    const int menu = menuPop_->visible ? menuPop_->onButtonFlag : 0;
    menuPop_->onButtonFlag = 0;
    if (menu & MenuPop::BIT_CLOSE) {
        menuPop_->Close();
        return;
    }
    if (menu & MenuPop::BIT_DECISION) {
        const int stage = pro_.GetStageNum();
        if (pro_.GetStageClear(stage) == 1) pro_.SetStageNum(std::min(stage + 1, Pro::STAGE_MAX));
        toSelect();
    }
}

void GameScene::hintSteps() {
    hintPop_->play_loop();
    const int hint = hintPop_->visible ? hintPop_->onButtonFlag : 0;
    hintPop_->onButtonFlag = 0;
    // Closing wins when both bits are set in one frame, and no video starts.
    if (hint & HintPop::BIT_CLOSE) {
        hintPop_->Close();
        return;
    }
    if (hint & HintPop::BIT_WATCH) {
        // In review mode the hint is granted without a video.
        AdManager* ads = main_.adManager.get();
        if (!ads || ads->isSinsaMode()) {
            hintPop_->AdFinished();
            return;
        }
        // The answer may come after the scene is gone. The weak pointer fails to lock once alive_
        // has been released with the scene, and the callback then leaves this untouched.
        std::weak_ptr<bool> alive = alive_;
        ads->playRewardedAd("hintAd", [this, alive](const std::string& result) {
            if (alive.lock()) ShowHintAd(result);
        });
    }
}

// The friend-page and share pop-ups, then the ending card.
void GameScene::endingSteps() {
    // isClosed is a signal for one use. The result card refreshes only if it lies underneath; when
    // the share pop-up was opened from the ending card, the signal is just cleared.
    const auto closedOver = [this](bool& isClosed) {
        if (!isClosed) return;
        if (resultPop_->visible) resultPop_->ShowRec();
        isClosed = false;
    };
    linePop_->play_loop();
    const int line = linePop_->visible ? linePop_->onButtonFlag : 0;
    linePop_->onButtonFlag = 0;
    if (line & LinePop::BIT_CLOSE)
        linePop_->Close();
    else if (line & LinePop::BIT_ADD)
        linePop_->OpenLine();
    closedOver(linePop_->isClosed);

    sharePop_->play_loop();
    const int share = sharePop_->visible ? sharePop_->onButtonFlag : 0;
    sharePop_->onButtonFlag = 0;
    if (share & SharePop::BIT_CLOSE)
        sharePop_->Close();
    else if (share & SharePop::BIT_SHARE)
        SysUtil::openShare(sharePop_->GetString(), sharePop_->GetImage());
    closedOver(sharePop_->isClosed);

    gameEndPop_->play_loop();
    const int ending = gameEndPop_->visible ? gameEndPop_->onButtonFlag : 0;
    gameEndPop_->onButtonFlag = 0;
    if (ending & GameEndPop::BIT_TITLE) {
        gameEndPop_->Close();
        toTitle();
        return;
    }
    if (ending & GameEndPop::BIT_SHARE) sharePop_->Open();
    if ((ending & GameEndPop::BIT_JISHA) && main_.adManager) main_.adManager->showJishaWall();
}

// The clear card, the title card and the fade cover, the after and the
// result card, in this order.
void GameScene::cardSteps() {
    clearPop_->play_loop();
    const int clear = clearPop_->visible ? clearPop_->onButtonFlag : 0;
    clearPop_->onButtonFlag = 0;
    // The cover is set black as the card closes, so the old part does not show through on the way
    // to the map.
    if (clear & ClearPop::BIT_SELECT) {
        clearPop_->Close();
        fadePop_->SetReadyFadeOut();
        toSelect();
        return;
    }
    if (clear & ClearPop::BIT_NEXT) {
        clearNext();
        if (leaving_) return;
    }

    if (openingPop_->visible) openingPop_->play_loop();
    openingPop_->onButtonFlag = 0;
    if (fadePop_->visible) fadePop_->play_loop();
    fadePop_->onButtonFlag = 0;

    afterPop_->play_loop();
    const int after = afterPop_->visible ? afterPop_->onButtonFlag : 0;
    afterPop_->onButtonFlag = 0;
    if (after & AfterPop::BIT_DECLINE) {
        afterPop_->Close();
        // stateStep() sees on the next frame that the card is hidden and uses this value to open
        // the result card.
        nextTag = RESULT_POP;
    }
    if (after & AfterPop::BIT_WATCH) {
        // In review mode the after part opens without a video.
        AdManager* ads = main_.adManager.get();
        // A game without an ad manager takes the same way as review mode.
        if (!ads || ads->isSinsaMode()) {
            AdFinished();
            if (leaving_) return;
        } else {
            std::weak_ptr<bool> alive = alive_;
            // The card stays open while the video plays; ShowRewardAd() closes it through
            // AdFinished() only on "finished", so after a failure the player can try again or
            // decline. Stage 5 asks for "AfterReward_5".
            ads->playRewardedAd("AfterReward_" + std::to_string(stageNum),
                                [this, alive](const std::string& r) {
                                    if (alive.lock()) ShowRewardAd(r);
                                });
        }
    }

    resultPop_->play_loop();
    const int result = resultPop_->visible ? resultPop_->onButtonFlag : 0;
    resultPop_->onButtonFlag = 0;
    if (result & ResultPop::BIT_SHARE) sharePop_->Open();
    if (result & ResultPop::BIT_INFO) linePop_->Open();
    if (result & ResultPop::BIT_END) resultEnd();
}

// The result card's way on: the next stage's map, or the ending after the
// last stage the first time.
void GameScene::resultEnd() {
    resultPop_->Close();
    if (stageNum + 1 <= Pro::STAGE_MAX) {
        pro_.SetStageNum(stageNum + 1);
        pro_.SetQuestNum(Pro::QUEST_1);
    } else if (pro_.GetEndingFlag()) {
        // The ending is shown once, after the last stage's first result.
        pro_.SetEndingFlag();
        gameEndPop_->Open();
        return;
    }
    toSelect();
}

// ---------------------------------------------------------------------------
// Puzzle mode: the arrow, the decision and the reactions

void GameScene::stageInput() {
    if (!stageBase) return;
    const int bits = stageBase->onButtonFlag;
    // Cleared before the mode is tested, so a tap made during the conversation is dropped and does
    // not place an arrow when the puzzle begins.
    stageBase->onButtonFlag = 0;
    if (!stageBase->visible || !questFlag) return;
    if (bits & STAGE_BASE::BUTTON_TAP) {
        // The press point is in stage coordinates: on a sliding part it is
        // where the finger was, whatever screen the part has slid to.
        const rt::Point onScene = globalToLocal(stageBase->GetTouchPosition());
        // Up is the default; a press near an edge turns the arrow inward. A press at (50, 600)
        // hits the left zone and points right, one at (320, 600) hits none and points up.
        int dir = GameDecButton::DIR_UP;
        const std::array<int, 3> dirs{GameDecButton::DIR_RIGHT, GameDecButton::DIR_LEFT,
                                      GameDecButton::DIR_DOWN};
        for (std::size_t i = 0; i < decAreas_.size(); ++i) {
            if (decAreas_[i]->getBounds(this).contains(onScene)) {
                dir = dirs[i];
                break;
            }
        }
        decButton_->SetDir(dir);
        decButton_->x = onScene.x;
        decButton_->y = onScene.y;
        decButton_->visible = true;
    }
    // The arrow's point no longer fits once the part has moved, so a swipe takes the arrow away
    // and the buttons are set again for the new screen.
    if (bits & STAGE_BASE::BUTTON_SWIPE) {
        decButton_->visible = false;
        stageBase->ScrollStage(0);
        SetMoveButtons();
    }
}

void GameScene::judgeDecision() {
    if (!stageBase) return;
    const bool right = stageBase->GetClearFlag();
    // A right tap, or a decision that met the part's own clearing rule.
    if ((right || pro_.GetClearFlag()) && main_.soundMaster) main_.soundMaster->playSE(SE_RIGHT);
    if (right)
        ClearAction();
    else
        playMissBlock();
    questFlag = false;
}

// Plays the next reaction to a wrong decision. The tag "question_2_3_1" heads question 2, key 3,
// block 1. With two blocks for a key, its misses play blocks 1, 2, 2 and so on.
void GameScene::playMissBlock() {
    decButton_->visible = false;
    const std::string prefix = "question_" + std::to_string(questNum) + "_";
    const auto header = [&](int key, int block) {
        return rowOfTag(prefix + std::to_string(key) + "_" + std::to_string(block));
    };
    // The block to play for a key: its counter's, else the one before (the
    // last block repeats); none when the key has no block at all.
    const auto blockRow = [&](int key) {
        const auto k = static_cast<std::size_t>(key);
        // One step back is enough, because the counter moves up by one after a block was played
        // and so stands at most one past the last. For a key without blocks it falls from 1 to 0,
        // and the result is -1.
        if (header(key, missNum[k]) < 0) missNum[k] = missNum[k] - 1;
        return missNum[k] >= 1 ? header(key, missNum[k]) : -1;
    };
    int key = stageBase->GetMissCharNum();
    // An unknown key is treated as key 1. The counters are indexed by the key itself, so missNum
    // needs an entry at MISS_KEYS.
    if (key < 1 || key > MISS_KEYS) key = 1;
    int row = blockRow(key);
    if (row < 0 && key != 1) {
        // A key without reactions of its own plays those of key 1.
        missNum[static_cast<std::size_t>(key)] = 1;
        key = 1;
        row = blockRow(key);
    }
    if (row < 0) {
        logError("反応の行がありません: " + prefix + std::to_string(key) + "_" +
                 std::to_string(missNum[static_cast<std::size_t>(key)]));
        missNum[static_cast<std::size_t>(key)] = 1;
        MysteryMode();
        return;
    }
    speechNum = row + 1;
    // The block's first line is shown straight away and kept out of the log. Later rows come
    // through CheckNextTag() as the player taps.
    SetText(false);
    ++speechNum;
    talkWindow_->visible = true;
    ++missNum[static_cast<std::size_t>(key)];
}

void GameScene::ClearAction() {
    decButton_->visible = false;
    nextTag = CLEAR_POP;
    FadeReady();
}

// The buttons exist only on the two sliding stages. With three screens, screen 1 shows the left
// button, screen 2 both and screen 3 the right one.
void GameScene::SetMoveButtons() {
    leftButton_->visible = false;
    rightButton_->visible = false;
    if (!stageBase || (stageNum != Pro::STAGE_SLIDE_1 && stageNum != Pro::STAGE_SLIDE_2)) return;
    rightButton_->visible = stageBase->GetCurrentScreenNum() > 1;
    leftButton_->visible = stageBase->GetCurrentScreenNum() < stageBase->GetSlideNum();
}

// The clear card's next button: the next question, or the end part after
// the last one, in the same visit.
void GameScene::clearNext() {
    // The advertisement comes only after question 2, and only when at least two clear or after
    // cards have been shown since the count was last set to zero.
    if (pro_.intervalStage >= 2 && pro_.lastQuestNum == Pro::QUEST_2) {
        pro_.intervalStage = 0;
        if (main_.sceneController) main_.sceneController->showInterNow("AdInter");
    }
    int count = 0;
    try {
        count = scenario_.GetQuestCount(stageNum);
    } catch (const std::out_of_range&) {
        count = 0;
    }
    // With three questions, question 2 leads to 3, and question 3 leads to the end part. A stage
    // without a count is taken as 0 and also goes to the end part.
    if (count <= questNum) {
        pro_.SetEndFlag(true);
        questNum = Pro::QUEST_END;
        pro_.SetQuestNum(Pro::QUEST_END);
    } else {
        ++questNum;
        pro_.SetQuestNum(questNum);
    }
    if (!SetStageData()) return;
    // The card closes only after the new part is in place. stateStep() waits for the closing and
    // then reveals the part from behind the black cover.
    if (clearPop_->visible) clearPop_->Close();
    fadePop_->SetReadyFadeOut();
}

// Replaces the part behind the after card with the stage's after part. The state stays AFTER_POP,
// so closing the card is what makes stateStep() reveal it.
void GameScene::AdFinished() {
    pro_.SetQuestNum(Pro::QUEST_AFTER);
    if (!SetStageData()) return;
    if (resultPop_->visible) resultPop_->Close();
    if (afterPop_->visible) afterPop_->Close();
    fadePop_->SetReadyFadeOut();
}

// Results other than the three named here are only logged, and the hint pop-up stays as it is.
void GameScene::ShowHintAd(const std::string& result) {
    log("ShowHintAd() @ " + result);
    if (result == "finished") hintPop_->AdFinished();
    if (result == "failed" || result == "timeout") noAdPop_->Open();
}

void GameScene::ShowRewardAd(const std::string& result) {
    log("ShowRewardAd() @ " + result);
    if (result == "finished") {
        AdFinished();
        // A video watched to its end also restarts the count towards the next full-screen
        // advertisement.
        pro_.intervalStage = 0;
    }
    if (result == "failed" || result == "timeout") noAdPop_->Open();
}

// ---------------------------------------------------------------------------
// The conversation

void GameScene::StartWriting() {
    talkWindow_->visible = true;
    CheckNextTag();
    ++speechNum;
}

// Acts on the row at speechNum without moving on; the caller must add 1 afterwards, or the same
// row would be read again. A tag that no branch knows changes nothing, and the next tap goes to
// the row after it.
void GameScene::CheckNextTag() {
    const std::string tag = tagAt(speechNum);
    // Only the part's current animation matches: when GetAnimNum() gives 2, the row must read
    // "anim_2".
    const int anim = stageBase ? stageBase->GetAnimNum() : 0;
    if (tag == kTagPlain) {
        talkWindow_->SetSizeDefault();
        SetText();
    } else if (tag == "anim_" + std::to_string(anim)) {
        // The stage part passes a row without a playable clip over by
        // itself (logged, and ended at once), so the conversation goes on.
        stageBase->StartAnimation();
        talkWindow_->visible = false;
    } else if (tag == kTagEnd) {
        // Dimmed first, so that puzzle mode leaves every character lit.
        if (stageBase) stageBase->SetCharName("");
        endOfConversation();
    } else if (tag == "question_" + std::to_string(questNum) || tag == kTagStageEnd || tag == kTagAfterEnd) {
        SetQuestInfoUI(false);
        scenario_.SetLogString();
        SetText();
    } else if (tag == kTagDelayShort || tag == kTagDelayLong) {
        delayFlag = tag == kTagDelayShort ? DELAY_SHORT : DELAY_LONG;
        // The window is hidden so that taps cannot move the conversation on; stateStep() shows it
        // again when the wait ends.
        talkWindow_->visible = false;
        currentTag = WAITING;
    } else if (tag == kTagSmall) {
        // The small size stays until a plain or big row sets the default again.
        talkWindow_->SetSizeSmall();
        SetText();
    } else if (tag == kTagBig) {
        talkWindow_->SetSizeDefault();
        SetText();
    }
}

// Chooses the way on from an end row. The after flag is tested first, so it wins over the end
// flag. A question's conversation leads to the clear card if the puzzle is already solved, else to
// the puzzle, and reactions to a miss return to it by the same way.
void GameScene::endOfConversation() {
    if (afterFlag) {
        nextTag = RESULT_POP;
        FadeReady();
        pro_.SetAfterWatch(stageNum);
    } else if (stageEndFlag) {
        pro_.SetEndWatch(stageNum);
        // The after card is offered only for a stage whose table has an "after_text" row; other
        // stages go straight to the result card.
        nextTag = rowOfTag(kTagAfterText) >= 0 ? AFTER_POP : RESULT_POP;
        FadeReady();
    } else if (pro_.GetClearFlag()) {
        ClearAction();
    } else {
        MysteryMode();
    }
}

// Sends the row at speechNum to the talk window and names its speaker to the stage part, so the
// two stay in step. A "+" or missing cell gives an empty text.
void GameScene::SetText(bool logIt) {
    const std::string speaker = charAt(speechNum);
    const std::string speech = speechAt(speechNum);
    talkWindow_->SetTexts(speaker, speech);
    if (stageBase) stageBase->SetCharName(speaker);
    if (logIt) scenario_.SetLogText(speaker, speech);
}

void GameScene::MysteryMode() {
    SetQuestInfoUI(true);
    talkWindow_->visible = false;
    // stageInput() takes taps and swipes for the arrow only while this is set.
    questFlag = true;
    if (stageBase) {
        stageBase->SetAllMeido();
        stageBase->SetActinoMode();
    }
    SetMoveButtons();
}

void GameScene::afterAnimation() {
    // speechNum already stands on the row after the animation's, as the caller of CheckNextTag()
    // moved it. That row is tested for the end only; otherwise its text is shown as it is.
    if (tagAt(speechNum) == kTagEnd) {
        if (stageBase) stageBase->SetCharName("");
        endOfConversation();
        return;
    }
    talkWindow_->visible = true;
    SetText();
    ++speechNum;
}

void GameScene::debugSkip() {
    ++speechNum;
    // Runs through SetText(), so the skipped lines pass by without their animations or waits. A
    // missing row reads as "end" and stops the loop at the table's end too.
    for (int guard = 0; tagAt(speechNum) != kTagEnd && guard < 100000; ++guard) {
        SetText();
        ++speechNum;
    }
    CheckNextTag();
    if (main_.soundMaster) main_.soundMaster->stopSEAll();
    ++speechNum;
}

// ---------------------------------------------------------------------------
// Table cells

std::string GameScene::tagAt(int row) {
    try {
        return scenario_.GetTag(stageNum, row);
    } catch (const std::out_of_range&) {
        logError("シナリオの行 " + std::to_string(row) + " がありません。会話を終えます。");
        // A missing row ends the conversation in the usual way, so a table without its end row
        // still leads on to the puzzle or a card.
        return kTagEnd;
    }
}

std::string GameScene::charAt(int row) {
    try {
        return noPlus(scenario_.GetChar(stageNum, row));
    } catch (const std::out_of_range&) {
        return {};
    }
}

std::string GameScene::speechAt(int row) {
    try {
        return noPlus(scenario_.GetSpeech(stageNum, row));
    } catch (const std::out_of_range&) {
        return {};
    }
}

// Gives -1 for a tag the stage lacks, so callers test for a negative row and need no exception
// handling of their own.
int GameScene::rowOfTag(const std::string& tag) {
    try {
        return scenario_.GetNumberFromTag(tag, stageNum);
    } catch (const std::out_of_range&) {
        return -1;
    }
}

// Names the title, clear, after, result and log pop-ups that are showing, in that order; the fade
// cover and the other pop-ups are not listed. The casts give the list one common pointer type.
std::vector<std::string> GameScene::visiblePopups() const {
    std::vector<std::string> names;
    for (const rt::DisplayObject* pop : {static_cast<const rt::DisplayObject*>(openingPop_.get()),
                                         static_cast<const rt::DisplayObject*>(clearPop_.get()),
                                         static_cast<const rt::DisplayObject*>(afterPop_.get()),
                                         static_cast<const rt::DisplayObject*>(resultPop_.get()),
                                         static_cast<const rt::DisplayObject*>(logPop_.get())})
        if (pop->visible) names.push_back(pop->name);
    return names;
}

} // namespace tovemarsh

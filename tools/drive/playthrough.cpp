#include "playthrough.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <vector>

#include "GameScene.hpp"
#include "MCScript/SelectFrame.hpp"
#include "MCScript/TalkWindow.hpp"
#include "Main.hpp"
#include "MasterData/ScenarioData.hpp"
#include "Pop/AfterPop.hpp"
#include "Pop/ClearPop.hpp"
#include "Pop/MenuPop.hpp"
#include "Pop/NoAdPop.hpp"
#include "Pop/OpeningPop.hpp"
#include "Pop/QuestSelPop.hpp"
#include "Pop/ResultPop.hpp"
#include "Pop/ReviewEndPop.hpp"
#include "Pop/ReviewPop.hpp"
#include "Pop/SurveyPop.hpp"
#include "SelectScene.hpp"
#include "TitleScene.hpp"
#include "Zengamen.hpp"
#include "button/ButtonBase.hpp"
#include "button/GameDecButton.hpp"
#include "button/StartButton.hpp"
#include "common/TextWrite.hpp"
#include "headless_game.hpp"
#include "lib/Pro.hpp"
#include "max/stub/MaxStubViews.hpp"
#include "runtime/render.hpp"
#include "stage/STAGE_BASE.hpp"
#include "stage/StagePartData.hpp"
#include "system/AdManager.hpp"
#include "system/BaseInterAdMC.hpp"
#include "system/SceneController.hpp"

namespace drive {

namespace fs = std::filesystem;
using tovemarsh::GameScene;
using tovemarsh::Pro;
using tovemarsh::STAGE_BASE;

namespace {

// Frames a card is given to come in before it is pictured or tapped.
constexpr int kCardSettleFrames = 30;
// The longest wait for a card's buttons to come in.
constexpr int kCardSettleLimit = 24 * 5;
// Frames into an animation at which it is pictured.
constexpr int kAnimShotFrames = 12;
// The design area's parts where a free spot of the answer layer is looked for.
constexpr double kFreeTop = 140, kFreeBottom = 780, kFreeStep = 20;
// The after card: frames between taps of its watch button, and the frames
// given to a video to come (the ad facade itself waits 30 s).
constexpr int kAfterRetryFrames = 24;
constexpr int kAfterWaitFrames = 24 * 40;
// The most answers one question is given, and the frames one part is given
// from its set-up to the card after it (ten minutes of play).
constexpr int kMaxAnswers = 40;
constexpr int kPartFrameLimit = 24 * 600;
// Times one part may be begun: a game that sends the player back to a part
// already played, over and over, goes round in a circle.
constexpr int kMaxPartStarts = 3;
// Slides tried in one question before the run gives the screen up.
constexpr int kMaxSlides = 12;
// Tries of the right spot before the strategy also talks to everyone.
constexpr int kPlainTries = 2;
// The contact sheet.
constexpr int kSheetColumns = 5;
constexpr double kThumbWidth = 216;
constexpr double kCaptionHeight = 34;
constexpr double kSheetGap = 14;

// Whether a button is shown in full: it and every one of its parents
// visible and opaque (a card's buttons fade in after the card).
bool visibleButton(const rt::DisplayObject* button) {
    double alpha = 1;
    for (const rt::DisplayObject* o = button; o; o = o->parent()) {
        if (!o->visible) return false;
        alpha *= o->alpha * o->colorTransform.alphaMultiplier;
    }
    return button != nullptr && alpha > 0.99;
}

std::string partName(int part) {
    if (part == Pro::QUEST_END) return "END";
    if (part == Pro::QUEST_AFTER) return "AFTER";
    return std::to_string(part);
}

rt::Point centre(const rt::Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

struct Shot {
    rt::BitmapData::Pixels thumbnail;
    std::string caption;
};

class Play {
public:
    Play(HeadlessGame& game, const PlayOptions& options, std::ostream& log)
        : s_(game)
        , options_(options)
        , log_(log) {}

    PlayResult run();

private:
    tovemarsh::Main& main() { return s_.main(); }
    Pro& pro() { return *main().pro; }
    const rt::DisplayObject* stage() { return &s_.platform().player().stage(); }

    // A player's finger stays on the screen: a tap that the run would make
    // beyond its edges ends the run as stuck, since no player could make it.
    bool onScreen(rt::Point p) {
        const rt::Point px = s_.platform().player().stageToPixels(p);
        const auto screen = s_.platform().screen();
        return px.x >= 0 && px.y >= 0 && px.x < screen.width && px.y < screen.height;
    }
    void tapAt(rt::Point p) {
        if (!onScreen(p)) {
            if (result_.stuck.empty())
                result_.stuck = "a tap at " + std::to_string(static_cast<int>(p.x)) + " " +
                                std::to_string(static_cast<int>(p.y)) + " lies off the screen at " + where();
            done_ = true;
            return;
        }
        s_.platform().tap(p);
    }
    bool tapObject(const rt::DisplayObject* object) {
        if (!object) return false;
        const rt::Rect r = object->getBounds(stage());
        if (r.empty()) return false;
        tapAt(centre(r));
        return true;
    }
    bool tapButton(const tovemarsh::ButtonBase* button) {
        if (!button || !button->visible) return false;
        return tapObject(button->hit ? button->hit.get() : button->frame ? button->frame.get() : button);
    }

    // Whether a part's class and art are built, so that the game can play it.
    bool ready(int stageNum, int part);
    std::string title(int stageNum);

    // One turn of the run: looks at the screen and does one thing.
    void turn();
    // The ads over the game, as the desktop shows them: a video is watched
    // to its end, a still card closed. False when none is shown.
    bool onAds();
    void onTitle();
    void onMap();
    void onGame(GameScene& game);
    void puzzle(GameScene& game);
    void decide(GameScene& game);
    std::optional<rt::Point> targetSpot(GameScene& game);
    std::optional<rt::Point> wrongSpot(GameScene& game);
    bool inTarget(GameScene& game, rt::Point p);
    bool onAnswerLayer(GameScene& game, rt::Point p);

    // The progress the run watches to tell that it is not stuck.
    std::string signature();
    std::string where();

    void shot(const std::string& name, const std::string& caption);
    void sheet(int stageNum);

    HeadlessGame& s_;
    const PlayOptions& options_;
    std::ostream& log_;
    PlayResult result_;
    bool done_ = false;

    // The part played now, and what was done in it.
    std::weak_ptr<STAGE_BASE> part_;
    std::string partLabel_;
    int partStage_ = 0, partNum_ = 0;
    bool partShot_ = false, questionShot_ = false, wrongDone_ = false;
    int rightTries_ = 0, talkIndex_ = 0, slides_ = 0;
    int partStartFrame_ = 0;
    bool slideLeft_ = false;
    std::set<int> animShots_;
    std::map<std::string, int> partStarts_;
    int animFrames_ = 0;
    bool endShot_ = false, titleShot_ = false;
    int titleFrames_ = 0;
    int cardFrames_ = 0;
    std::string card_, cardPart_, cardShot_;
    int sheetDue_ = 0;
    std::map<int, std::vector<Shot>> shots_;
    int afterFrames_ = 0;
};

bool Play::ready(int stageNum, int part) {
    const std::string t = title(stageNum);
    if (t.empty()) return false;
    const std::string className = "STAGE_" + t +
                                  (part == Pro::QUEST_END     ? std::string("_END")
                                   : part == Pro::QUEST_AFTER ? std::string("_AFTER")
                                                              : "_" + std::to_string(part));
    rt::Library& library = main().library();
    if (const tovemarsh::StagePartData* row = tovemarsh::findStagePartData(className))
        return library.hasSymbol(std::string(row->clip));
    return library.hasClass(className);
}

std::string Play::title(int stageNum) {
    try {
        return main().scenarioData->GetTitle(stageNum);
    } catch (const std::out_of_range&) {
        return {};
    }
}

std::string Play::where() {
    const tovemarsh::SceneClass* scene = main().sceneController->getStartClass();
    std::string w = scene ? scene->name() : "no scene";
    if (GameScene* g = s_.game()) {
        w += " stage " + std::to_string(g->stageNum) + " part " +
             partName(g->afterFlag      ? Pro::QUEST_AFTER
                      : g->stageEndFlag ? Pro::QUEST_END
                                        : g->questNum) +
             " row " + std::to_string(g->speechNum) + (g->questFlag ? " (puzzle)" : "");
        for (const std::string& pop : g->visiblePopups())
            w += " " + pop;
    }
    return w;
}

std::string Play::signature() {
    std::string sig = where();
    if (GameScene* g = s_.game()) {
        sig += " " + std::to_string(g->talkWindow()->textsShown()) + " " + std::to_string(g->currentTag);
        if (g->stageBase) sig += " anim " + std::to_string(g->stageBase->GetAnimNum());
    }
    return sig + " parts " + std::to_string(result_.parts);
}

void Play::shot(const std::string& name, const std::string& caption) {
    if (!options_.gallery) return;
    const int stageNum = partStage_ ? partStage_ : pro().GetStageNum();
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%02d-", stageNum);
    const fs::path file = *options_.gallery / (prefix + name + ".png");
    if (!s_.platform().shot(file)) return;
    // The sheet's small copy, drawn straight from the display at its size.
    rt::Player& player = s_.platform().player();
    const platform::ScreenSize screen = s_.platform().screen();
    const rt::Point topLeft = player.pixelsToStage({0, 0});
    const rt::Point bottomRight = player.pixelsToStage({double(screen.width), double(screen.height)});
    const double scale = kThumbWidth / (bottomRight.x - topLeft.x);
    rt::Canvas canvas(static_cast<int>(kThumbWidth), static_cast<int>((bottomRight.y - topLeft.y) * scale));
    canvas.clear(0xff000000);
    canvas.renderTree(player.stage(),
                      rt::Matrix::scaling(scale, scale) * rt::Matrix::translation(-topLeft.x, -topLeft.y));
    rt::BitmapData::Pixels pixels;
    pixels.width = canvas.width();
    pixels.height = canvas.height();
    pixels.rgba.assign(canvas.data(), canvas.data() + static_cast<std::size_t>(pixels.width) * pixels.height);
    shots_[stageNum].push_back({std::move(pixels), caption});
}

// A grid of small pictures with their captions, drawn by the game's own
// renderer and typeface.
void Play::sheet(int stageNum) {
    if (!options_.gallery) return;
    const auto it = shots_.find(stageNum);
    if (it == shots_.end() || it->second.empty()) return;
    const platform::ScreenSize screen = s_.platform().screen();
    const double scale = kThumbWidth / screen.width;
    const double thumbHeight = screen.height * scale;
    const int count = static_cast<int>(it->second.size());
    const int rows = (count + kSheetColumns - 1) / kSheetColumns;
    const double width = kSheetGap + kSheetColumns * (kThumbWidth + kSheetGap);
    const double height = kSheetGap + rows * (thumbHeight + kCaptionHeight + kSheetGap);

    auto root = std::make_shared<rt::Sprite>();
    root->graphics.beginFill(0xf3e9d2);
    root->graphics.drawRect(0, 0, width, height);
    root->graphics.endFill();
    for (int i = 0; i < count; ++i) {
        const Shot& shotInfo = it->second[static_cast<std::size_t>(i)];
        const double x = kSheetGap + (i % kSheetColumns) * (kThumbWidth + kSheetGap);
        const double y = kSheetGap + (i / kSheetColumns) * (thumbHeight + kCaptionHeight + kSheetGap);
        const rt::BitmapData::Pixels& pixels = shotInfo.thumbnail;
        const auto w = static_cast<double>(pixels.width), h = static_cast<double>(pixels.height);
        auto data = std::make_shared<rt::BitmapData>(w, h, 1.0, [p = pixels] { return std::optional(p); });
        auto picture = std::make_shared<rt::Bitmap>(data);
        picture->x = x;
        picture->y = y;
        picture->scaleX = kThumbWidth / w;
        picture->scaleY = thumbHeight / h;
        root->addChild(picture);
        auto caption = std::make_shared<rt::TextField>();
        caption->defaultTextFormat.size = 17;
        caption->defaultTextFormat.color = 0x211d33;
        caption->x = x;
        caption->y = y + thumbHeight + 4;
        caption->setFieldSize(kThumbWidth, kCaptionHeight - 4);
        caption->setText(shotInfo.caption);
        root->addChild(caption);
    }
    rt::Canvas canvas(static_cast<int>(width), static_cast<int>(height));
    canvas.clear(0xfff3e9d2);
    canvas.renderTree(*root, {});
    char name[32];
    std::snprintf(name, sizeof name, "sheet-%02d.png", stageNum);
    canvas.writePng((*options_.gallery / name).string());
}

void Play::onTitle() {
    // The maker's full-screen ad comes up on the title: closed as a player
    // would, once its close button shows.
    if (const auto& ad = main().adManager ? main().adManager->jishaZengamen() : nullptr;
        ad && ad->isStart()) {
        auto frame = ad->getChildByName("mc_adFrame");
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(frame.get());
        auto close = box ? box->getChildByName("button_close") : nullptr;
        if (!frame || !frame->visible || !tapObject(close.get())) s_.frames(1);
        return;
    }
    auto* title = dynamic_cast<tovemarsh::TitleScene*>(main().sceneController->getStartScene());
    if (!title || !tapButton(title->startButton().get())) s_.frames(1);
}

void Play::onMap() {
    auto* map = dynamic_cast<tovemarsh::SelectScene*>(main().sceneController->getStartScene());
    if (!map) {
        s_.frames(1);
        return;
    }
    // The next stage to play: the lowest not cleared yet.
    int next = 1;
    while (next <= Pro::STAGE_MAX && pro().GetStageClear(next) != 0)
        ++next;
    if (next > Pro::STAGE_MAX || !ready(next, 1)) {
        done_ = true;
        return;
    }
    // The map's own pop-ups: the survey is answered, the others closed.
    if (tovemarsh::SurveyPop* survey = map->surveyPop(); survey && survey->visible) {
        if (!tapButton(survey->answer(0))) s_.frames(1);
        s_.frames(4);
        return;
    }
    for (const auto& [pop, close] :
         std::initializer_list<std::pair<const rt::DisplayObject*, tovemarsh::ButtonBase*>>{
             {map->reviewPop(), map->reviewPop() ? map->reviewPop()->closeButton() : nullptr},
             {map->reviewEndPop(), map->reviewEndPop() ? map->reviewEndPop()->closeButton() : nullptr},
             {map->menuPop(), map->menuPop() ? map->menuPop()->closeButton() : nullptr},
             {map->noAdPop(), map->noAdPop() ? map->noAdPop()->closeButton() : nullptr}}) {
        if (pop && pop->visible) {
            if (!tapButton(close)) s_.frames(1);
            s_.frames(4);
            return;
        }
    }
    tovemarsh::QuestSelPop* quests = map->questSelPop();
    if (quests && quests->visible) {
        if (quests->stageNum != next) {
            tapButton(quests->closeButton());
            s_.frames(4);
            return;
        }
        const auto& entries = quests->selFrame()->entries();
        if (!entries[0] || !tapButton(entries[0].get())) s_.frames(2);
        s_.frames(2);
        return;
    }
    const auto& hit = map->selHitObj[static_cast<std::size_t>(next)];
    if (hit && pro().GetStageOpen(next) == 1) {
        tapObject(hit.get());
        s_.frames(4);
        return;
    }
    s_.frames(2);
}

bool Play::inTarget(GameScene& game, rt::Point p) {
    for (int n = 1; n <= STAGE_BASE::AREA_MAX; ++n) {
        auto area = game.stageBase->getChildByName(STAGE_BASE::NAME_TARGET_AREA + std::to_string(n));
        if (area && area->hitTestPoint(p.x, p.y, true)) return true;
    }
    return false;
}

// Whether a tap at a stage point reaches the answer layer, not a button.
bool Play::onAnswerLayer(GameScene& game, rt::Point p) {
    rt::DisplayObject* target = s_.platform().player().stage().pointerTarget(p);
    for (const rt::DisplayObject* o = target; o; o = o->parent())
        if (o == game.stageBase.get()) return true;
    return false;
}

std::optional<rt::Point> Play::targetSpot(GameScene& game) {
    for (int n = 1; n <= STAGE_BASE::AREA_MAX; ++n) {
        auto area = game.stageBase->getChildByName(STAGE_BASE::NAME_TARGET_AREA + std::to_string(n));
        if (!area) continue;
        const rt::Rect r = area->getBounds(stage());
        const rt::Point c = centre(r);
        const auto takes = [&](rt::Point p) {
            return onScreen(p) && area->hitTestPoint(p.x, p.y, true) && onAnswerLayer(game, p);
        };
        if (takes(c)) return c;
        for (double y = r.y + 4; y < r.bottom(); y += 8)
            for (double x = r.x + 4; x < r.right(); x += 8)
                if (takes({x, y})) return rt::Point{x, y};
    }
    return std::nullopt;
}

std::optional<rt::Point> Play::wrongSpot(GameScene& game) {
    for (int n = 1; n <= STAGE_BASE::AREA_MAX; ++n) {
        auto area = game.stageBase->getChildByName(STAGE_BASE::NAME_TALK_AREA + std::to_string(n));
        if (!area) continue;
        const rt::Point c = centre(area->getBounds(stage()));
        if (!inTarget(game, c) && onAnswerLayer(game, c)) return c;
    }
    for (double y = kFreeTop; y <= kFreeBottom; y += kFreeStep)
        for (double x = kFreeStep; x < 640; x += kFreeStep)
            if (!inTarget(game, {x, y}) && onAnswerLayer(game, {x, y})) return rt::Point{x, y};
    return std::nullopt;
}

void Play::decide(GameScene& game) {
    s_.frames(1);
    auto& arrow = *game.decButton();
    if (!arrow.visible) return;
    const auto& hit = arrow.hitArea(arrow.dir());
    if (hit) tapObject(hit.get());
    s_.frames(2);
}

// The strategies of the questions, by the rule of the part's row:
// - ordinary (and a right tap that clears after its reaction): one wrong
//   answer where the question has a reaction to one, then the right spot;
//   the right spot is tried again while the question stays;
// - counted presses and the forest's three hits: the same, the right spot
//   again at every return to the question (a free spot where the part has
//   no target, as every press counts);
// - talk to all: each talk area in turn;
// - the forest's hidden robots: each target area in turn;
// - slides: the stage is slid until the target stands on the screen.
// Whatever the rule, after a few tries every talk area is visited as well.
void Play::puzzle(GameScene& game) {
    if (!questionShot_) {
        questionShot_ = true;
        shot(partLabel_ + "-question", std::to_string(partStage_) + "-" + partName(partNum_) + " question");
    }
    const int q = game.questNum;
    const std::string className = "STAGE_" + title(game.stageNum) + "_" + std::to_string(q);
    const tovemarsh::StagePartData* row = tovemarsh::findStagePartData(className);
    const tovemarsh::StageRule rule = row ? row->rule : tovemarsh::StageRule::Plain;
    const auto areas = [&](const char* prefix) {
        std::vector<rt::Point> points;
        for (int n = 1; n <= STAGE_BASE::AREA_MAX; ++n)
            if (auto area = game.stageBase->getChildByName(prefix + std::to_string(n)))
                points.push_back(centre(area->getBounds(stage())));
        return points;
    };
    const auto answer = [&](rt::Point spot, const char* what) {
        log_ << "  " << what << " at " << spot.x << " " << spot.y << "\n";
        tapAt(spot);
        decide(game);
    };

    if (rule == tovemarsh::StageRule::TalkToAll || rule == tovemarsh::StageRule::ForestFind) {
        const std::vector<rt::Point> spots =
            areas(rule == tovemarsh::StageRule::TalkToAll ? STAGE_BASE::NAME_TALK_AREA
                                                          : STAGE_BASE::NAME_TARGET_AREA);
        if (!spots.empty()) {
            answer(spots[static_cast<std::size_t>(talkIndex_++) % spots.size()], "answer");
            return;
        }
    }
    const bool hasWrong =
        main().scenarioData->GetNumberFromTag("question_" + std::to_string(q) + "_1_1", game.stageNum) >= 0;
    if (!wrongDone_ && hasWrong) {
        wrongDone_ = true;
        if (auto spot = wrongSpot(game)) {
            answer(*spot, "wrong answer");
            return;
        }
    }
    wrongDone_ = true;
    std::optional<rt::Point> spot;
    if (rightTries_ >= kPlainTries) {
        const std::vector<rt::Point> talks = areas(STAGE_BASE::NAME_TALK_AREA);
        if (talkIndex_ < static_cast<int>(talks.size())) spot = talks[static_cast<std::size_t>(talkIndex_++)];
    }
    if (!spot) spot = targetSpot(game);
    // A counted part has no target: each press after a tap anywhere counts.
    if (!spot && rule == tovemarsh::StageRule::CountedPresses) spot = wrongSpot(game);
    if (!spot && rule == tovemarsh::StageRule::Slide && slides_ < kMaxSlides) {
        // The target is on another screen: slide one way, and the other way
        // once the first has reached its end.
        ++slides_;
        const int before = game.stageBase->GetCurrentScreenNum();
        const double dx = slideLeft_ ? -400 : 400;
        s_.platform().swipe({320 - dx / 2, 500}, {320 + dx / 2, 500});
        s_.frames(12);
        if (game.stageBase && game.stageBase->GetCurrentScreenNum() == before) slideLeft_ = !slideLeft_;
        return;
    }
    if (!spot) {
        s_.frames(1);
        return;
    }
    ++rightTries_;
    answer(*spot, "answer");
}

void Play::onGame(GameScene& game) {
    // A new part.
    if (game.stageBase && game.stageBase != part_.lock()) {
        part_ = game.stageBase;
        partStartFrame_ = s_.platform().player().framesRun();
        partStage_ = game.stageNum;
        partNum_ = game.afterFlag ? Pro::QUEST_AFTER : game.stageEndFlag ? Pro::QUEST_END : game.questNum;
        partLabel_ = partName(partNum_);
        partShot_ = questionShot_ = wrongDone_ = false;
        rightTries_ = talkIndex_ = slides_ = 0;
        animShots_.clear();
        endShot_ = titleShot_ = false;
        titleFrames_ = 0;
        log_ << "stage " << partStage_ << " " << title(partStage_) << " part " << partLabel_ << "\n";
        const std::string part = "stage " + std::to_string(partStage_) + " part " + partLabel_;
        if (++partStarts_[part] > kMaxPartStarts) {
            result_.stuck = part + " begun " + std::to_string(kMaxPartStarts + 1) +
                            " times: the game keeps going back to it";
            done_ = true;
            return;
        }
    }
    // A card counts the part before it once, when it comes up, and is
    // pictured once it has come in.
    const auto cardShown = [&](const std::string& name, const rt::DisplayObject& card,
                               const std::function<bool()>& settled) {
        if (!card.visible) return false;
        if (card_ != name) {
            card_ = name;
            cardFrames_ = 0;
            cardPart_ = std::to_string(partStage_) + "-" + partLabel_;
            cardShot_ = partLabel_ + "-card-" + name;
            ++result_.parts;
            if (name == "result") sheetDue_ = partStage_;
        }
        if (++cardFrames_ < kCardSettleFrames || (!settled() && cardFrames_ < kCardSettleLimit)) {
            s_.frames(1);
            return true;
        }
        if (!cardShot_.empty()) {
            shot(cardShot_, cardPart_ + " " + name + " card");
            cardShot_.clear();
            if (sheetDue_) sheet(sheetDue_);
            sheetDue_ = 0;
        }
        return false;
    };
    // The stage's title card before its first question: pictured once it
    // has come in; it goes by itself.
    if (game.openingPop()->visible) {
        if (!titleShot_ && ++titleFrames_ >= kCardSettleFrames) {
            titleShot_ = true;
            shot(partLabel_ + "-card-title", std::to_string(partStage_) + "-" + partLabel_ + " title card");
        }
        s_.frames(1);
        return;
    }
    if (game.clearPop()->visible) {
        const tovemarsh::ClearPop& clear = *game.clearPop();
        if (cardShown("clear", clear, [&] {
                return visibleButton(clear.nextButton().get()) || visibleButton(clear.nextButton2().get()) ||
                       visibleButton(clear.nextButton3().get());
            }))
            return;
        const int count = main().scenarioData->GetQuestCount(game.stageNum);
        const int next = game.questNum >= count ? Pro::QUEST_END : game.questNum + 1;
        if (!ready(game.stageNum, next)) {
            done_ = true;
            return;
        }
        // The card's next button stands where its text leaves room for it.
        const tovemarsh::ClearPop& card = *game.clearPop();
        if (!tapButton(card.nextButton().get()) && !tapButton(card.nextButton2().get()) &&
            !tapButton(card.nextButton3().get()))
            s_.frames(1);
        s_.frames(2);
        return;
    }
    if (game.afterPop()->visible) {
        if (cardShown("after", *game.afterPop(),
                      [&] { return visibleButton(game.afterPop()->watchButton().get()); }))
            return;
        // The reward path: the card's watch button plays a rewarded video
        // (watched to its end by onAds), after which the after part starts.
        // Without a video within the facade's own wait, the card's other
        // way leads on to the result.
        const bool noVideo = game.noAdPop()->visible || afterFrames_ > kAfterWaitFrames;
        if (noVideo || !ready(game.stageNum, Pro::QUEST_AFTER)) {
            if (result_.afterRoad.empty()) result_.afterRoad = "declined: no rewarded video could be had";
            if (game.noAdPop()->visible)
                tapObject(game.noAdPop().get());
            else
                tapButton(game.afterPop()->declineButton().get());
            s_.frames(2);
            return;
        }
        if (afterFrames_ % kAfterRetryFrames == 0) tapButton(game.afterPop()->watchButton().get());
        ++afterFrames_;
        s_.frames(1);
        return;
    }
    if (game.resultPop()->visible) {
        if (cardShown("result", *game.resultPop(),
                      [&] { return visibleButton(game.resultPop()->endButton().get()); }))
            return;
        tapButton(game.resultPop()->endButton().get());
        s_.frames(2);
        return;
    }
    card_.clear();
    afterFrames_ = 0;
    if (game.afterFlag && result_.afterRoad.empty()) result_.afterRoad = "bought through the after card";
    if (game.noAdPop()->visible) {
        // The no-video notice: closed by a tap anywhere on it.
        tapObject(game.noAdPop().get());
        s_.frames(2);
        return;
    }
    if (game.questFlag) {
        puzzle(game);
        return;
    }
    tovemarsh::TalkWindow& talk = *game.talkWindow();
    if (game.currentTag == GameScene::NONE && talk.visible) {
        const bool typed = !talk.writer().isStart();
        if (!partShot_) {
            // The part's first window is pictured once it has typed itself out.
            if (!typed) {
                s_.frames(1);
                return;
            }
            partShot_ = true;
            shot(partLabel_ + "-start", std::to_string(partStage_) + "-" + partLabel_ + " start");
        }
        std::string next;
        try {
            next = main().scenarioData->GetTag(game.stageNum, game.speechNum);
        } catch (const std::out_of_range&) {
        }
        if (typed && next == "end" && partNum_ > 3 && !endShot_) {
            endShot_ = true;
            shot(partLabel_ + "-end", std::to_string(partStage_) + "-" + partLabel_ + " end");
        }
        tapObject(talk.hitBox().get());
        s_.frames(2);
        return;
    }
    if (game.currentTag == GameScene::NONE && !talk.visible && game.stageBase && game.delayFlag == 0) {
        // An animation plays.
        const int anim = game.stageBase->GetAnimNum();
        if (!animShots_.count(anim) && ++animFrames_ >= kAnimShotFrames) {
            animShots_.insert(anim);
            animFrames_ = 0;
            shot(partLabel_ + "-anim" + std::to_string(anim),
                 std::to_string(partStage_) + "-" + partLabel_ + " animation " + std::to_string(anim));
        }
    }
    s_.frames(1);
}

bool Play::onAds() {
    std::function<bool(const rt::DisplayObject&)> visit = [&](const rt::DisplayObject& o) -> bool {
        if (!o.visible) return false;
        if (const auto* video = dynamic_cast<const tovemarsh::MaxStubVideoAdView*>(&o);
            video && o.onStage()) {
            for (const char* label :
                 {tovemarsh::MaxStubVideoAdView::WATCHED_LABEL, tovemarsh::MaxStubVideoAdView::CLOSE_LABEL})
                if (auto button = video->button(label); button && button->visible && tapObject(button.get()))
                    return true;
            return tapObject(video->closeSign().get());
        }
        if (const auto* card = dynamic_cast<const tovemarsh::BaseInterAdMC*>(&o); card && card->isShown())
            return tapObject(card->closeButton().get());
        if (const auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&o))
            for (const auto& child : c->children())
                if (visit(*child)) return true;
        return false;
    };
    if (!visit(s_.platform().player().stage())) return false;
    s_.frames(4);
    return true;
}

void Play::turn() {
    if (onAds()) return;
    const tovemarsh::SceneClass* scene = main().sceneController->getStartClass();
    if (!scene) {
        s_.frames(1);
        return;
    }
    if (GameScene* game = s_.game()) {
        onGame(*game);
    } else if (scene == main().scenes().title) {
        onTitle();
    } else if (scene == main().scenes().select) {
        onMap();
    } else {
        s_.frames(1);
    }
}

PlayResult Play::run() {
    if (options_.gallery) fs::create_directories(*options_.gallery);
    std::string last = signature();
    int still = 0;
    int lastFrame = s_.platform().player().framesRun();
    while (!done_) {
        turn();
        const int frame = s_.platform().player().framesRun();
        const std::string now = signature();
        if (now != last) {
            last = now;
            still = 0;
        } else {
            still += std::max(1, frame - lastFrame);
        }
        lastFrame = frame;
        if (still > options_.stuckFrames) {
            result_.stuck =
                "no progress in " + std::to_string(options_.stuckFrames) + " frames at " + where();
            break;
        }
        // Progress that goes round in a circle (a question whose answers
        // never clear it) is stuck too.
        if (frame - partStartFrame_ > kPartFrameLimit || rightTries_ > kMaxAnswers) {
            result_.stuck = "the part does not end (" + std::to_string(rightTries_) + " answers, " +
                            std::to_string(frame - partStartFrame_) + " frames) at " + where();
            break;
        }
    }
    if (partStage_) sheet(partStage_);
    return result_;
}

} // namespace

PlayResult playThrough(HeadlessGame& game, const PlayOptions& options, std::ostream& log) {
    Play play(game, options, log);
    return play.run();
}

} // namespace drive

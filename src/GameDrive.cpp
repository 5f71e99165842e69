#include "GameDrive.hpp"

#include <charconv>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "GameScene.hpp"
#include "MCScript/TalkWindow.hpp"
#include "Main.hpp"
#include "MasterData/ScenarioData.hpp"
#include "Pop/BasePop.hpp"
#include "Pop/FadePop.hpp"
#include "common/TextWrite.hpp"
#include "lib/Pro.hpp"
#include "system/DataIkouPop.hpp"
#include "system/SceneController.hpp"

namespace tovemarsh {

namespace {

// Guards against a table whose conversation never reaches its end.
constexpr int kMaxReadRows = 10000;
constexpr int kMaxTypingFrames = 100000;

GameScene* gameOf(Main& main) {
    if (!main.sceneController) return nullptr;
    return dynamic_cast<GameScene*>(main.sceneController->getStartScene());
}

std::string partName(int quest) {
    if (quest == Pro::QUEST_END) return "END";
    if (quest == Pro::QUEST_AFTER) return "AFTER";
    return std::to_string(quest);
}

std::optional<int> partNumber(const std::string& word) {
    if (word == "END") return Pro::QUEST_END;
    if (word == "AFTER") return Pro::QUEST_AFTER;
    if (word == "1" || word == "2" || word == "3") return word[0] - '0';
    return std::nullopt;
}

std::string gotoPart(Main& main, const std::vector<std::string>& args) {
    int stage = 0;
    const std::string& s = args[0];
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), stage);
    if (ec != std::errc() || end != s.data() + s.size() || stage < 1 || stage > Pro::STAGE_MAX)
        return "STAGE must be a number from 1 to " + std::to_string(Pro::STAGE_MAX);
    const auto part = partNumber(args[1]);
    if (!part) return "PART must be 1, 2, 3, END or AFTER";
    if (!main.pro || !main.sceneController || !main.scenes().game) return "the game is not running";
    main.pro->SetStageNum(stage);
    main.pro->SetQuestNum(*part);
    main.sceneController->toScene(main.scenes().game);
    return {};
}

// Taps on through the conversation shown now: each row is typed out at once
// and printed as "speaker: line". It stops where taps no longer lead on: at
// puzzle mode, a wait, an animation or the fade of the part's end.
std::string read(Main& main, std::ostream& out) {
    GameScene* game = gameOf(main);
    if (!game) return "no game scene is running";
    TalkWindow& talk = *game->talkWindow();
    int printed = -1;
    for (int rows = 0; rows < kMaxReadRows; ++rows) {
        if (game->currentTag != GameScene::NONE || game->questFlag || !talk.visible || game->leaving()) break;
        talk.FastTextMove();
        for (int i = 0; i < kMaxTypingFrames && talk.writer().isStart(); ++i)
            talk.writer().writeLoop();
        talk.play_loop();
        if (talk.textsShown() != printed) {
            printed = talk.textsShown();
            const std::string name = talk.nameFrame()->visible ? talk.nameText()->text() : "";
            out << name << ": " << talk.talkText()->text() << "\n";
        }
        game->CheckNextTag();
        ++game->speechNum;
    }
    if (game->questFlag)
        out << "(puzzle)\n";
    else if (game->currentTag == GameScene::WAITING)
        out << "(wait)\n";
    else if (game->currentTag == GameScene::NONE && !talk.visible)
        out << "(animation)\n";
    else
        out << "(end)\n";
    return {};
}

// The instance names of the pop-ups shown under `node`, in drawing order:
// the cards, the menu, the notices and the save transfer alike. The black
// fade is no pop-up, and nothing under a hidden parent is seen.
void visiblePopups(const rt::DisplayObject& node, std::vector<std::string>& names) {
    if (!node.visible) return;
    const bool pop = dynamic_cast<const BasePop*>(&node) && !dynamic_cast<const FadePop*>(&node);
    if (pop || dynamic_cast<const DataIkouPop*>(&node)) names.push_back(node.name);
    if (const auto* box = dynamic_cast<const rt::DisplayObjectContainer*>(&node))
        for (const auto& child : box->children())
            visiblePopups(*child, names);
}

} // namespace

std::string GameDrive::stateJson(Main& main) {
    nlohmann::ordered_json json;
    const SceneClass* scene = main.sceneController ? main.sceneController->getStartClass() : nullptr;
    json["scene"] = scene ? nlohmann::ordered_json(scene->name()) : nullptr;
    GameScene* game = gameOf(main);
    const int stage = game ? game->stageNum : main.pro ? main.pro->GetStageNum() : 0;
    const int quest = game ? game->questNum : main.pro ? main.pro->GetQuestNum() : 0;
    const bool after = game && game->afterFlag;
    const bool end = game && game->stageEndFlag;
    json["stage"] = stage;
    json["part"] = after ? "AFTER" : end ? "END" : partName(quest);
    json["puzzle"] = game && game->questFlag;
    std::string question;
    if (game && game->questText && !after && !end) question = game->questText->text();
    json["question"] = question;
    std::vector<std::string> names;
    visiblePopups(main, names);
    json["popups"] = names;
    // A text cut inside a character must not spoil the whole line.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::vector<DriveCommand> GameDrive::commands(Main& main) {
    return {
        {"goto", "goto STAGE PART", 2, 2,
         [&main](const std::vector<std::string>& args, std::ostream&) { return gotoPart(main, args); }},
        {"read", "read", 0, 0,
         [&main](const std::vector<std::string>&, std::ostream& out) { return read(main, out); }},
    };
}

} // namespace tovemarsh

// The preview application: stage 1's room during its first conversation,
// the game's first playable picture. The protagonist breathes and blinks on
// its own timeline, the leak drips, and the talk window types each line while
// the protagonist talks; a tap completes the line, or goes on to the next,
// and after the last line the conversation starts again.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app.hpp"
#include "runtime/text.hpp"

namespace tovemarsh {
namespace {

// Both views point at string literals, which live for the whole run, so a Line owns nothing and
// may be copied freely.
struct Line {
    std::string_view speaker;
    std::string_view text; // "\n" breaks the line
};

constexpr std::array kLines{
    Line{"主人公", "……ん。あかるい。\nああ、ぼくの頭か。"},
    Line{"主人公", "だれも いないのに、レバーが上がってる。\n……ぼくを起こしたのは、だれ？"},
    Line{"主人公", "それは動いていない。\nぼくより よく眠ってる。"},
    Line{"主人公", "一滴ずつ、何年もかけて重くなった。\nひもの結び目は、ちょうちょ結びだった。"},
};

// step() counts this many EnterFrame events before each new character, so a line of 10 characters
// needs 20 frames to type out.
constexpr int kFramesPerCharacter = 2; // twelve characters a second at 24 frames a second
constexpr std::string_view kStageTitle = "STAGE 01 OPENING";
constexpr std::uint32_t kSurroundColor = 0x14132b; // beside the design area on wide screens

// The UTF-8 sequences of a text, one per character.
std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The first byte of a sequence gives its length: 0x41 is below 0x80 and takes one byte,
        // while 0xE3, which opens the kana, takes three. A line break is a character of its own
        // and costs a typing step too. The text must be valid UTF-8 that starts at a character
        // boundary.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        out.emplace_back(text.substr(i, length));
        i += length;
    }
    return out;
}

// The constructor builds the picture and subscribes to the stage; after that step() and onTap()
// drive everything through line_, typing_, typed_ and wait_. Each clip and field pointer may be
// null when the library lacks that symbol or child, so every use tests it first and the typing
// runs on regardless.
class PreviewApplication : public Application {
public:
    PreviewApplication(rt::Player& player, rt::Library& library)
        : player_(player)
        , library_(library) {
        auto& stage = player_.stage();
        stage.color = kSurroundColor;
        root_ = std::make_shared<rt::Sprite>();
        stage.addChild(root_);

        // The order of these calls is the stacking order: each clip is added over the ones before
        // it, which puts the talk window in front.
        room_ = place("opening_room");
        place("PaperOverlay");
        if (auto panel = place("StageWindow")) {
            panel->name = "_stageWindow";
            if (auto title = panel->child<rt::TextField>("_stageText"))
                title->setText(std::string(kStageTitle));
        }
        if (auto button = place("LogButton")) button->name = "_logButton";
        if (auto button = place("MenuButton")) button->name = "_menuButton";
        talkWindow_ = place("TalkWindow");

        if (room_) robo_ = room_->child<rt::MovieClip>("robo_1");
        if (talkWindow_) {
            talkWindow_->name = "_talkWindow";
            if (auto frame = talkWindow_->child<rt::MovieClip>("_talkFrame")) {
                talkText_ = frame->child<rt::TextField>("_talkText");
                touchUI_ = frame->getChildByName("_touchUI");
            }
            if (auto plate = talkWindow_->child<rt::MovieClip>("_nameFrame")) {
                nameFrame_ = plate;
                nameText_ = plate->child<rt::TextField>("_nameText");
            }
        }

        // Both handlers capture this, so their subscriptions are kept as members of the same
        // object.
        enterFrame_ = stage.on(rt::EventType::EnterFrame, [this](rt::Event&) { step(); });
        tap_ = stage.on(rt::EventType::MouseDown, [this](rt::Event&) { onTap(); });
        // This comes last because it writes to the talk window's parts and to robo_, which must
        // have been looked up by then.
        showLine(0);
    }

    // The stage belongs to the player and holds its own reference to root_, so the picture would
    // stay on it if it were not taken off here.
    ~PreviewApplication() override {
        if (root_ && root_->parent()) root_->parent()->removeChild(root_);
    }

private:
    // Returns null, and adds nothing, when the library has no clip for the symbol.
    std::shared_ptr<rt::MovieClip> place(const std::string& symbol) {
        auto clip = library_.createClip(symbol);
        if (clip) root_->addChild(clip);
        return clip;
    }

    void showLine(std::size_t index) {
        line_ = index % kLines.size();
        const Line& line = kLines[line_];
        typing_ = characters(line.text);
        typed_ = 0;
        wait_ = 0;
        if (nameText_) nameText_->setText(std::string(line.speaker));
        if (nameFrame_) nameFrame_->visible = !line.speaker.empty();
        if (talkText_) talkText_->setText("");
        if (touchUI_) touchUI_->visible = false;
        if (robo_) robo_->gotoAndPlay("animStart");
    }

    // typed_ never passes typing_.size(), and an empty line counts as complete from the start.
    bool complete() const { return typed_ >= typing_.size(); }

    void showTyped() {
        std::string shown;
        for (std::size_t i = 0; i < typed_; ++i)
            shown += typing_[i];
        if (talkText_) talkText_->setText(shown);
    }

    // Reached both from a tap in mid-line and from step() after the last character, so either way
    // the line ends with the full text, touchUI_ visible and robo_ at "animEnd".
    void finishLine() {
        typed_ = typing_.size();
        showTyped();
        if (touchUI_) touchUI_->visible = true;
        if (robo_) robo_->gotoAndPlay("animEnd");
    }

    void step() {
        if (complete()) return;
        // With two frames a character, the first call after showLine() raises wait_ to 1 and
        // returns; the second reaches 2, resets it and shows a character.
        if (++wait_ < kFramesPerCharacter) return;
        wait_ = 0;
        ++typed_;
        showTyped();
        if (complete()) finishLine();
    }

    // The first tap on an unfinished line only completes it; going on takes another tap.
    void onTap() {
        if (!complete())
            finishLine();
        else
            showLine(line_ + 1);
    }

    // Held by reference, so the player and the library must outlive the application.
    rt::Player& player_;
    rt::Library& library_;
    std::shared_ptr<rt::Sprite> root_;
    std::shared_ptr<rt::MovieClip> room_, robo_, talkWindow_, nameFrame_;
    std::shared_ptr<rt::TextField> talkText_, nameText_;
    rt::DisplayObjectPtr touchUI_;
    rt::Subscription enterFrame_, tap_;
    std::size_t line_ = 0;
    std::vector<std::string> typing_;
    // How many entries of typing_ are on show; it counts characters, not bytes.
    std::size_t typed_ = 0;
    int wait_ = 0;
};

} // namespace

std::unique_ptr<Application> createApplication(rt::Player& player, rt::Library& library) {
    return std::make_unique<PreviewApplication>(player, library);
}

} // namespace tovemarsh

// The talk window of the game scene: the speaker's name on its plate and the
// speech typed out by the typewriter, with a looping typing sound and a next
// marker once the text is complete. A tap on it only sets a bit; the game
// scene reads the bit in its frame step and advances the conversation.
#pragma once

#include <memory>
#include <string>

#include "runtime/library.hpp"
#include "runtime/movieclip.hpp"
#include "runtime/text.hpp"

namespace tovemarsh {

class TextWrite;

class TalkWindow : public rt::MovieClip {
public:
    static constexpr const char* SYMBOL = "TalkWindow";
    // Longest name shown at the full name size; longer ones get the small
    // one. (Not called NAME_MAX, which the C library takes as a macro.)
    static constexpr int NAME_MAX_CHARS = 6;
    static constexpr int sizeDefault = 27;
    static constexpr int sizeNameDef = 33;
    static constexpr int sizeNameSmall = 29;
    static constexpr int sizeNameFloor = 20;
    // The small and big speech sizes differ from the default by this much.
    static constexpr int SIZE_STEP = 5;
    // The typewriter's wait after the last character, in seconds.
    static constexpr double END_WAIT_SECONDS = 0.2;
    static constexpr const char* SE_TYPING = "SE_MES";
    static constexpr int BIT_TAP = 1;

    // Builds the window from its clip symbol; parts that the symbol lacks
    // (or a missing symbol) are made plain, at the places the art has them.
    TalkWindow(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);
    ~TalkWindow() override;

    void SetTexts(const std::string& speaker, const std::string& talk);
    void play_loop();
    void FastTextMove();
    void SetSizeDefault();
    void SetSizeSmall();
    void SetSizeBig();
    void ClearText();

    int onButtonFlag = 0;
    bool nextFlag = false;
    bool stopFlag = false;

    // The speech size that the next text is typed at.
    int speechSize() const { return speechSize_; }
    const std::shared_ptr<rt::MovieClip>& talkFrame() const { return talkFrame_; }
    const std::shared_ptr<rt::TextField>& talkText() const { return talkText_; }
    const std::shared_ptr<rt::TextField>& nameText() const { return nameText_; }
    const std::shared_ptr<rt::MovieClip>& nameFrame() const { return nameFrame_; }
    const rt::DisplayObjectPtr& touchUI() const { return touchUI_; }
    const rt::DisplayObjectPtr& hitBox() const { return hitBox_; }
    TextWrite& writer() { return *textWrite_; }
    // How many texts the window has been given.
    int textsShown() const { return textsShown_; }

private:
    void findOrMakeParts();
    void setSpeechSize(int size);

    std::shared_ptr<rt::MovieClip> talkFrame_;
    std::shared_ptr<rt::TextField> talkText_;
    rt::DisplayObjectPtr touchUI_;
    rt::DisplayObjectPtr hitBox_;
    std::shared_ptr<rt::MovieClip> nameFrame_;
    std::shared_ptr<rt::TextField> nameText_;
    rt::TextFormat nameFormat_;
    std::unique_ptr<TextWrite> textWrite_;
    int speechSize_ = sizeDefault;
    int textsShown_ = 0;
};

} // namespace tovemarsh

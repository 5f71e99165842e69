// The typewriter: types queued text into one multi-line markup text field,
// one character at a time, on frames that its owner drives (the dialogue
// window steps it once a frame).
//
// It keeps the field's own markup (face, colour, paragraph settings) around
// everything it shows and changes only the font size; it breaks lines itself
// where the next character would overflow the field, measured in a hidden
// twin of the field; once the field's height is full it scrolls by dropping
// the top line. Registered words can be coloured, chosen characters can hold
// extra frames, and a short end wait follows the last character before the
// text counts as done.
//
// A "character" here is what a reader sees as one: a code point with any
// combining marks, variation selectors or joined parts that follow it, so a
// frame never shows half of one. "<", ">" and "&" in the text are shown as
// they are, never read as markup.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class TextField;
}

namespace tovemarsh {

class TextWrite {
public:
    // What writeLoop answers.
    static constexpr int PROCESS_NOT_STARTED = 0;       // idle or paused
    static constexpr int PROCESS_OUTPUTTING = 1;        // typing, waiting frames included
    static constexpr int PROCESS_WAIT_AFTER_OUTPUT = 2; // end wait
    static constexpr int PROCESS_OUTPUT_END = 3;        // last frame of the end wait

    // Stored for a wait of 0 or less: no extra wait.
    static constexpr int NO_EXTRA_WAIT = 999999;
    // The queue's line marker (U+0398); in added text it breaks the line too.
    static constexpr std::string_view LINE_MARK = "\xCE\x98";

    // Builds the writer over the field and probes its markup and how many
    // lines fit; the field's content stays. The field needs a fixed height
    // and markup that carries a SIZE attribute.
    explicit TextWrite(std::shared_ptr<rt::TextField> field);
    ~TextWrite();
    TextWrite(const TextWrite&) = delete;
    TextWrite& operator=(const TextWrite&) = delete;

    // True from writeStart until the end wait is over.
    bool isStart() const { return startFlg_ != 0; }
    bool isPause() const { return pauseFlg_ != 0; }

    // Empties both fields, the queue and the shown lines and returns to
    // idle. Registered words, waits, speed, pause and font size stay.
    void clearText();

    // Every digit-valued SIZE attribute of the field's opening markup takes
    // this size; the lines already shown follow with the next character.
    void setFontSize(int size);
    void setDefaultFontSize();

    void clearColor();
    // Colours a word in text added from now on; colour is a COLOR attribute
    // value, size 0 keeps the field's size. A word already registered keeps
    // its first colour and size until clearColor.
    void setColor(const std::string& word, const std::string& colour, int size = 0);

    // Queues text; with kaigyo it starts on a new line when the queue already
    // holds text. CR LF, CR, LF and the line marker break lines.
    void addText(const std::string& text, bool kaigyo = true);

    void writeStart();
    void writePause();
    void writeResume();
    // Frames per character, at least 1.
    void setWriteSpeed(int frames);
    // Frames from a line break to the next character; 0 or less: the next frame.
    void setMachiKai(int frames);
    // After this character the next one waits frames more than usual.
    void setMachi(const std::string& character, int frames);
    // This character is never shown; it only holds the next one for frames more.
    void setMachiNoDisp(const std::string& character, int frames);
    // The end wait, in seconds at the application's frame rate.
    void setOwariMachi(double seconds);

    // Places the rest of the text at once and goes into the end wait;
    // nothing happens when idle, paused or already in the end wait.
    void textAllWrite();
    // One frame of typing; one of the PROCESS_ values.
    int writeLoop();
    // Stops at once; the field keeps what it shows.
    void mati_kesi();
    // Empties both fields and lets go of the field; the writer is done.
    void _remove();

    // 1 during the end wait, else 0.
    int getEndDelay() const { return delayFlg_; }
    // The character that the next writeLoop will type, or "" when there is
    // none due (idle, end wait, a line break next, or still waiting).
    std::string getLastChar() const;

    // Read-outs of the probe, for the owner's layout.
    int lineMax() const { return lineMax_; }
    int defFontSize() const { return defFontSize_; }
    const std::string& tagStart() const { return tagStart_; }
    const std::string& tagEnd() const { return tagEnd_; }

private:
    struct Entry {
        std::string ch;     // one character, UTF-8
        std::string colour; // "" for none
        int size = 0;       // 0: the field's size
    };
    struct Word {
        std::vector<std::string> chars;
        std::string colour;
        int size = 0;
    };

    void probe();
    void markWords(std::size_t from);
    std::string shownForm(const Entry& e) const;
    bool overflows(const std::string& line) const;
    void addLine();
    void refresh();
    int waitAfter(int stored) const;
    bool isMark(std::size_t index) const;

    std::shared_ptr<rt::TextField> field_;
    std::shared_ptr<rt::TextField> duumyTextField_;
    std::string tagStart_;
    std::string tagEnd_;
    int defFontSize_ = 24;
    int now_size_ = 0;
    int lineMax_ = 1;

    std::vector<Entry> retArray_;
    std::size_t mojiCnt_ = 0;
    std::vector<std::string> lineArray_;
    int kaiCnt_ = 0;

    int machiCnt_ = 0;
    int machiMax_ = 10;
    int defMachi_ = 1;
    int kaiMachiCnt_ = 0;
    std::map<std::string, int> machiArray_;
    std::map<std::string, int> machiDummyArray_;
    std::vector<Word> words_;

    int delayMax_ = 5;
    int delayCnt_ = 0;

    int startFlg_ = 0;
    int delayFlg_ = 0;
    int pauseFlg_ = 0;
    int allWriteFlg_ = 0;
    std::string allWriteStr_;
    bool allWriteShown_ = false; // the display changed during textAllWrite
};

} // namespace tovemarsh

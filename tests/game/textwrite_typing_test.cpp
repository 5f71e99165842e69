// The typewriter on the frame clock: what each frame answers for a text at
// the various waits, the end wait, pause, placing the rest at once, stopping
// and clearing.
#include "textwrite_fixture.hpp"

namespace tovemarsh::testing {
namespace {

// A row pairs a text and one setting with the expected answer of each frame: 1 while the queue is
// being typed, 2 in the end wait, 3 on the frame that ends the wait, and 0 once nothing runs.
struct ClockCase {
    const char* name;
    std::string text;
    // Called after clearText and before addText, so the setting is in place when the text is
    // queued. A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*setUp)(TextWrite&);
    std::string answers; // one digit per frame, from the first writeLoop
};

// For rows that test the defaults; it spares the loop a null check.
void none(TextWrite&) {}

// The first character comes on frame 1 and later ones after their wait. With a wait of 2 after "、"
// the characters of "あ、い" fall on frames 1, 2 and 5, hence five 1s. A wait of 3 after a line break
// puts the break on frame 2 and "い" on frame 5. With the end wait set to 0, one 2 still comes
// before the 3.
const ClockCase kClockCases[] = {
    // One frame per character, five frames of end wait at 24 frames a second.
    {"plain", "あいう", none, "1112222230"},
    {"a line break adds a frame", "あい\nう", none, "11112222230"},
    {"empty text", "", none, "2222230"},
    {"two frames a character", "あい", [](TextWrite& w) { w.setWriteSpeed(2); }, "1112222230"},
    {"speed below 1 is 1", "あい", [](TextWrite& w) { w.setWriteSpeed(-3); }, "112222230"},
    {"extra wait after a character", "あ、い", [](TextWrite& w) { w.setMachi("、", 2); }, "111112222230"},
    {"a wait of 0 is none", "あ、い", [](TextWrite& w) { w.setMachi("、", 0); }, "1112222230"},
    {"a wait character is not a frame", "あ＠い", [](TextWrite& w) { w.setMachiNoDisp("＠", 0); },
     "112222230"},
    {"a wait character holds the next", "あ＠い", [](TextWrite& w) { w.setMachiNoDisp("＠", 2); },
     "11112222230"},
    {"wait after a line break", "あ\nい", [](TextWrite& w) { w.setMachiKai(3); }, "111112222230"},
    {"no wait after a line break", "あ\nい", [](TextWrite& w) { w.setMachiKai(-4); }, "1112222230"},
    {"no end wait", "あ", [](TextWrite& w) { w.setOwariMachi(0); }, "1230"},
    {"half a second of end wait", "あ", [](TextWrite& w) { w.setOwariMachi(0.5); },
     "1" + std::string(12, '2') + "30"},
};

TEST_F(TypewriterTest, AnswersFrameByFrame) {
    for (const ClockCase& c : kClockCases) {
        auto field = makeField();
        TextWrite writer(field);
        writer.clearText();
        c.setUp(writer);
        writer.addText(c.text);
        EXPECT_EQ(run(writer, 1), "0") << c.name << ": not started yet";
        writer.writeStart();
        // The expected string ends in 0, so the run goes one frame past the 3 and shows that the
        // writer has gone idle.
        EXPECT_EQ(run(writer, static_cast<int>(c.answers.size())), c.answers) << c.name;
        EXPECT_FALSE(writer.isStart()) << c.name;
    }
}

TEST_F(TypewriterTest, StartedUntilTheEndWaitIsOver) {
    auto field = makeField();
    TextWrite writer(field);
    writer.addText("あい");
    writer.writeStart();
    std::vector<bool> started;
    std::vector<int> endDelay;
    for (int i = 0; i < 9; ++i) {
        writer.writeLoop();
        started.push_back(writer.isStart());
        endDelay.push_back(writer.getEndDelay());
    }
    // Frames 1 and 2 type, frames 3 to 7 wait, and on frame 8, which answers 3, the writer already
    // counts as stopped. getEndDelay stays 1 through the whole wait, so it is a flag and not a
    // countdown.
    EXPECT_EQ(started, (std::vector<bool>{true, true, true, true, true, true, true, false, false}));
    EXPECT_EQ(endDelay, (std::vector<int>{0, 0, 1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(shown(*field), (std::vector<std::string>{"あい"}));
}

TEST_F(TypewriterTest, EachFrameShowsOneMoreCharacter) {
    auto field = makeField();
    TextWrite writer(field);
    writer.addText("あい");
    writer.writeStart();
    // writeStart places nothing itself; the first character needs a frame.
    EXPECT_EQ(field->text(), "");
    writer.writeLoop();
    EXPECT_EQ(field->text(), "あ");
    writer.writeLoop();
    EXPECT_EQ(field->text(), "あい");
}

TEST_F(TypewriterTest, StartingAgainWhileStartedIsIgnored) {
    auto field = makeField();
    TextWrite writer(field);
    writer.setWriteSpeed(3);
    writer.addText("あい");
    writer.writeStart();
    // At three frames a character "あ" comes on frame 1 and "い" on frame 4. The ignored start
    // leaves that count alone, so frame 3 still shows only "あ".
    EXPECT_EQ(run(writer, 2), "11");
    writer.writeStart(); // would make "い" due at once
    EXPECT_EQ(run(writer, 1), "1");
    EXPECT_EQ(field->text(), "あ");
    EXPECT_EQ(run(writer, 1), "1");
    EXPECT_EQ(field->text(), "あい");
}

TEST_F(TypewriterTest, PauseHoldsEverything) {
    auto field = makeField();
    TextWrite writer(field);
    writer.addText("あいう");
    writer.writeStart();
    run(writer, 1);
    writer.writePause();
    // Pauses are not counted: the single writeResume below undoes both.
    writer.writePause();
    EXPECT_TRUE(writer.isPause());
    EXPECT_EQ(run(writer, 4), "0000");
    // Placing the rest is refused during a pause, and the writer stays started.
    writer.textAllWrite();
    EXPECT_EQ(field->text(), "あ");
    EXPECT_TRUE(writer.isStart());
    writer.writeResume();
    EXPECT_FALSE(writer.isPause());
    // These frames type "い" and "う" and use up the first frame of the end wait.
    EXPECT_EQ(run(writer, 3), "112");
    EXPECT_EQ(field->text(), "あいう");

    // Paused in the end wait: the wait does not run down.
    writer.writePause();
    EXPECT_EQ(run(writer, 10), std::string(10, '0'));
    writer.writeResume();
    // One of the five end wait frames passed before the pause, so four 2s are left.
    EXPECT_EQ(run(writer, 6), "222230");
}

TEST_F(TypewriterTest, PlacingTheRestAtOnceLeavesTheEndWait) {
    auto field = makeField();
    TextWrite writer(field);
    writer.setWriteSpeed(4);
    writer.setMachi("、", 9);
    writer.setMachiKai(7);
    writer.addText("あ、い\nうえ");
    writer.writeStart();
    run(writer, 2);
    writer.textAllWrite();
    EXPECT_EQ(shown(*field), (std::vector<std::string>{"あ、い", "うえ"}));
    EXPECT_TRUE(writer.isStart());
    // The end wait begins within the call, without another frame, and the character waits still
    // pending are dropped.
    EXPECT_EQ(writer.getEndDelay(), 1);
    EXPECT_EQ(run(writer, 2), "22");

    // In the end wait it changes nothing: neither the field nor the count.
    const std::string markup = field->htmlText();
    writer.textAllWrite();
    EXPECT_EQ(field->htmlText(), markup);
    // With the two above this makes four 2s, one fewer than after typing to the end, because
    // textAllWrite has already entered the wait.
    EXPECT_EQ(run(writer, 4), "2230");
    EXPECT_FALSE(writer.isStart());

    // Idle: nothing either.
    writer.textAllWrite();
    EXPECT_EQ(field->htmlText(), markup);
    EXPECT_EQ(run(writer, 1), "0");
}

TEST_F(TypewriterTest, PlacingAtOnceShowsWhatTypingWouldHaveShown) {
    const std::string text = "あいうえおかきくけこさ\n\nしすせ\r\nそ<た>&ち";
    auto typedField = makeField();
    TextWrite typed(typedField);
    typed.addText(text);
    typed.writeStart();
    runToEnd(typed);

    auto atOnceField = makeField();
    TextWrite atOnce(atOnceField);
    atOnce.addText(text);
    atOnce.writeStart();
    atOnce.textAllWrite();
    // Markup is compared rather than plain text, so a difference in formatting or in the escaping
    // of the angle brackets and the ampersand would show.
    EXPECT_EQ(atOnceField->htmlText(), typedField->htmlText());
    // The breaks cut the text into four pieces, counting the empty one, yet the field has to end
    // with at most three lines.
    EXPECT_LE(atOnceField->numLines(), 3);
}

TEST_F(TypewriterTest, PlacingAtOnceWithNothingToShowLeavesTheField) {
    auto field = makeField();
    field->setText("まえ");
    TextWrite writer(field);
    writer.addText("");
    writer.writeStart();
    writer.textAllWrite();
    // An empty queue must not overwrite what the field held before, though the end wait still
    // begins.
    EXPECT_EQ(field->text(), "まえ");
    EXPECT_EQ(writer.getEndDelay(), 1);
}

TEST_F(TypewriterTest, StoppingAndClearing) {
    auto field = makeField();
    TextWrite writer(field);
    writer.addText("あいう");
    writer.writeStart();
    run(writer, 2);
    // mati_kesi ends the run at once, without an end wait, and leaves the typed part in the field.
    writer.mati_kesi();
    EXPECT_FALSE(writer.isStart());
    EXPECT_EQ(run(writer, 3), "000");
    EXPECT_EQ(field->text(), "あい");

    writer.clearText();
    EXPECT_EQ(field->text(), "");
    // A cleared queue: the next text starts on the first line.
    writer.addText("え");
    writer.writeStart();
    // A single 1 means a single typed character: the "う" left over from the stopped text is gone.
    EXPECT_EQ(runToEnd(writer), "1222223");
    EXPECT_EQ(shown(*field), (std::vector<std::string>{"え"}));
}

TEST_F(TypewriterTest, ClearingKeepsTheWaitsAndThePause) {
    auto field = makeField();
    TextWrite writer(field);
    writer.setWriteSpeed(2);
    writer.writePause();
    writer.clearText();
    EXPECT_TRUE(writer.isPause());
    writer.writeResume();
    writer.addText("あい");
    writer.writeStart();
    // The speed of 2 survived clearText: "い" comes on frame 3, where one frame a character would
    // bring it on frame 2.
    EXPECT_EQ(run(writer, 3), "111");
    EXPECT_EQ(field->text(), "あい");
}

TEST_F(TypewriterTest, MoreTextWithoutClearingGetsAFullEndWait) {
    auto field = makeField();
    TextWrite writer(field);
    writer.addText("あ");
    writer.writeStart();
    EXPECT_EQ(runToEnd(writer), "1222223");
    writer.addText("い");
    writer.writeStart();
    // The second text goes on a line of its own. That break takes the first frame and "い" the
    // second, then five 2s follow as before.
    EXPECT_EQ(runToEnd(writer), "11222223");
    EXPECT_EQ(shown(*field), (std::vector<std::string>{"あ", "い"}));
}

TEST_F(TypewriterTest, TheCharacterDueNext) {
    auto field = makeField();
    TextWrite writer(field);
    writer.addText("あ\nい");
    EXPECT_EQ(writer.getLastChar(), "") << "not started";
    writer.writeStart();
    EXPECT_EQ(writer.getLastChar(), "あ");
    writer.writeLoop();
    EXPECT_EQ(writer.getLastChar(), "") << "a line break is next";
    writer.writeLoop();
    EXPECT_EQ(writer.getLastChar(), "い");
    // The first of these two frames types "い", the second is already in the end wait.
    writer.writeLoop();
    writer.writeLoop();
    EXPECT_EQ(writer.getLastChar(), "") << "end wait";

    // Slower: only in the last two frames of its wait.
    writer.clearText();
    writer.setWriteSpeed(3);
    writer.addText("あい");
    writer.writeStart();
    // "い" is typed on frame 4 and is answered only after frame 3, the last frame before it.
    for (const char* expected : {"", "", "い"}) {
        writer.writeLoop();
        EXPECT_EQ(writer.getLastChar(), expected);
    }
}

TEST_F(TypewriterTest, RemovedWriterDoesNothing) {
    auto field = makeField();
    TextWrite writer(field);
    writer.addText("あい");
    writer.writeStart();
    run(writer, 1);
    writer._remove();
    // _remove empties the field itself; the calls after it must change nothing.
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(run(writer, 3), "000");
    writer.textAllWrite();
    writer.clearText();
    EXPECT_EQ(field->text(), "");
}

} // namespace
} // namespace tovemarsh::testing

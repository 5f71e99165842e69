// What the game cards share: the picture holder that shows a library
// picture centred in the card's window, and the card texts read from the
// scenario table by tag, where a row the table lacks gives an empty text and
// a log line instead of stopping the card.
#pragma once

#include <memory>
#include <string>

#include "runtime/display.hpp"
#include "runtime/library.hpp"
#include "runtime/movieclip.hpp"
#include "runtime/text.hpp"

namespace tovemarsh {

class ButtonBase;
class Main;

class CardPicture {
public:
    // The window of the cards' picture frame, in units: a larger picture is
    // scaled down to fit it, a smaller one shows at its own size.
    static constexpr double WINDOW_WIDTH = 400;
    static constexpr double WINDOW_HEIGHT = 280;

    CardPicture() = default;
    explicit CardPicture(std::shared_ptr<rt::DisplayObjectContainer> holder);

    // Puts the holder back at its start and empties it, then adds the
    // picture centred on the holder's origin. False (and the holder left
    // empty) when the library has no picture of that name.
    bool Show(Main* main, const std::string& name);

    const std::shared_ptr<rt::DisplayObjectContainer>& holder() const { return holder_; }

private:
    std::shared_ptr<rt::DisplayObjectContainer> holder_;
    double startX_ = 0;
    double startY_ = 0;
};

// A text field of a card's frame by instance name. When the art lacks it, the
// lack is logged and a hidden field takes its place: the card fills it as
// ever, and nothing shows there.
std::shared_ptr<rt::TextField> cardField(rt::DisplayObjectContainer& frame, const std::string& name,
                                         const rt::Rect& box, double size, std::uint32_t colour);

// A text field's inner margin on each side, in units, which its text never
// covers.
inline constexpr double CARD_FIELD_GUTTER = 2;
// The smallest size a card sets a text at to make it fit its box: smaller
// words are hard to read on the smallest phones.
inline constexpr double CARD_TEXT_MIN_SIZE = 20;

// Whether a field's laid-out text lies within its box: no line below its
// foot, none past its sides.
bool cardTextFits(const rt::TextField& field);

// Sets the size of a field's present text to `size` and then, while it runs
// past the box, a unit smaller each time, down to CARD_TEXT_MIN_SIZE; a text
// that fits is left as it is. Texts of a longer stage still show whole.
void fitCardText(rt::TextField& field, double size);

// Sets a card's text in the field's own format, made smaller where it would
// not fit.
void setCardText(rt::TextField& field, const std::string& text);

// A child clip of a card's frame by instance name; when the art lacks it, the
// lack is logged and a hidden empty clip takes its place.
std::shared_ptr<rt::MovieClip> cardClip(rt::DisplayObjectContainer& frame, const std::string& name);

// The cells of the scenario row tagged `tag` in a stage: "" for "+" and, with
// a log line naming the card, for a row the table lacks.
struct CardRow {
    std::string speaker;
    std::string speech;
};
CardRow cardRow(Main* main, int stageNum, const std::string& tag, const char* card);

// The stage's title, "" (and logged) for a stage the table lacks.
std::string cardTitle(Main* main, int stageNum, const char* card);

// "STAGE " + the stage number without a leading zero + " " + the title.
std::string cardStageLine(Main* main, int stageNum, const char* card);

// Steps a card's button and says whether it was clicked since the last
// step; its bits are zeroed, so that a click counts once.
bool cardClicked(ButtonBase* button);

} // namespace tovemarsh

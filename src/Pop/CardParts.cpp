/*
 * Supplies the parts that cards share: a centred picture, text fields whose words shrink to fit,
 * clips, scenario lookups and click polling. A missing field or clip is replaced by a hidden one
 * and missing table text by an empty string, each with a log entry, so a card can go on without
 * checking. Cards fetch fields and clips when they are built and fill them at each opening.
 */
#include "Pop/CardParts.hpp"

#include <algorithm>
#include <stdexcept>

#include "Main.hpp"
#include "MasterData/ScenarioData.hpp"
#include "button/ButtonBase.hpp"
#include "lib/BitmapDataMaster.hpp"
#include "quillkit/core/Log.hpp"

namespace tovemarsh {

namespace {

constexpr const char* kEmptyCell = "+";

// Only a cell that is exactly "+" becomes empty; a plus sign within longer text stays.
std::string noPlus(std::string cell) {
    return cell == kEmptyCell ? std::string() : cell;
}

void logMissingChild(const rt::DisplayObjectContainer& frame, const std::string& name) {
    quillkit::Log::logError("CardParts", (frame.name.empty() ? std::string("card") : frame.name) + " @ " +
                                             name + " がありません。何も表示しません。");
}

} // namespace

CardPicture::CardPicture(std::shared_ptr<rt::DisplayObjectContainer> holder)
    : holder_(std::move(holder)) {
    if (!holder_) return;
    // Kept so that Show can put the holder back where it stood, whatever has moved it since.
    startX_ = holder_->x;
    startY_ = holder_->y;
}

bool CardPicture::Show(Main* main, const std::string& name) {
    if (!holder_) return false;
    holder_->x = startX_;
    holder_->y = startY_;
    // Emptied before the lookup, so a picture that cannot be found leaves the holder blank instead
    // of showing the previous one.
    holder_->removeChildren();
    std::shared_ptr<rt::BitmapData> data;
    if (main && main->bitmapDataMaster) data = main->bitmapDataMaster->GetBmp(name);
    if (!data || data->width() <= 0 || data->height() <= 0) return false;
    auto picture = std::make_shared<rt::Bitmap>(data);
    // The 1.0 keeps small pictures from being enlarged. One twice as wide as the window and
    // exactly as high gets min(1, 0.5, 1) = 0.5.
    const double fit = std::min({1.0, WINDOW_WIDTH / data->width(), WINDOW_HEIGHT / data->height()});
    picture->scaleX = fit;
    picture->scaleY = fit;
    // Centres the picture on the holder's origin: a width of 400 at a fit of 0.5 gives x = -100,
    // so it spans -100 to 100.
    picture->x = -data->width() * fit / 2;
    picture->y = -data->height() * fit / 2;
    picture->name = name;
    holder_->addChild(picture);
    return true;
}

std::shared_ptr<rt::TextField> cardField(rt::DisplayObjectContainer& frame, const std::string& name,
                                         const rt::Rect& box, double size, std::uint32_t colour) {
    // A child of this name that is not a text field counts as missing too.
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(frame.getChildByName(name))) return field;
    // The card's art lacks the field: its words have nowhere to show. A
    // hidden field takes its place, so that the card still fills it.
    logMissingChild(frame, name);
    auto field = std::make_shared<rt::TextField>();
    field->name = name;
    field->x = box.x;
    field->y = box.y;
    field->setFieldSize(box.width, box.height);
    // setCardText takes its starting size from this default format.
    field->defaultTextFormat.size = size;
    field->defaultTextFormat.color = colour;
    field->multiline = true;
    field->wordWrap = true;
    field->mouseEnabled = false;
    field->visible = false;
    frame.addChild(field);
    return field;
}

bool cardTextFits(const rt::TextField& field) {
    // The gutter counts on both sides: if it were 2, text 100 high would need a field 104 high.
    return field.textHeight() + 2 * CARD_FIELD_GUTTER <= field.fieldHeight() &&
           field.textWidth() + 2 * CARD_FIELD_GUTTER <= field.fieldWidth();
}

void fitCardText(rt::TextField& field, double size) {
    rt::TextFormat format;
    format.size = size;
    field.setTextFormat(format);
    // Tests the next size before taking it, so shrinking does not pass the minimum; words still
    // too large there stay too large. The format is applied on each pass because the fit is
    // measured on the field.
    while (!cardTextFits(field) && *format.size - 1 >= CARD_TEXT_MIN_SIZE) {
        *format.size -= 1;
        field.setTextFormat(format);
    }
}

void setCardText(rt::TextField& field, const std::string& text) {
    field.setText(text);
    // Starts from the field's default size, not its present one, so a short text after a long one
    // returns to full size.
    fitCardText(field, field.defaultTextFormat.size.value_or(CARD_TEXT_MIN_SIZE));
}

std::shared_ptr<rt::MovieClip> cardClip(rt::DisplayObjectContainer& frame, const std::string& name) {
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(frame.getChildByName(name))) return clip;
    // Hidden, like a missing field: nothing shows in its place.
    logMissingChild(frame, name);
    // This clip has no frame labels, so a caller should look a label up before jumping to it, as
    // AfterPop does.
    auto clip = std::make_shared<rt::MovieClip>();
    clip->name = name;
    clip->visible = false;
    frame.addChild(clip);
    return clip;
}

CardRow cardRow(Main* main, int stageNum, const std::string& tag, const char* card) {
    if (main && main->scenarioData) {
        ScenarioData& table = *main->scenarioData;
        // A missing tag gives -1, while a row that ends before its speech cell throws. Both lead
        // to the log entry and an empty result, so no half-filled row is returned.
        try {
            const int row = table.GetNumberFromTag(tag, stageNum);
            if (row >= 0)
                return {noPlus(table.GetChar(stageNum, row)), noPlus(table.GetSpeech(stageNum, row))};
        } catch (const std::out_of_range&) {
        }
    }
    quillkit::Log::logError(card, "ステージ " + std::to_string(stageNum) + " に行 " + tag +
                                      " がありません。空のまま表示します。");
    return {};
}

std::string cardTitle(Main* main, int stageNum, const char* card) {
    if (main && main->scenarioData) {
        // GetTitle throws when the header row has no cell for this stage, as with an empty table.
        try {
            return main->scenarioData->GetTitle(stageNum);
        } catch (const std::out_of_range&) {
        }
    }
    quillkit::Log::logError(card, "ステージ " + std::to_string(stageNum) + " の題がありません。");
    return {};
}

// Stage 3 titled "Harbour" gives "STAGE 3 Harbour"; without a title the number still shows.
std::string cardStageLine(Main* main, int stageNum, const char* card) {
    return "STAGE " + std::to_string(stageNum) + " " + cardTitle(main, stageNum, card);
}

bool cardClicked(ButtonBase* button) {
    if (!button) return false;
    // The button takes its step here, so a card must poll it once a frame; the bits are then read
    // and cleared, which reports a click only once.
    button->play_loop();
    const bool click = (button->onButtonFlag & ButtonBase::BIT_CLICK) != 0;
    button->onButtonFlag = 0;
    return click;
}

} // namespace tovemarsh

/*
 * Draws the three placeholder ads from plain shapes and text. The rectangle is static; the banner
 * moves an inner sprite between layouts on a timer or a tap; the video turns a press on one of its
 * buttons into a single call of its close callback. Sizes are fixed in the constructors, and
 * positions are worked out from them. Event subscriptions capture `this` and are kept in members,
 * so each `dispose` that has them drops them.
 */
#include "max/stub/MaxStubViews.hpp"

#include <utility>

#include "quillkit/utility/Device.hpp"
#include "quillkit/utility/Random.hpp"
#include "runtime/player.hpp"
#include "runtime/text.hpp"

namespace tovemarsh {

namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr double kBackdropAlpha = 0.5;
constexpr std::uint32_t kAdTextColor = 0x888888;
constexpr std::uint32_t kBannerColor = 0xDDDDDD;
constexpr double kMrecTextSize = 16;
constexpr double kMrecTextGap = 2;
constexpr double kBannerTextSize = 20;
constexpr double kBannerTextGap = 1;

constexpr std::uint32_t kVideoBackground = 0xDDDDDD;
constexpr std::uint32_t kVideoText = 0x555555;
constexpr double kVideoBleed = 1; // the stage's size again on each side
constexpr double kVideoTextSize = 20;
constexpr double kUnitLineAboveMiddle = 100;
constexpr double kTitleAboveUnit = 5;
constexpr double kCloseSignSize = 40;
constexpr double kCloseSquare = 50;
constexpr double kCloseInset = 20;
constexpr double kCorner = 14;
constexpr double kButtonWidth = 250;
constexpr double kButtonHeight = 50;
constexpr double kButtonOutline = 2;
constexpr double kButtonLabelSize = 26;
// The buttons are placed by their top edges, measured down from the middle of the stage.
constexpr double kButtonsBelowMiddle = 50;
constexpr double kButtonsGap = 10;  // each side of the centre line
constexpr double kFailedBelow = 50; // below the close button's bottom

// A text sized to its content, in the dummies' font; it takes no pointer.
std::shared_ptr<rt::TextField> makeText(const std::string& text, double size, std::uint32_t color) {
    auto field = std::make_shared<rt::TextField>();
    rt::TextFormat format;
    format.font = maxStubFont();
    format.size = size;
    format.color = color;
    field->defaultTextFormat = format;
    field->autoSize = rt::TextField::AutoSize::Left;
    field->mouseEnabled = false;
    field->setText(text);
    return field;
}

// Call it after the text is set, since the field's width follows its content. A field 200 wide in
// 600 gets x 200; one wider than the space gets a negative x and sticks out equally on both sides.
void centreAcross(rt::TextField& field, double width) {
    field.x = (width - field.fieldWidth()) / 2;
}

std::string sizeText(int w, int h) {
    return " (" + std::to_string(w) + "x" + std::to_string(h) + ")";
}

} // namespace

// Picks the font name by whether the device's manufacturer text contains "Windows", with that
// exact capitalisation.
std::string maxStubFont() {
    const bool windows = quillkit::Device::manufacturerText().find("Windows") != std::string::npos;
    return windows ? "游ゴシック" : "游ゴシック体";
}

// ---- the rectangle ----

MaxStubAdView::MaxStubAdView(const std::string& title, const std::string& adUnitId, double width,
                             double height, double scale)
    : adWidth_(static_cast<int>(width * scale))
    , adHeight_(static_cast<int>(height * scale))
    , adScale_(scale) {
    // The name carries the size before scaling, while the title line shows it after: 300x250 at
    // scale 2 is named "Max_300x250" and reads "(600x500)".
    name = "Max_" + std::to_string(static_cast<int>(width)) + "x" + std::to_string(static_cast<int>(height));
    graphics.beginFill(kBlack, kBackdropAlpha);
    graphics.drawRect(0, 0, adWidth_, adHeight_);
    graphics.endFill();
    const double middle = adHeight_ / 2.0;
    auto titleLine = makeText(title + sizeText(adWidth_, adHeight_), kMrecTextSize, kAdTextColor);
    centreAcross(*titleLine, adWidth_);
    // The two lines sit around the middle with a gap of 2 each. At height 500, a title 20 high
    // starts at 228 and ends at 248, and the unit line starts at 252.
    titleLine->y = middle - kMrecTextGap - titleLine->fieldHeight();
    auto unitLine = makeText("AdUnitId: " + adUnitId, kMrecTextSize, kAdTextColor);
    centreAcross(*unitLine, adWidth_);
    unitLine->y = middle + kMrecTextGap;
    addChild(titleLine);
    addChild(unitLine);
}

// Clears only the view's own content; taking it off its parent is left to the owner, as
// `destroyMRec` does beforehand.
void MaxStubAdView::dispose() {
    graphics.clear();
    removeChildren();
}

// ---- the banner ----

MaxStubBannerAdView::MaxStubBannerAdView(rt::Player& player, const std::string& title,
                                         const std::string& adUnitId, double scale, double intervalSec)
    : player_(player)
    , adWidth_(static_cast<int>(BANNER_WIDTH * scale))
    , adHeight_(static_cast<int>(BANNER_HEIGHT * scale))
    , adScale_(scale)
    , intervalSec_(intervalSec) {
    name = "Max_320x50";
    // This backdrop keeps the full size whatever the layout; only the inner `banner_` is scaled
    // and moved, so a smaller layout lets the backdrop show around it.
    graphics.beginFill(kBlack, kBackdropAlpha);
    graphics.drawRect(0, 0, adWidth_, adHeight_);
    graphics.endFill();

    banner_ = std::make_shared<rt::Sprite>();
    banner_->graphics.beginFill(kBannerColor);
    banner_->graphics.drawRect(0, 0, adWidth_, adHeight_);
    banner_->graphics.endFill();
    const double middle = adHeight_ / 2.0;
    auto titleLine = makeText(title + sizeText(adWidth_, adHeight_), kBannerTextSize, kAdTextColor);
    centreAcross(*titleLine, adWidth_);
    titleLine->y = middle - kBannerTextGap - titleLine->fieldHeight();
    auto unitLine = makeText("AdUnitId: " + adUnitId, kBannerTextSize, kAdTextColor);
    centreAcross(*unitLine, adWidth_);
    unitLine->y = middle + kBannerTextGap;
    banner_->addChild(titleLine);
    banner_->addChild(unitLine);
    addChild(banner_);

    // Full size; 70 % centred at the top; 70 % centred at the bottom.
    layouts_ = {{1, 0, 0}, {0.7, 0.15 * adWidth_, 0}, {0.7, 0.15 * adWidth_, 0.3 * adHeight_}};
    // The list must be filled before this call, which indexes into it. At 640x100, a scale of 0.7
    // leaves 192 across, so x 96 centres the banner, and y 30 brings its 70 of height down to the
    // bottom edge.
    applyLayout(layout_);

    // The timer takes milliseconds, the interval is in seconds. It is not started here; that waits
    // for `startAutoRefresh`, which the stub calls when the banner is shown.
    timer_ = std::make_unique<rt::Timer>(player_, intervalSec_ * 1000);
    tick_ = timer_->on(rt::EventType::Timer, [this](rt::Event&) { onTick(); });
    tap_ = on(rt::EventType::MouseUp, [this](rt::Event&) { onTap(); });
}

MaxStubBannerAdView::~MaxStubBannerAdView() = default;

// `index` is not checked, so it must be below the number of layouts. It is remembered for the next
// tap to count on from.
void MaxStubBannerAdView::applyLayout(std::size_t index) {
    layout_ = index;
    const Layout& l = layouts_[index];
    banner_->scaleX = banner_->scaleY = l.scale;
    banner_->x = l.x;
    banner_->y = l.y;
}

// The current layout is not ruled out, so a tick may leave the banner as it is.
void MaxStubBannerAdView::onTick() {
    applyLayout(quillkit::Random::rangeUint(0, static_cast<std::uint32_t>(layouts_.size() - 1)));
}

// Unlike the random tick, a tap goes through the layouts in order: 0, 1, 2 and back to 0.
void MaxStubBannerAdView::onTap() {
    if (timer_) timer_->reset();
    applyLayout((layout_ + 1) % layouts_.size());
}

void MaxStubBannerAdView::startAutoRefresh() {
    if (timer_) timer_->start();
}

void MaxStubBannerAdView::stopAutoRefresh() {
    if (timer_) timer_->stop();
}

void MaxStubBannerAdView::setAutoRefreshInterval(double sec) {
    intervalSec_ = sec;
    if (timer_) timer_->delay = sec * 1000;
}

bool MaxStubBannerAdView::autoRefreshRunning() const {
    return timer_ && timer_->running();
}

// The subscriptions go before the timer that one of them listens to. Afterwards `timer_` is null,
// so starting, stopping or changing the interval has no effect on a timer, and
// `autoRefreshRunning` gives false.
void MaxStubBannerAdView::dispose() {
    if (timer_) timer_->stop();
    tick_.reset();
    tap_.reset();
    timer_.reset();
    graphics.clear();
    if (banner_) banner_->graphics.clear();
}

// ---- the full-screen video ----

MaxStubVideoAdView::MaxStubVideoAdView(double width, double height)
    : width_(width)
    , height_(height) {
    name = "Max_VIDEO_AD";
    // On a window of another shape the stage shows beyond the design area;
    // the background reaches past it, so that the video covers the whole
    // window as a full-screen ad does and takes every tap.
    graphics.beginFill(kVideoBackground);
    // For 1080x1920 the rectangle starts at -1080, -1920 and measures 3240x5760, three times the
    // stage each way.
    graphics.drawRect(-width_ * kVideoBleed, -height_ * kVideoBleed, width_ * (1 + 2 * kVideoBleed),
                      height_ * (1 + 2 * kVideoBleed));
    graphics.endFill();

    closeSign_ = std::make_shared<rt::Sprite>();
    // The square has the background's colour, so just the sign inside it is seen. On a width of
    // 1080 it sits at x 1010, 20 from the right edge.
    closeSign_->graphics.beginFill(kVideoBackground);
    closeSign_->graphics.drawRoundRect(0, 0, kCloseSquare, kCloseSquare, kCorner);
    closeSign_->graphics.endFill();
    closeSign_->x = width_ - kCloseInset - kCloseSquare;
    closeSign_->y = kCloseInset;
    auto sign = makeText(CLOSE_SIGN, kCloseSignSize, kVideoText);
    // The sign is centred in the square, then nudged one to the left and, on the next line, one
    // down.
    sign->x = kCloseSquare / 2 - 1 - sign->fieldWidth() / 2;
    sign->y = kCloseSquare / 2 + 1 - sign->fieldHeight() / 2;
    closeSign_->addChild(sign);
    addChild(closeSign_);
    // The corner sign reports neither reward nor failure, so in reward mode it ends the video like
    // the stop button.
    presses_.push_back(closeSign_->on(rt::EventType::MouseDown, [this](rt::Event&) { press(false, false); }));

    // Both fields must exist before `setTitle` or `setAdUnitId` runs, because each of them lays
    // out both lines. The placeholder values are replaced when the stub shows a video.
    title_ = makeText(" (VideoAd)", kVideoTextSize, kVideoText);
    unit_ = makeText("AdUnitId: ", kVideoTextSize, kVideoText);
    addChild(title_);
    addChild(unit_);
    setTitle("xxxxx");
    setAdUnitId("xxxxx");

    const double middle = height_ / 2;
    const double centre = width_ / 2;
    const double row = middle + kButtonsBelowMiddle;
    // The close button shares its row with the watched and stopped pair, so they are shown in
    // turn, never together. On 1080x1920 the row is at y 1010, with close at x 415, watched at 280
    // and stopped at 550; failed stands below at y 1110. The mode setters leave the failed button
    // and the corner sign alone, so both serve either mode.
    closeButton_ = makeButton(CLOSE_LABEL, centre - kButtonWidth / 2, row, false, false);
    watchedButton_ = makeButton(WATCHED_LABEL, centre - kButtonsGap - kButtonWidth, row, true, false);
    stoppedButton_ = makeButton(STOPPED_LABEL, centre + kButtonsGap, row, false, false);
    failedButton_ =
        makeButton(FAILED_LABEL, centre - kButtonWidth / 2, row + kButtonHeight + kFailedBelow, false, true);
    setUseCloseButton();
}

// The two flags are bound into the press handler, so each button stands for one fixed ending. The
// label doubles as the sprite's name, by which `button` finds it.
std::shared_ptr<rt::Sprite> MaxStubVideoAdView::makeButton(const std::string& label, double left, double top,
                                                           bool rewarded, bool failed) {
    auto button = std::make_shared<rt::Sprite>();
    button->name = label;
    // The outline is the text colour showing round the fill, half of it
    // outside the button's edge and half inside.
    const double half = kButtonOutline / 2;
    button->graphics.beginFill(kVideoText);
    // With an outline of 2, the outer shape runs from -1 to 251 across and the fill from 1 to 249,
    // leaving a ring 2 wide. The corner size grows and shrinks by the same 2.
    button->graphics.drawRoundRect(-half, -half, kButtonWidth + kButtonOutline,
                                   kButtonHeight + kButtonOutline, kCorner + kButtonOutline);
    button->graphics.endFill();
    button->graphics.beginFill(kVideoBackground);
    button->graphics.drawRoundRect(half, half, kButtonWidth - kButtonOutline, kButtonHeight - kButtonOutline,
                                   kCorner - kButtonOutline);
    button->graphics.endFill();
    auto text = makeText(label, kButtonLabelSize, kVideoText);
    text->x = (kButtonWidth - text->fieldWidth()) / 2;
    text->y = (kButtonHeight - text->fieldHeight()) / 2;
    button->addChild(text);
    button->x = left;
    button->y = top;
    addChild(button);
    presses_.push_back(button->on(rt::EventType::MouseDown,
                                  [this, rewarded, failed](rt::Event&) { press(rewarded, failed); }));
    return button;
}

void MaxStubVideoAdView::press(bool rewarded, bool failed) {
    if (!callback_) return;
    // The first press ends the video; the handler may set a new one.
    CloseCallback callback = std::move(callback_);
    // A moved-from `std::function` has an unspecified state, so it is emptied explicitly; the test
    // at the top then ignores further presses. This has to happen before the call, or it would
    // wipe a callback set by the handler.
    callback_ = nullptr;
    callback(rewarded, failed);
}

// The unit line is placed first because the title hangs from it. At height 1920 the unit line is
// at y 860, and a title 24 high goes to 831. A new text changes the widths, so both setters call
// this again.
void MaxStubVideoAdView::layoutTexts() {
    const double middle = height_ / 2;
    centreAcross(*unit_, width_);
    unit_->y = middle - kUnitLineAboveMiddle;
    centreAcross(*title_, width_);
    title_->y = unit_->y - kTitleAboveUnit - title_->fieldHeight();
}

void MaxStubVideoAdView::setTitle(const std::string& titleName) {
    title_->setText(titleName + " (VideoAd)");
    layoutTexts();
}

void MaxStubVideoAdView::setAdUnitId(const std::string& adUnitId) {
    unit_->setText("AdUnitId: " + adUnitId);
    layoutTexts();
}

void MaxStubVideoAdView::setUseCloseButton() {
    closeButton_->visible = true;
    watchedButton_->visible = false;
    stoppedButton_->visible = false;
}

void MaxStubVideoAdView::setUseRewardAndCancelButton() {
    closeButton_->visible = false;
    watchedButton_->visible = true;
    stoppedButton_->visible = true;
}

// Dropping the subscriptions and the callback cuts the view's link to its owner, so later presses
// do nothing. The buttons and texts stay attached as children.
void MaxStubVideoAdView::dispose() {
    graphics.clear();
    presses_.clear();
    callback_ = nullptr;
}

// Searches hidden buttons too, so a result does not mean that the button can be seen. An unknown
// label gives null, and the corner sign is not among those searched.
std::shared_ptr<rt::Sprite> MaxStubVideoAdView::button(const std::string& label) const {
    for (const auto& b : {closeButton_, watchedButton_, stoppedButton_, failedButton_})
        if (b && b->name == label) return b;
    return nullptr;
}

// Returns the line as shown, including the " (VideoAd)" that `setTitle` appends.
std::string MaxStubVideoAdView::titleText() const {
    return title_->text();
}

std::string MaxStubVideoAdView::unitText() const {
    return unit_->text();
}

} // namespace tovemarsh

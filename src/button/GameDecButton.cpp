/*
 * Shows one of several direction arrows at a time and reports a decision or a cancel through bits
 * in `onButtonFlag`. Construction finds or draws a picture and a hit area per direction plus one
 * cancel area, registers handlers for all of them, and then selects the up direction. From then on
 * SetDir() only switches which pair is visible and takes the pointer, and points the base's
 * `frame` and `hit` at it, so that the scaling acts on the arrow in view.
 */
#include "button/GameDecButton.hpp"

#include <string>

#include "Main.hpp"
#include "system/MyClickManager.hpp"

namespace tovemarsh {

namespace {

// The names of the direction's picture and hit area: "_frame", "_frame1", ...
std::string partName(const char* base, int dir) {
    return dir == 0 ? std::string(base) : std::string(base) + std::to_string(dir);
}

// Plain stand-ins: an arrow body beside the spot, turned to its side.
constexpr double kArrowLength = 96;
constexpr double kArrowWidth = 64;
constexpr double kCancelRadius = 150;
// Degrees by direction: the box is drawn from y -96 to 0, beside the origin, so turning it by 180
// puts it on the opposite side and by 90 or -90 to either flank.
constexpr std::array<double, GameDecButton::DIR_COUNT> kTurn{0, 180, 90, -90};

std::shared_ptr<rt::Sprite> makeArrowBox(int dir, std::uint32_t colour, double alpha) {
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->graphics.beginFill(colour, alpha);
    sprite->graphics.drawRect(-kArrowWidth / 2, -kArrowLength, kArrowWidth, kArrowLength);
    sprite->graphics.endFill();
    sprite->rotation = kTurn.at(static_cast<std::size_t>(dir));
    return sprite;
}

} // namespace

GameDecButton::GameDecButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    // The parts must exist before SetDir(), which uses each picture and hit area without a null
    // check.
    SetButtonData();
    SetDir(DIR_UP);
}

void GameDecButton::makeMissingParts() {
    cancelArea_ = getChildByName("_cancelArea");
    if (!cancelArea_) {
        auto area = std::make_shared<rt::Sprite>();
        area->graphics.beginFill(0xffffff, 0);
        // Centred at y -48, the middle of the unturned arrow, the circle reaches from y -198 to
        // 102. Its fill has alpha 0, so it gives the area a shape without showing.
        area->graphics.drawCircle(0, -kArrowLength / 2, kCancelRadius);
        area->graphics.endFill();
        area->name = "_cancelArea";
        // Index 0 puts the cancel area beneath the arrows, so that it does not cover their hit
        // areas.
        cancelArea_ = addChildAt(area, 0);
    }
    for (int d = 0; d < DIR_COUNT; ++d) {
        auto& picture = frames_.at(static_cast<std::size_t>(d));
        auto& area = hits_.at(static_cast<std::size_t>(d));
        picture = getChildByName(partName("_frame", d));
        if (!picture) {
            picture = addChild(makeArrowBox(d, 0xb98a4a, 1));
            picture->name = partName("_frame", d);
        }
        area = getChildByName(partName("_hitArea", d));
        if (!area) {
            area = addChild(makeArrowBox(d, 0xffffff, 0));
            area->name = partName("_hitArea", d);
        }
    }
}

void GameDecButton::SetButtonData() {
    makeMissingParts();
    // The base registers handlers on whatever `hit` holds at this moment, and a later change of
    // `hit` does not move them. That is why the other directions get theirs below, up front.
    frame = frames_[DIR_UP];
    hit = hits_[DIR_UP];
    // Direction 0 takes the base's own handlers; the others and the cancel
    // area set the same kind of bits.
    ButtonBase::SetButtonData();
    MyClickManager* clicks =
        main && main->myClickManager ? main->myClickManager.get() : MyClickManager::instance();
    if (!clicks) return;
    const auto setter = [this](int bit) { return [this, bit](rt::MouseEvent&) { onButtonFlag |= bit; }; };
    for (int d = 1; d < DIR_COUNT; ++d) {
        const auto& area = hits_.at(static_cast<std::size_t>(d));
        clicks->addEventListenerDownUp(area, setter(BIT_DOWN), setter(BIT_CLICK));
        clicks->addEventListenerOut(area, setter(BIT_OUT));
    }
    clicks->addEventListenerDownUp(cancelArea_, setter(BIT_CANCEL_DOWN), setter(BIT_CANCEL));
    clicks->addEventListenerOut(cancelArea_, setter(BIT_CANCEL_OUT));
}

// Everything is switched off first, so at most one direction is active. A value outside the range
// leaves no arrow shown, while `frame` and `hit` keep the previous pair; the cancel area is not
// touched.
void GameDecButton::SetDir(int dir) {
    for (int d = 0; d < DIR_COUNT; ++d) {
        frames_.at(static_cast<std::size_t>(d))->visible = false;
        hits_.at(static_cast<std::size_t>(d))->mouseEnabled = false;
    }
    dir_ = dir;
    if (dir < 0 || dir >= DIR_COUNT) return;
    const auto i = static_cast<std::size_t>(dir);
    frames_.at(i)->visible = true;
    hits_.at(i)->mouseEnabled = true;
    frame = frames_.at(i);
    hit = hits_.at(i);
}

// Growing back comes after shrinking, so a press and release within one step end at full size.
void GameDecButton::play_loop() {
    if (onButtonFlag & (BIT_DOWN | BIT_CANCEL_DOWN)) OnScale();
    // The decision's sound is the game scene's: it alone knows the answer.
    if (onButtonFlag & (BIT_CLICK | BIT_OUT | BIT_CANCEL_OUT)) OffScale();
    if (onButtonFlag & BIT_CANCEL) {
        OffScale();
        playEffect(SE_CANCEL);
    }
}

} // namespace tovemarsh

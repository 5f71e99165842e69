#include "player.hpp"

#include "render.hpp"

namespace rt {

Stage::Stage(Player& player)
    : player_(player) {}
double Stage::frameRate() const {
    return 24;
}
void Stage::setFrameRate(double) {}
double Stage::stageWidth() const {
    return 640;
}
double Stage::stageHeight() const {
    return 1120;
}
double Stage::mouseX() const {
    return 0;
}
double Stage::mouseY() const {
    return 0;
}

struct Timer::State {};
Timer::Timer(Player& player, double delayMs, int repeat)
    : delay(delayMs)
    , repeatCount(repeat)
    , player_(player)
    , state_(std::make_shared<State>()) {}
Timer::~Timer() = default;
void Timer::start() {}
void Timer::stop() {}
void Timer::reset() {}
bool Timer::running() const {
    return false;
}
int Timer::currentCount() const {
    return 0;
}

struct Player::Impl {};

Player::Player(Ports ports, double, double, double)
    : impl_(std::make_unique<Impl>())
    , ports_(std::move(ports))
    , stage_(std::make_shared<Stage>(*this)) {}
Player::~Player() = default;
void Player::setScreen(int, int) {}
double Player::screenScale() const {
    return 1;
}
Point Player::stageToPixels(Point p) const {
    return p;
}
Point Player::pixelsToStage(Point p) const {
    return p;
}
double Player::timeMs() const {
    return 0;
}
void Player::advance() {}
int Player::framesRun() const {
    return 0;
}
Subscription Player::callLater(double, std::function<void()>) {
    return {};
}
void Player::pointerDown(Point) {}
void Player::pointerMove(Point) {}
void Player::pointerUp(Point) {}
void Player::pointerLeave() {}
void Player::textInput(const std::string&) {}
void Player::keyBackspace() {}
void Player::activate() {}
void Player::deactivate() {}
void Player::exiting() {}
bool Player::needsRedraw() const {
    return true;
}
void Player::markDirty() {}
void Player::render(Canvas&) {}

Player* currentPlayer() {
    return nullptr;
}

} // namespace rt

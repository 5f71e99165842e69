// The game as the platform starts it: the application object on the stage.
#include <memory>
#include <ostream>

#include "GameDrive.hpp"
#include "Main.hpp"
#include "app.hpp"

namespace tovemarsh {

namespace {

// Keeps its own shared pointer to Main beside the stage's reference, so Main lives as long as the
// application even when it is off the stage. The player is held by reference and must outlive this
// object.
class GameApplication : public Application {
public:
    GameApplication(rt::Player& player, rt::Library& library)
        : player_(player)
        , main_(std::make_shared<Main>(player, library)) {
        player.stage().addChild(main_);
    }
    ~GameApplication() override {
        // Main may already be off its parent, and then nothing is left to remove.
        if (main_->parent()) main_->parent()->removeChild(main_);
    }

    std::string stateJson() const override { return GameDrive::stateJson(*main_); }
    std::vector<DriveCommand> driveCommands() override { return GameDrive::commands(*main_); }

private:
    rt::Player& player_;
    std::shared_ptr<Main> main_;
};

} // namespace

std::unique_ptr<Application> createApplication(rt::Player& player, rt::Library& library) {
    return std::make_unique<GameApplication>(player, library);
}

} // namespace tovemarsh

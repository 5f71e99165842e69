// The game's entry point, as the platform sees it: the platform builds the
// player and the symbol library, then the application, which puts its root
// object on the stage. Destroying the application and building it again in
// the same process is a restart.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "runtime/library.hpp"
#include "runtime/player.hpp"

namespace tovemarsh {

// A command of the development drive tool that the application adds, such as
// moving to a scene or reading a save key. `run` gets the words after the
// name and returns an error text, empty on success; what it wants to report
// it writes to `out`, one line each.
struct DriveCommand {
    std::string name;
    std::string usage; // e.g. "goto SCENE"
    std::size_t minArgs = 0;
    std::size_t maxArgs = 0;
    std::function<std::string(const std::vector<std::string>& args, std::ostream& out)> run;
};

class Application {
public:
    virtual ~Application() = default;

    // Extra fields for the drive tool's `state` line, as the text of one JSON
    // object (e.g. {"scene":"title"}); empty or "{}" for none.
    virtual std::string stateJson() const { return {}; }

    // Commands the drive tool offers beside its own.
    virtual std::vector<DriveCommand> driveCommands() { return {}; }
};

std::unique_ptr<Application> createApplication(rt::Player& player, rt::Library& library);

} // namespace tovemarsh

// The game's entry point, as the platform sees it: the platform builds the
// player and the symbol library, then the application, which puts its root
// object on the stage. Destroying the application and building it again in
// the same process is a restart.
#pragma once

#include <memory>

#include "runtime/library.hpp"
#include "runtime/player.hpp"

namespace tovemarsh {

class Application {
public:
    virtual ~Application() = default;
};

std::unique_ptr<Application> createApplication(rt::Player& player, rt::Library& library);

} // namespace tovemarsh

// The preview application: stage 1's room, shown until the game's own
// application exists.
#include "app.hpp"

namespace tovemarsh {
namespace {

class PreviewApplication : public Application {
public:
    PreviewApplication(rt::Player&, rt::Library&) {}
};

} // namespace

std::unique_ptr<Application> createApplication(rt::Player& player, rt::Library& library) {
    return std::make_unique<PreviewApplication>(player, library);
}

} // namespace tovemarsh

// The game. It takes no command line: everything it needs is beside the
// executable or in the user's data folder.
#include <SDL.h>

#include "app.hpp"
#include "platform/sdl/game_window.hpp"

int main(int, char*[]) {
    return platform::runGame(tovemarsh::createApplication);
}

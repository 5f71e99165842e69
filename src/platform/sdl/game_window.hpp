// The game on a real machine: an SDL window that shows the whole design
// area, mouse, touch and keyboard input, the clipboard, the browser, and the
// life cycle (minimise pauses, restore resumes, closing pauses and then
// exits). It sleeps until the next frame or input and draws only what
// changed.
#pragma once

#include "platform/common/host.hpp"

namespace platform {

// Runs the game until its window closes or it exits; the process's exit code.
int runGame(const AppFactory& factory);

} // namespace platform

// The development drive tool's view of the game: the fields of its `state`
// line, and the commands that move to a stage part and read a conversation.
#pragma once

#include <string>
#include <vector>

#include "app.hpp"

namespace tovemarsh {

class Main;

class GameDrive {
public:
    // {"scene":..., "stage":..., "part":..., "puzzle":..., "question":..., "popups":[...]}
    static std::string stateJson(Main& main);
    // `goto STAGE PART` (PART 1, 2, 3, END or AFTER) and `read`.
    static std::vector<DriveCommand> commands(Main& main);
};

} // namespace tovemarsh

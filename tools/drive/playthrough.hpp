// The play-through of the drive: from a new save, by pointer events alone,
// every part that is ready (its class and its art are built) in play order:
// the title, the map, the quest select, each question with one wrong answer
// where the question has one and then the right one, the clear cards, the
// end part, the after part and the result card, back to the map and on. It
// never hangs: every step has a limit in frames. With a gallery folder it
// also takes a picture of each part at its start, in each animation and at
// its question or its end, and of each card, and lays them out on a contact
// sheet a stage.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace drive {

class HeadlessGame;

struct PlayOptions {
    std::optional<std::filesystem::path> gallery;
    // Frames without any progress before the run counts as stuck.
    int stuckFrames = 24 * 90;
};

struct PlayResult {
    int parts = 0;     // parts played to their end
    std::string stuck; // where and how the run got stuck; empty when it did not
    // How the after parts were reached.
    std::string afterRoad;
};

PlayResult playThrough(HeadlessGame& game, const PlayOptions& options, std::ostream& log);

} // namespace drive

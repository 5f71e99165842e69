// tovemarsh-drive: the real application on the headless platform, driven by
// a script on standard input, or playing itself through (--playthrough), or
// picturing every part and card as it plays (--gallery DIR). The log goes to
// standard error, reports to standard output.
#include <algorithm>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app.hpp"
#include "headless_game.hpp"
#include "platform/common/paths.hpp"
#include "platform/headless/drive.hpp"
#include "playthrough.hpp"

namespace {

constexpr int kExitStuck = 1;

// Takes --playthrough and --gallery DIR out of the arguments.
struct PlayArgs {
    // Also set by --gallery, so main tests this one flag to choose between the script and the
    // play-through.
    bool play = false;
    std::optional<std::string> gallery;
    std::string error;
};

// Erases what it recognises from args in place, so the platform's own option parser gets just the
// rest, in their order.
PlayArgs takePlayArgs(std::vector<std::string>& args) {
    PlayArgs p;
    // The index moves only past an argument that stays, because after an erase the next one has
    // slid into place i. From {--playthrough, --gallery, out}, both erases happen at i = 0 and
    // args ends empty.
    for (std::size_t i = 0; i < args.size();) {
        if (args[i] == "--playthrough") {
            p.play = true;
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (args[i] == "--gallery") {
            // Returns with args only partly processed, so the caller has to look at error before
            // it uses them.
            if (i + 1 >= args.size()) {
                p.error = "--gallery needs DIR";
                return p;
            }
            p.play = true;
            p.gallery = args[i + 1];
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                       args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        } else {
            ++i;
        }
    }
    return p;
}

// What the game and this tool add to the platform's usage.
constexpr std::string_view kGameUsage = R"(
the game's script lines:
  goto STAGE PART
      to the game scene at a stage part (PART 1, 2, 3, END or AFTER)
  read
      taps on through the conversation shown, printing each speaker and line

playing by itself (instead of a script):
  --playthrough
      from a new save through every finished part; ends with "played N parts"
  --gallery DIR
      the same, with a picture of each part and card and a contact sheet a stage
)";

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Looked for ahead of the other options, so --help wins over a wrong or incomplete one and no
    // game is started.
    if (std::find(args.begin(), args.end(), "--help") != args.end()) {
        std::cout << platform::drive::usage() << kGameUsage;
        return platform::drive::kExitOk;
    }
    const PlayArgs play = takePlayArgs(args);
    if (!play.error.empty()) {
        std::cerr << "tovemarsh-drive: " << play.error << "\n";
        return platform::drive::kExitBadOptions;
    }
    // Without a play switch nothing was erased, so the script tool gets the command line as it was
    // typed.
    if (!play.play)
        return platform::drive::runTool(args, tovemarsh::createApplication, std::cin, std::cout, std::cerr);

    const auto parsed = platform::drive::parseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "tovemarsh-drive: " << parsed.error << "\n" << platform::drive::usage();
        return platform::drive::kExitBadOptions;
    }
    // Of the parsed options, the screen and the seed are passed on here; with no screen set the
    // game runs on the desktop profile.
    drive::HeadlessGame game(
        {platform::installDir(), parsed.options.headless.screen, parsed.options.headless.seed});
    if (!game.ok()) {
        std::cerr << "tovemarsh-drive: " << game.error() << "\n";
        return platform::drive::kExitNoAssets;
    }
    drive::PlayOptions options;
    if (play.gallery) options.gallery = *play.gallery;
    const drive::PlayResult result = drive::playThrough(game, options, std::cerr);
    if (!result.afterRoad.empty()) std::cout << "after parts: " << result.afterRoad << "\n";
    // Printed before the stuck check, so a run that stops early still reports its count on
    // standard output, while the reason goes to standard error with exit code 1.
    std::cout << "played " << result.parts << " parts\n";
    if (!result.stuck.empty()) {
        std::cerr << "tovemarsh-drive: stuck: " << result.stuck << "\n";
        return kExitStuck;
    }
    return platform::drive::kExitOk;
}

// The development drive: runs the real application on the headless platform
// from a script of one command a line (frames, taps, swipes, pause, pictures,
// state). Options and commands are tables, so that new ones are one entry
// each; the application adds its own commands beside these.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless.hpp"

namespace platform::drive {

// Exit codes of the tool.
constexpr int kExitOk = 0;
constexpr int kExitBadLine = 1;
constexpr int kExitBadOptions = 2;
constexpr int kExitNoAssets = 3;

struct Options {
    HeadlessOptions headless;
    bool storageGiven = false;
    bool help = false;
};

struct OptionSpec {
    std::string name;  // "--seed"
    std::string value; // what follows it, e.g. "N"; empty for a switch
    std::string help;
    // Applies the value; returns an error text, empty on success.
    std::function<std::string(Options&, const std::string& value)> apply;
};

const std::vector<OptionSpec>& optionTable();

// Parses the command line (without the program name); an error text or the
// options.
struct ParsedOptions {
    Options options;
    std::string error;
};
ParsedOptions parseOptions(const std::vector<std::string>& args);
std::string usage();

struct Command {
    std::string name;
    std::string usage; // e.g. "tap X Y"
    std::size_t minArgs = 0;
    std::size_t maxArgs = 0;
    // Returns an error text, empty on success; reports go to `out`.
    std::function<std::string(HeadlessPlatform&, const std::vector<std::string>& args, std::ostream& out)>
        run;
};

const std::vector<Command>& builtinCommands();

// Reads script lines and runs them in turn. Blank lines and lines starting
// with '#' are skipped. The first bad line stops the script with its number.
class Script {
public:
    Script(HeadlessPlatform& platform, std::ostream& out, std::ostream& err);

    // Adds a command, or replaces the one of the same name.
    void add(Command command);
    // The application's commands, run with the application's own signature.
    void addApplicationCommands();

    // Runs one line; an error text, empty on success.
    std::string runLine(const std::string& line);
    // Runs every line; kExitOk, or kExitBadLine after reporting the line.
    int run(std::istream& in);

private:
    HeadlessPlatform& platform_;
    std::ostream& out_;
    std::ostream& err_;
    std::map<std::string, Command> commands_;
};

// Splits at blanks.
std::vector<std::string> words(const std::string& line);

// The whole tool: options, assets, application, script from `in`. The
// install folder is the executable's unless one is given.
int runTool(const std::vector<std::string>& args, const AppFactory& factory, std::istream& in,
            std::ostream& out, std::ostream& err, const std::filesystem::path& installFolder = {});

} // namespace platform::drive

/*
 * Runs the game without a screen from a script of text lines. runTool() parses the options,
 * prepares the save folder, loads the assets and starts the application, then hands the input to a
 * Script. Script looks up the first word of each line in its command table, checks the number of
 * arguments and calls the handler, which acts on the platform. Throughout, an empty string means
 * success and any other is the error message to show. The option and command tables also supply
 * the usage text, so a new entry there appears in the help.
 */
#include "platform/headless/drive.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>

#include "platform/common/paths.hpp"

namespace platform::drive {
namespace {

constexpr int kMaxFramesPerLine = 10'000'000;

// Accepts the text only when the number takes up the whole of it: "12.5" passes, while "12px",
// "+3" and an empty word fail. from_chars also reads "inf" and "nan", hence the test for finite
// values.
std::optional<double> parseNumber(const std::string& text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<long long> parseInteger(const std::string& text) {
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Parses numbers into `out`; an error naming the first bad one.
std::string parsePoints(const std::vector<std::string>& args, std::vector<double>& out) {
    for (const auto& a : args) {
        auto v = parseNumber(a);
        if (!v) return "not a number: '" + a + "'";
        out.push_back(*v);
    }
    return {};
}

// The range is checked on the long long, before the cast to int, so the cast cannot lose digits.
// Zero is allowed and asks for no frames.
std::string cmdFrames(HeadlessPlatform& p, const std::vector<std::string>& args, std::ostream&) {
    auto n = parseInteger(args[0]);
    if (!n || *n < 0 || *n > kMaxFramesPerLine)
        return "frame count must be a whole number from 0 to " + std::to_string(kMaxFramesPerLine);
    p.runFrames(static_cast<int>(*n));
    return {};
}

std::string cmdTap(HeadlessPlatform& p, const std::vector<std::string>& args, std::ostream&) {
    std::vector<double> v;
    // The handlers index args and v without checks of their own; runLine() has already enforced
    // the counts given in builtinCommands().
    if (auto e = parsePoints(args, v); !e.empty()) return e;
    p.tap({v[0], v[1]});
    return {};
}

std::string cmdSwipe(HeadlessPlatform& p, const std::vector<std::string>& args, std::ostream&) {
    std::vector<double> v;
    if (auto e = parsePoints(args, v); !e.empty()) return e;
    p.swipe({v[0], v[1]}, {v[2], v[3]});
    return {};
}

std::string cmdPause(HeadlessPlatform& p, const std::vector<std::string>&, std::ostream&) {
    p.pause();
    return {};
}

std::string cmdResume(HeadlessPlatform& p, const std::vector<std::string>&, std::ostream&) {
    p.resume();
    return {};
}

std::string cmdShot(HeadlessPlatform& p, const std::vector<std::string>& args, std::ostream&) {
    std::filesystem::path file(args[0]);
    if (file.extension() != ".png") return "the picture's file name must end in .png";
    if (!p.shot(file)) return "cannot write " + file.string();
    return {};
}

std::string cmdState(HeadlessPlatform& p, const std::vector<std::string>&, std::ostream& out) {
    // endl flushes, so a program reading the output through a pipe gets the state at once and can
    // act on it between lines.
    out << p.stateJson() << std::endl;
    return {};
}

std::string optStorage(Options& o, const std::string& value) {
    if (value.empty()) return "--storage needs a folder";
    o.headless.storageDir = value;
    o.storageGiven = true;
    return {};
}

std::string optProfile(Options& o, const std::string& value) {
    auto profile = parseProfile(value);
    if (!profile) return "--profile must be desktop, ios or android, not '" + value + "'";
    o.headless.profile = *profile;
    return {};
}

std::string optScreen(Options& o, const std::string& value) {
    auto size = parseScreenSize(value);
    if (!size) return "--screen must be WIDTHxHEIGHT in pixels, not '" + value + "'";
    o.headless.screen = *size;
    return {};
}

std::string optSeed(Options& o, const std::string& value) {
    // Parsing into an unsigned type makes from_chars refuse a minus sign, so "-1" is an error and
    // does not wrap round to a huge seed.
    std::uint64_t seed = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
    if (ec != std::errc{} || end != value.data() + value.size() || value.empty())
        return "--seed must be a whole number, not '" + value + "'";
    o.headless.seed = seed;
    return {};
}

std::string optHelp(Options& o, const std::string&) {
    o.help = true;
    return {};
}

// A fresh folder for a run without --storage, so that a drive never touches
// the player's own save.
std::optional<std::filesystem::path> makeTemporaryStorage() {
    // mkdtemp() replaces the six X in place with a unique ending and creates the folder, so the
    // pattern must be a writable string and holds the final path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "tovemarsh-drive-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::nullopt;
    return std::filesystem::path(pattern);
}

} // namespace

// An entry with an empty second field is a switch without a value; parseOptions() and usage() both
// go by that. The table is static, so pointers to its entries stay valid.
const std::vector<OptionSpec>& optionTable() {
    static const std::vector<OptionSpec> table{
        {"--storage", "DIR", "the save folder (default: a fresh temporary one)", optStorage},
        {"--profile", "desktop|ios|android", "the device to pose as (default: desktop)", optProfile},
        {"--screen", "WxH", "the screen's pixels (default: the profile's)", optScreen},
        {"--seed", "N", "the seed of the game's randomness (default: 1)", optSeed},
        {"--help", "", "this text", optHelp},
    };
    return table;
}

// The two numbers are the least and the most arguments a command takes, not counting its name.
// Each handler relies on them for its indexing.
const std::vector<Command>& builtinCommands() {
    static const std::vector<Command> table{
        {"frames", "frames N", 1, 1, cmdFrames},
        {"tap", "tap X Y", 2, 2, cmdTap},
        {"swipe", "swipe X1 Y1 X2 Y2", 4, 4, cmdSwipe},
        {"pause", "pause", 0, 0, cmdPause},
        {"resume", "resume", 0, 0, cmdResume},
        {"shot", "shot FILE.png", 1, 1, cmdShot},
        {"state", "state", 0, 0, cmdState},
    };
    return table;
}

// Applies options from left to right, so a repeated one overrides the earlier value. It stops at
// the first error, with the options before it already applied.
ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        // Splits "--seed=5" at the first equals sign into "--seed" and "5", so a value may itself
        // contain further equals signs. The flag tells an empty inline value, as in "--storage=",
        // from a missing one.
        if (auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        const OptionSpec* spec = nullptr;
        for (const auto& s : optionTable())
            if (s.name == name) spec = &s;
        if (!spec) {
            parsed.error = "unknown option '" + args[i] + "'";
            return parsed;
        }
        if (!spec->value.empty() && !inlineValue) {
            if (i + 1 >= args.size()) {
                parsed.error = name + " needs " + spec->value;
                return parsed;
            }
            // The value is the next argument, and advancing i here keeps the loop from reading it
            // again as an option.
            value = args[++i];
        } else if (spec->value.empty() && inlineValue) {
            parsed.error = name + " takes no value";
            return parsed;
        }
        if (auto e = spec->apply(parsed.options, value); !e.empty()) {
            parsed.error = e;
            return parsed;
        }
    }
    return parsed;
}

std::string usage() {
    std::ostringstream s;
    s << "usage: tovemarsh-drive [options] < script\n\noptions:\n";
    for (const auto& o : optionTable())
        s << "  " << o.name << (o.value.empty() ? "" : " " + o.value) << "\n      " << o.help << "\n";
    s << "\nscript lines:\n";
    for (const auto& c : builtinCommands())
        s << "  " << c.usage << "\n";
    s << "  (coordinates in design units; '#' starts a comment line)\n";
    return s.str();
}

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream s(line);
    // Splits at runs of white space and knows no quoting, so an argument cannot contain a blank.
    for (std::string w; s >> w;)
        out.push_back(w);
    return out;
}

Script::Script(HeadlessPlatform& platform, std::ostream& out, std::ostream& err)
    : platform_(platform)
    , out_(out)
    , err_(err) {
    for (const auto& c : builtinCommands())
        add(c);
}

// Stores the command under its name, replacing an earlier one of the same name. Application
// commands are added after the built-in ones and therefore win over them.
void Script::add(Command command) {
    std::string name = command.name;
    commands_[name] = std::move(command);
}

// Adds the commands the running application offers, so it has to be called after
// startApplication(); without an application it does nothing.
void Script::addApplicationCommands() {
    auto* app = platform_.application();
    if (!app) return;
    for (auto& c : app->driveCommands()) {
        // The handler is copied into the closure, so the stored command does not depend on the
        // list walked here. The closure drops the platform argument, which these handlers do not
        // take.
        auto run = c.run;
        add({c.name, c.usage, c.minArgs, c.maxArgs,
             [run](HeadlessPlatform&, const std::vector<std::string>& args, std::ostream& out) {
                 return run(args, out);
             }});
    }
}

std::string Script::runLine(const std::string& line) {
    auto w = words(line);
    // Splitting comes first, so blank lines and comments indented by spaces are skipped as well.
    if (w.empty() || w[0].starts_with("#")) return {};
    auto it = commands_.find(w[0]);
    if (it == commands_.end()) return "unknown command '" + w[0] + "'";
    const Command& c = it->second;
    std::vector<std::string> args(w.begin() + 1, w.end());
    // "tap 10" has one argument where two are needed, so it returns "usage: tap X Y" and the
    // handler is not called.
    if (args.size() < c.minArgs || args.size() > c.maxArgs) return "usage: " + c.usage;
    return c.run(platform_, args, out_);
}

// Runs lines until the input ends, a line fails or the game closes itself. The first failing line
// ends the run, and the lines after it are not read.
int Script::run(std::istream& in) {
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines count too, so the number in an error matches the one an editor
        // shows.
        ++number;
        // getline() removes the newline but keeps the carriage return of a script with Windows
        // line endings, which would otherwise stick to the last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (auto error = runLine(line); !error.empty()) {
            err_ << "tovemarsh-drive: line " << number << ": " << error << std::endl;
            return kExitBadLine;
        }
        if (platform_.exitCode()) break; // the game has closed itself
    }
    out_.flush();
    return kExitOk;
}

// Returns the exit code for the process. Bad options and an unusable save folder end the run
// before a platform exists; the help is answered before any folder is made.
int runTool(const std::vector<std::string>& args, const AppFactory& factory, std::istream& in,
            std::ostream& out, std::ostream& err, const std::filesystem::path& installFolder) {
    auto parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        err << "tovemarsh-drive: " << parsed.error << "\n" << usage();
        return kExitBadOptions;
    }
    if (parsed.options.help) {
        out << usage();
        return kExitOk;
    }
    Options& options = parsed.options;
    options.headless.installDir = installFolder.empty() ? installDir() : installFolder;
    std::optional<std::filesystem::path> temporary;
    if (!options.storageGiven) {
        temporary = makeTemporaryStorage();
        if (!temporary) {
            err << "tovemarsh-drive: cannot make a temporary save folder\n";
            return kExitBadOptions;
        }
        options.headless.storageDir = *temporary;
    } else {
        std::error_code ec;
        // A folder that already exists is no error here, so a drive can go on from an earlier
        // save.
        std::filesystem::create_directories(options.headless.storageDir, ec);
        if (ec) {
            err << "tovemarsh-drive: cannot make the save folder " << options.headless.storageDir.string()
                << ": " << ec.message() << "\n";
            return kExitBadOptions;
        }
    }

    int code = kExitOk;
    {
        // The inner block ends the platform's life before the temporary folder is removed, so
        // whatever it does on destruction still finds its save folder.
        HeadlessPlatform platform(options.headless);
        if (!platform.loadAssets()) {
            err << "tovemarsh-drive: the asset folder " << (options.headless.installDir / "assets").string()
                << " is missing or damaged\n";
            code = kExitNoAssets;
        } else {
            // The application has to be started before the script is set up, since its own
            // commands are asked for two lines on.
            platform.startApplication(factory);
            Script script(platform, out, err);
            script.addApplicationCommands();
            code = script.run(in);
        }
    }
    // Reached after missing assets or a failed line too, so the temporary folder goes in those
    // cases as well. A folder given with --storage is kept, and a failed removal does not change
    // the exit code.
    if (temporary) {
        std::error_code ec;
        std::filesystem::remove_all(*temporary, ec);
    }
    return code;
}

} // namespace platform::drive

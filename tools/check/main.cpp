// tovemarsh-check: the content check of the built game.
//   tovemarsh-check [--install DIR] [--stages DIR]
// DIR of --install holds the built assets/ and textfile/ (default: the
// executable's folder); --stages the stage folders of the sources (default:
// the source tree's assets/stages). One finding a line on standard output,
// "file:line: what"; exit code 1 when there is any, 2 when the check cannot
// run.
#include <iostream>
#include <string>
#include <vector>

#include "check.hpp"
#include "platform/common/paths.hpp"

namespace {

constexpr int kExitFindings = 1;
constexpr int kExitCannotRun = 2;

std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items)
        out += (out.empty() ? "" : ", ") + item;
    return out;
}

} // namespace

int main(int argc, char** argv) {
    check::Options options;
    options.installDir = platform::installDir();
    options.stagesDir = TOVEMARSH_STAGES_DIR;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        if ((args[i] == "--install" || args[i] == "--stages") && i + 1 < args.size()) {
            (args[i] == "--install" ? options.installDir : options.stagesDir) = args[i + 1];
            ++i;
        } else {
            std::cerr << "usage: tovemarsh-check [--install DIR] [--stages DIR]\n";
            return kExitCannotRun;
        }
    }
    const check::Report report = check::run(options);
    for (const check::Finding& f : report.findings)
        std::cout << f.text() << "\n";
    if (!report.error.empty()) {
        std::cerr << "tovemarsh-check: " << report.error << "\n";
        return kExitCannotRun;
    }
    std::cout << "checked " << report.checked.size() << " stages (" << joined(report.checked)
              << "): " << report.findings.size() << (report.findings.size() == 1 ? " finding" : " findings")
              << "\n";
    if (!report.pending.empty())
        std::cout << "pending, no art yet: " << report.pending.size() << " stages (" << joined(report.pending)
                  << ")\n";
    return report.findings.empty() ? 0 : kExitFindings;
}

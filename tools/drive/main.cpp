// tovemarsh-drive: the real application on the headless platform, driven by
// a script on standard input. The log goes to standard error, reports to
// standard output.
#include <iostream>
#include <string>
#include <vector>

#include "app.hpp"
#include "platform/headless/drive.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return platform::drive::runTool(args, tovemarsh::createApplication, std::cin, std::cout, std::cerr);
}

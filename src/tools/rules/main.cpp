// threehands-rules: the rules probe, one JSON request and one JSON answer a line.
#include <iostream>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "tools/rules/RulesProbe.h"

// Acts on the first argument alone, since both branches return; without arguments it answers each
// input line with one output line until the input ends.
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << th::RulesProbe::usage();
            return 0;
        }
        std::cerr << "threehands-rules: unknown argument '" << arg << "' (try --help)\n";
        return 2;
    }
    th::Log::setEnabled(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        // getline strips only the '\n', so a line ending in "\r\n" would otherwise reach
        // handleLine with a stray '\r'.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::cout << th::RulesProbe::handleLine(line) << '\n' << std::flush;
    }
    return 0;
}

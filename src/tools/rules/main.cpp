// threehands-rules: the rules probe, one JSON request and one JSON answer a line.
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "BuildInfo.h"
#include "platform/Log.h"
#include "tools/rules/ProbeLine.h"
#include "tools/rules/RulesProbe.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << th::RulesProbe::usage();
            return 0;
        }
        if (arg == "--version") {
            std::cout << th::buildVersionLine("threehands-rules") << '\n';
            return 0;
        }
        std::cerr << "threehands-rules: unknown argument '" << arg << "' (try --help)\n";
        return 2;
    }
    th::Log::setEnabled(false);
    std::string line;
    for (th::LineRead read = th::readLine(std::cin, line); read != th::LineRead::End;
         read = th::readLine(std::cin, line)) {
        std::string answer;
        try {
            answer = read == th::LineRead::TooLong ? th::tooLongAnswer() : th::answerLine(line);
        } catch (const std::exception&) {
            // A fault of ours must not end the session: the next line still gets its answer.
            answer = R"({"error":"internal error"})";
        }
        std::cout << answer << '\n' << std::flush;
    }
    return 0;
}

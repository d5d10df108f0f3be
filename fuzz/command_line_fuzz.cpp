// The app's command line: fuzzed arguments, one a line, parse to options or one clear error.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    bool holdsNul = false;
    for (const std::string_view arg : th::fuzz::split(th::fuzz::text(data, size), '\n')) {
        args.emplace_back(arg);
        holdsNul = holdsNul || arg.find('\0') != std::string_view::npos;
    }
    const th::CommandLine::Result result = th::CommandLine::parse(args);
    th::fuzz::check(result.error.find('\n') == std::string::npos, "an error is one line");
    if (holdsNul) {
        return 0;  // a real argv cannot hold a NUL, so the C form cannot see the same words
    }
    std::vector<const char*> argv{"threehands"};
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    const th::CommandLine::Result again =
        th::CommandLine::parse(static_cast<int>(argv.size()), argv.data());
    th::fuzz::check(again.error == result.error, "both forms of the call agree");
    return 0;
}

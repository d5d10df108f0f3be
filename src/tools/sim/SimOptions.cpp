// Reading the simulator's options; every mistake is reported in one line.
#include "tools/sim/SimOptions.h"

#include <charconv>

namespace th {
namespace {

template <typename Int>
bool readNumber(std::string_view text, Int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end && !text.empty();
}

SimOptions::Parsed fail(std::string message) {
    SimOptions::Parsed parsed;
    parsed.error = std::move(message);
    return parsed;
}

}  // namespace

std::string SimOptions::usage() {
    return "usage: threehands-sim --rounds N [--seed S] [--sevens-high] [--game-rounds G] "
           "[--json]\n"
           "Plays N rounds with the computer opponents in all three seats and prints how often\n"
           "each target is made and won.\n"
           "Seats 1 and 2 follow the table's opponents throughout. Seat 3, the player's seat,\n"
           "names trump and plays by the opponents' rules; in the exchange before the first\n"
           "trick it pulls a uniformly chosen card and hands back the lowest card it holds that\n"
           "is neither trump nor above the Queen (its lowest card when it holds none), chosen\n"
           "before the pulled card arrives. The two opponents' own exchange moves no cards.\n"
           "  --rounds N        rounds to play (at least 1)\n"
           "  --seed S          seed of the random source (default: a fresh one, printed)\n"
           "  --sevens-high     the sevens of Hearts and Spades beat every other card\n"
           "  --game-rounds G   rounds per game (default 3)\n"
           "  --json            print the statistics as one JSON object\n"
           "  --version         show the version and the commit it was built from\n"
           "  --help            show this text\n";
}

SimOptions::Parsed SimOptions::parse(std::span<const std::string_view> args) {
    SimOptions options;
    bool haveRounds = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            Parsed parsed;
            parsed.help = true;
            return parsed;
        }
        if (arg == "--version") {
            Parsed parsed;
            parsed.version = true;
            return parsed;
        }
        if (arg == "--sevens-high") {
            options.sevensHigh = true;
            continue;
        }
        if (arg == "--json") {
            options.json = true;
            continue;
        }
        if (arg != "--rounds" && arg != "--seed" && arg != "--game-rounds") {
            return fail("unknown option '" + std::string(arg) + "' (try --help)");
        }
        if (i + 1 >= args.size()) {
            return fail("option " + std::string(arg) + " needs a value");
        }
        const std::string_view value = args[++i];
        bool ok = false;
        if (arg == "--rounds") {
            ok = readNumber(value, options.rounds) && options.rounds >= 1;
            haveRounds = true;
        } else if (arg == "--seed") {
            std::uint64_t seed = 0;
            ok = readNumber(value, seed);
            options.seed = seed;
        } else {
            ok = readNumber(value, options.gameRounds) && options.gameRounds >= 1;
        }
        if (!ok) {
            return fail("bad value '" + std::string(value) + "' for " + std::string(arg));
        }
    }
    if (!haveRounds) {
        return fail("--rounds N is required (try --help)");
    }
    Parsed parsed;
    parsed.options = options;
    return parsed;
}

}  // namespace th

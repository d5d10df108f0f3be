// Reading the simulator's options; every mistake is reported in one line.
#include "tools/sim/SimOptions.h"

#include <charconv>
#include <chrono>

namespace th {
namespace {

// Turns the command line into a set of options, a request for help or the version, or a one-line
// complaint. parse() walks the arguments once: switches act on the spot, while the other options
// take the next argument as their value and check its range there. Rules between options wait
// until the walk is over, so the order on the line does not matter to them. Numbers go through
// readNumber, which wants the whole text used up: "12" passes, while "12x", "+12" and an empty
// value fail.
template <typename Int>
bool readNumber(std::string_view text, Int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end && !text.empty();
}

// Leaves options empty, so a caller can tell a complaint from a run.
SimOptions::Parsed fail(std::string message) {
    SimOptions::Parsed parsed;
    parsed.error = std::move(message);
    return parsed;
}

}  // namespace

// The defaults and limits in this text are typed by hand: 256 jobs, 3 rounds a game, 20 deals and
// 90 ms. They have to be changed together with the checks in parse() and the defaults of the
// option structs.
std::string SimOptions::usage() {
    return "usage: threehands-sim --rounds N [--seed S] [--sevens-high] [--game-rounds G] "
           "[--jobs J] [--json]\n"
           "       [--players LIST [--first-round K] [--expert-samples N] [--expert-ms M]\n"
           "        [--expert-blind] [--decision-log FILE]]\n"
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
           "  --jobs J          play J seeded streams side by side (1 to 256, default 1);\n"
           "                    the same seed and J give the same statistics\n"
           "  --json            print the statistics as one JSON object\n"
           "  --players LIST    who plays seats 1, 2, 3: classic or expert each, for example\n"
           "                    classic,classic,expert; each round is then dealt from a seed of\n"
           "                    its own, so runs with other players see the same deals, and\n"
           "                    seat 3's won, second, coins and targets are printed; an\n"
           "                    Expert knows which of seats 1 and 2 follow the Classic rules\n"
           "                    and takes seat 3, the player's, to play against it\n"
           "  --first-round K   with --players: start at round K of the seeded run, so a run\n"
           "                    can be split into parts that play the same deals (default 1)\n"
           "  --expert-samples N  deals the Expert searches a decision (default 20)\n"
           "  --expert-ms M     the Expert's time cap a decision in ms, 0 for none (default 90)\n"
           "  --expert-blind    the Expert seats take no seat to follow the Classic rules: every\n"
           "                    other seat is taken to play against them\n"
           "  --decision-log FILE  with --players: write each Expert decision to FILE, one line\n"
           "                    each: kind (play, trump or giveback), seat, options, cut (1 when\n"
           "                    the clock or the node budget cut it short), milliseconds,\n"
           "                    deals searched, milliseconds of processor time\n"
           "  --version         show the version and the commit it was built from\n"
           "  --help            show this text\n";
}

// Every element is read as an option, so the program's own name must be left out of args.
SimOptions::Parsed SimOptions::parse(std::span<const std::string_view> args) {
    SimOptions options;
    bool haveRounds = false;
    bool havePlayers = false;
    // Collects the Expert settings even before --players is seen, so "--expert-ms 50 --players
    // ..." works as well as the other order.
    SeatPlayers expert;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Returns at once, and nothing after it is looked at: "--help --rounds 0" shows the help,
        // while "--rounds 0 --help" complains about the 0.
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
        if (arg == "--expert-blind") {
            expert.knowClassic = false;
            continue;
        }
        // Unknown names are turned away before a value is looked for, so a stray last word is
        // called unknown and not short of a value. Each name listed here needs its branch below,
        // because the last else takes whatever is left as --expert-ms.
        if (arg != "--rounds" && arg != "--seed" && arg != "--game-rounds" && arg != "--jobs" &&
            arg != "--players" && arg != "--first-round" && arg != "--expert-samples" &&
            arg != "--expert-ms" && arg != "--decision-log") {
            return fail("unknown option '" + std::string(arg) + "' (try --help)");
        }
        if (i + 1 >= args.size()) {
            return fail("option " + std::string(arg) + " needs a value");
        }
        // Takes the next argument whatever it looks like and steps past it: in "--rounds --json"
        // the value is "--json", which then fails as a number.
        const std::string_view value = args[++i];
        bool ok = false;
        if (arg == "--rounds") {
            // The range is tested only once the number has been read. When an option is repeated,
            // the last value stands.
            ok = readNumber(value, options.rounds) && options.rounds >= 1;
            haveRounds = true;
        } else if (arg == "--seed") {
            // Read into a plain number first because options.seed is optional; an unset seed stays
            // distinct from --seed 0. The type is unsigned, so "-1" is refused.
            std::uint64_t seed = 0;
            ok = readNumber(value, seed);
            options.seed = seed;
        } else if (arg == "--jobs") {
            ok = readNumber(value, options.jobs) && options.jobs >= 1 && options.jobs <= kMaxJobs;
        } else if (arg == "--game-rounds") {
            ok = readNumber(value, options.gameRounds) && options.gameRounds >= 1;
        } else if (arg == "--players") {
            const auto seats = SeatPlayers::parse(value);
            ok = seats.has_value();
            // The fallback only keeps the assignment valid for a malformed list; ok is false by
            // then and the parse ends below.
            expert.expert = seats.value_or(std::array<bool, 3>{});
            havePlayers = true;
        } else if (arg == "--decision-log") {
            ok = !value.empty();
            options.decisionLog = std::string(value);
        } else if (arg == "--first-round") {
            ok = readNumber(value, options.firstRound) && options.firstRound >= 1;
        } else if (arg == "--expert-samples") {
            int samples = 0;
            // Both ends are allowed: 1 and 1000 pass, 0 and 1001 fail.
            ok = readNumber(value, samples) && samples >= 1 && samples <= 1000;
            expert.budget.samples = samples;
        } else {
            int ms = 0;
            // 0 passes here, unlike for the sample count, because it stands for no time cap; the
            // upper end is one minute.
            ok = readNumber(value, ms) && ms >= 0 && ms <= 60000;
            expert.budget.timeCap = std::chrono::milliseconds(ms);
        }
        // One message serves unreadable and out-of-range values alike: "--jobs x" and "--jobs 257"
        // both end here.
        if (!ok) {
            return fail("bad value '" + std::string(value) + "' for " + std::string(arg));
        }
    }
    // Asked only after the walk, so --help and --version work without --rounds.
    if (!haveRounds) {
        return fail("--rounds N is required (try --help)");
    }
    if (havePlayers) {
        // Chosen players deal every round from a seed of its own in one process.
        if (options.jobs > 1) {
            // An explicit "--jobs 1" still goes with --players, as it asks for the single process
            // that is used anyway.
            return fail("--jobs goes without --players");
        }
        // The collected settings reach the result only here, so players stays empty unless
        // --players was given.
        options.players = expert;
    } else if (!options.decisionLog.empty()) {
        return fail("--decision-log goes with --players");
    } else if (!expert.knowClassic) {
        // Only --expert-blind clears knowClassic, so the field also shows that the switch was on
        // the line.
        return fail("--expert-blind goes with --players");
    }
    Parsed parsed;
    parsed.options = options;
    return parsed;
}

}  // namespace th

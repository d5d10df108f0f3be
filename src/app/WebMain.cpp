// Three Hands in the browser: the same game and screens over the page's canvas, touch and storage.
#include <emscripten.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppState.h"
#include "app/ScoreCardAutoNext.h"
#include "assets/ArtCatalog.h"
#include "assets/SoundClip.h"
#include "assets/SoundCues.h"
#include "backends/web/BrowserBackend.h"
#include "backends/web/BrowserDevice.h"
#include "backends/web/BrowserSettingsStore.h"
#include "backends/web/FetchWebClient.h"
#include "backends/web/LocalStorageShelf.h"
#include "backends/web/PageNotice.h"
#include "backends/web/WebAudioPlayer.h"
#include "platform/AdjustableLocalClock.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/AutoPlayer.h"
#include "profile/UserProfileManager.h"
#include "shell/HouseAdClient.h"
#include "shell/InternetChecker.h"
#include "shell/OnScreenNativeToast.h"
#include "shell/ShellContext.h"

namespace {

constexpr const char* kUsage =
    "Usage: threehands (in the browser; the page passes the address's options)\n"
    "  --autoplay   the player's choices are made for them (Play and the score card stay taps)\n"
    "  --seed N     the deals of a seeded run, for tests\n"
    "  --help       this text\n";

struct Options {
    bool autoplay = false;
    // Empty when no --seed was given, which is not the same as a seed of 0.
    std::optional<std::uint64_t> seed;
    bool help = false;
    std::string error;
};

// Stops at the first bad argument and returns with error set, so the options after it are not
// read. A --seed that comes last, with no value behind it, falls through to the "unknown option"
// branch.
Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--help") {
            options.help = true;
        } else if (arg == "--seed" && i + 1 < argc) {
            // Stepping i here consumes the value, so the loop does not read it again as an option.
            const std::string text = argv[++i];
            char* end = nullptr;
            const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
            // The whole text must be digits to its end: "12x" stops at the x and is refused. The
            // minus is checked apart because strtoull accepts "-1" and wraps it round to the
            // largest value.
            if (text.empty() || end == nullptr || *end != '\0' || text[0] == '-') {
                options.error = "--seed takes a whole number, not '" + text + "'";
                return options;
            }
            options.seed = value;
        } else {
            options.error = "unknown option '" + std::string(arg) + "'";
            return options;
        }
    }
    return options;
}

// Hands out a reference to the clip's samples, not a copy, so the clip must outlive the call.
const std::vector<std::int16_t>& soundClip(int cue) {
    return th::SoundCues::clip(cue).samples;
}

// Derives the second seed from the first, so a seeded run repeats its decorations as well as its
// deals, yet the two sources never start from the same number: seed 0 becomes 0x9E3779B97F4A7C15.
// Without a seed both stay unseeded.
std::optional<std::uint64_t> cosmeticSeed(std::optional<std::uint64_t> seed) {
    return seed ? std::optional<std::uint64_t>(*seed ^ 0x9E3779B97F4A7C15ULL) : std::nullopt;
}

// Everything the page's game needs, alive for as long as the page is.
struct WebApp {
    // Members are built in the order they are declared below, not in the order of this list. The
    // store needs the shelf, the clock reads system, and the toasts and adverts need the engine,
    // so keep those declarations in that order. Two lambdas hold this, so the object must stay at
    // one address.
    explicit WebApp(const Options& options)
        : store(shelf),
          gameplay(options.seed),
          cosmetic(cosmeticSeed(options.seed)),
          clock([this] { return system.now(); }),
          folder("/threehands"),
          sound(th::SoundCues::count, soundClip, th::SoundClip::sampleRate),
          toasts(engine),
          adverts(engine, th::HouseAdClient::feedUrl(store)),
          backend([this] {
              // A piece of a JSON object without its braces, ending in a comma so that more fields
              // can follow: 500 coins and 3 matches give
              // "coins":500,"matches":3,"memoryOnly":false,"online":true, when the store persists
              // and the network is up.
              return "\"coins\":" + std::to_string(th::UserProfileManager::Coins()) +
                     ",\"matches\":" + std::to_string(th::UserProfileManager::TotalMatches()) +
                     ",\"memoryOnly\":" + (store.memoryOnly() ? "true" : "false") + ",\"online\":" +
                     (th::InternetChecker::isInternetAvailable ? "true" : "false") + ",";
          }) {}

    th::LocalStorageShelf shelf;
    th::BrowserSettingsStore store;
    th::SeededRandom gameplay;
    th::SeededRandom cosmetic;
    th::SystemLocalClock system;
    th::AdjustableLocalClock clock;
    th::DataFolder folder;
    th::BrowserDevice device;
    th::FetchWebClient web;
    th::WebAudioPlayer sound;
    // Before the engine, so it outlives every screen.
    th::ShellContext shell;
    th::Engine engine;
    th::OnScreenNativeToast toasts;
    th::HouseAdClient adverts;
    th::BrowserBackend backend;

    // Hands the engine its services, resets the app's state, registers the screens and only then
    // opens the first one, so a screen finds everything in place when it is built. Returns 1 when
    // that screen is missing, else what the back end's run returns.
    int start(const Options& options) {
        // A folder that cannot be made is only logged; the game starts all the same.
        if (auto made = folder.ensureExists()) {
            th::Log::warning(*made);
        }
        // Said on the page, so a notice of the start shows before the first screen does.
        store.setNoticeListener([](const std::string& text) { th::PageNotice::tell(text); });
        th::Services& services = engine.services();
        services.setDevice(device);
        services.setWeb(web);
        services.setRandom(gameplay);
        services.setCosmeticRandom(cosmetic);
        services.setSettings(store);
        services.setClock(clock);
        services.setDataFolder(folder);
        services.setSound(sound);
        services.setNativeToast(toasts);
        services.setAds(adverts);
        th::Log::line("Seed: " + std::to_string(gameplay.seed()));
        th::AppState::reset(store);
        th::AppState::registerScreens(engine, shell);
        th::AutoPlayer::enabled = options.autoplay;
        // Even with --autoplay the score card waits for a tap here, as the usage text says.
        th::ScoreCardAutoNext::enabled = false;
        th::ArtCatalog::setBlank(false);
        if (!engine.openFirstScreen(th::AppState::kFirstScreen)) {
            th::Log::warning("The first screen is missing");
            return 1;
        }
        return backend.run(engine);
    }
};

}  // namespace

// Returns 2 for a bad option and 0 after the help. The error is tested first, so --help followed
// by an unknown option reports the option.
int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    if (!options.error.empty()) {
        std::cerr << "threehands: " << options.error << " (try --help)\n";
        return 2;
    }
    if (options.help) {
        std::cout << kUsage;
        return 0;
    }
    // The page outlives main(): the app stays for as long as the tab shows it.
    auto* app = new WebApp(options);
    return app->start(options);
}

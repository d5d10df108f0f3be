// Headless scripts: fuzzed command lines run over the engine on a tiny screen of test objects.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "FuzzSupport.h"
#include "backends/headless/HeadlessDriver.h"
#include "backends/headless/ScriptRunner.h"
#include "platform/AdjustableLocalClock.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/TextInput.h"
#include "platform/Toggle.h"

namespace {
// Enough virtual time for taps and short waits and holds; longer ones would only repeat frames.
constexpr double kWaitBudgetSeconds = 10.0;
// A wait the runner refuses outright never advances the clock.
constexpr double kRefusedWait = 3600.0;
constexpr std::size_t kMaxLines = 64;

th::GameObject& button(th::Engine& e, th::GameObject& parent, const char* name, th::Vec3 at) {
    th::GameObject& o = e.createObject(name, &parent);
    o.setSize({80, 30});
    o.setLocalPosition(at);
    o.addComponent<th::Image>();
    o.addComponent<th::Button>();
    return o;
}

void buildScreen(th::Engine& e) {
    th::GameObject& canvas = e.createObject("Main Canvas");
    canvas.setSize({320, 240});
    th::Label& coins = e.createObject("Coins", &canvas).addComponent<th::Label>();
    coins.setText("10000");
    th::GameObject& play = button(e, canvas, "Play", {0, 0, 0});
    play.getComponent<th::Button>()->onPress.add([&coins] { coins.setText("9500"); });
    e.createObject("Caption", &play).addComponent<th::Label>().setText("<#ff0000>Play</color>");
    button(e, canvas, "Hidden", {100, 0, 0}).setActive(false);
    button(e, canvas, "Locked", {-100, 0, 0}).getComponent<th::Button>()->setInteractable(false);
    th::GameObject& sound = e.createObject("Sound", &canvas);
    sound.setSize({60, 30});
    sound.setLocalPosition({0, -60, 0});
    sound.addComponent<th::Toggle>();
    th::GameObject& name = e.createObject("Name", &canvas);
    name.setSize({120, 30});
    name.setLocalPosition({0, 60, 0});
    name.addComponent<th::TextInput>();
}

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

double leadingNumber(std::string_view text) {
    double seconds = 0.0;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (err != std::errc{} || !std::isfinite(seconds) || seconds > kRefusedWait) {
        return 0.0;
    }
    return std::max(seconds, 0.0);
}

// The seconds a line would advance the clock (`wait SECONDS`, `hold NAME SECONDS`), read
// leniently so no spelling of a long wait slips past the budget; 0 for other lines.
double clockSeconds(std::string_view line) {
    line = trimmed(line);
    const std::string_view command = line.substr(0, line.find_first_of(" \t"));
    const std::string_view args = trimmed(line.substr(command.size()));
    if (command == "wait") {
        return leadingNumber(args);
    }
    if (command == "hold") {
        const auto lastSpace = args.find_last_of(" \t");
        return lastSpace == std::string_view::npos ? 0.0
                                                   : leadingNumber(args.substr(lastSpace + 1));
    }
    return 0.0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    th::Log::setEnabled(false);
    th::Engine engine;
    // A device clock the `clock` command can move, standing at one fixed moment.
    th::AdjustableLocalClock clock([] { return th::LocalDateTime{2026, 3, 5, 9, 7, 3, 0, 330}; });
    engine.services().setClock(clock);
    engine.screens().registerScreen("Menu", buildScreen);
    th::fuzz::check(engine.openFirstScreen("Menu"), "the test screen opens");
    th::HeadlessDriver driver(engine);
    std::ostringstream out;
    th::ScriptRunner runner(driver, out);

    double waited = 0.0;
    const auto lines = th::fuzz::split(th::fuzz::text(data, size), '\n');
    for (std::size_t i = 0; i < std::min(lines.size(), kMaxLines); ++i) {
        const double seconds = clockSeconds(lines[i]);
        if (waited + seconds > kWaitBudgetSeconds) {
            continue;
        }
        waited += seconds;
        const std::string error = runner.runLine(lines[i]);
        th::fuzz::check(error.find('\n') == std::string::npos, "an error is one line");
    }
    th::Log::setEnabled(false);
    return 0;
}

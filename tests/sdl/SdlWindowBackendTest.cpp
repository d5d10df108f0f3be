// The window back end where no window can open: one line naming --headless, status 1.
#include "backends/sdl/SdlWindowBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"

// SDL's video start reaches the desktop bus, whose library keeps a buffer for the life of the
// process; that is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace th::test {
namespace {

// Sets environment variables for one test and puts the old values back after it.
class Environment {
  public:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Environment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            it->second ? setenv(it->first, it->second->c_str(), 1) : unsetenv(it->first);
        }
    }

  private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

struct DisplayCase {
    const char* name;
    const char* display;
    const char* videoDriver;
};

class NoWindowTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(NoWindowTest, SaysSoInOneLineAndStops) {
    Environment env;
    env.set("DISPLAY", GetParam().display);
    env.set("WAYLAND_DISPLAY", nullptr);
    env.set("SDL_VIDEODRIVER", GetParam().videoDriver);
    Log::setEnabled(false);
    Engine engine;
    SdlWindowBackend backend({}, 44100);
    ::testing::internal::CaptureStderr();
    const int status = backend.run(engine);
    const std::string said = ::testing::internal::GetCapturedStderr();
    Log::setEnabled(true);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(said, "threehands: no display found; run with --headless (see --help)\n");
}

INSTANTIATE_TEST_SUITE_P(
    Displays, NoWindowTest,
    ::testing::Values(DisplayCase{"NoneNamed", nullptr, nullptr},
                      // Named but not there: the video subsystem itself fails to start.
                      DisplayCase{"NamedButAbsent", ":9753", "x11"}),
    [](const auto& d) { return std::string(d.param.name); });

}  // namespace
}  // namespace th::test

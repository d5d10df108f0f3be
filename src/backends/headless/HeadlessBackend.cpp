// The headless back end: opens on the virtual clock, runs the script, reports the outcome.
#include "backends/headless/HeadlessBackend.h"

#include <iostream>

#include "backends/headless/HeadlessDriver.h"
#include "platform/Engine.h"
#include "platform/QuotedText.h"

namespace th {

HeadlessBackend::HeadlessBackend(std::string scriptPath) : scriptPath_(std::move(scriptPath)) {}

int HeadlessBackend::run(Engine& engine) {
    HeadlessDriver driver(engine);
    if (scriptPath_.empty()) {
        driver.frame();
        // A run that did this little is almost always a forgotten option: say what happened.
        std::cerr << "threehands: opened the screen "
                  << quotedForMessage(engine.screens().currentName())
                  << ", ran one frame and stopped (give --script FILE for more, or --autoplay "
                     "--rounds N)\n";
        return 0;
    }
    ScriptRunner runner(driver, std::cout);
    runner.setScreenshotHook(screenshot_);
    const ScriptResult result = runner.runFile(scriptPath_);
    std::cout.flush();
    if (!result.ok) {
        std::cerr << "threehands: " << escapedForMessage(scriptPath_);
        if (result.line > 0) {
            std::cerr << ":" << result.line;
        }
        std::cerr << ": " << result.message << '\n';
        return 1;
    }
    return 0;
}

}  // namespace th

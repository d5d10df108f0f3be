// The headless back end: runs a script (or nothing) on the virtual clock and exits.
#pragma once

#include <string>

#include "backends/headless/ScriptRunner.h"
#include "platform/Backend.h"

namespace th {

class HeadlessBackend final : public Backend {
  public:
    // An empty script path runs no commands: the first screen opens, one frame passes, and a
    // line on standard error says so.
    explicit HeadlessBackend(std::string scriptPath);

    void setScreenshotHook(ScriptRunner::ScreenshotHook hook) { screenshot_ = std::move(hook); }

    [[nodiscard]] std::string_view name() const override { return "headless"; }
    int run(Engine& engine) override;

  private:
    std::string scriptPath_;
    ScriptRunner::ScreenshotHook screenshot_;
};

}  // namespace th

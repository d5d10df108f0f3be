// Counting what a scenario left on screen and in the log, for the fixtures that drive screens.
#pragma once

#include <string>
#include <string_view>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Log.h"

namespace th::test {

class SceneCounts {
  public:
    // Active labels showing exactly this text, toasts included.
    [[nodiscard]] static int labelsShowing(const Engine& engine, std::string_view text) {
        int count = 0;
        engine.scene().forEach(
            [&](GameObject& o) {
                const auto* label = o.getComponent<Label>();
                count += label != nullptr && label->text() == text ? 1 : 0;
            },
            false);
        return count;
    }

    // Captured log lines containing the fragment.
    [[nodiscard]] static int loggedLines(std::string_view fragment) {
        int count = 0;
        for (const auto& line : Log::captured()) {
            count += line.find(fragment) != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

}  // namespace th::test

// The headless table stepped one frame at a time, noting the frame in which each thing happens.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "table/Dealer.h"
#include "table/GameData.h"

namespace th {

class TimelineFixture : public TableFixture {
  protected:
    // Frames of 1/30 s for a number of seconds at the game's rate.
    static constexpr int frames(double seconds) { return static_cast<int>(seconds * 30.0 + 0.5); }

    [[nodiscard]] std::uint64_t now() const { return engine->frameCount(); }

    // Steps until `holds` is true after a frame and gives that frame (now, if it already is).
    std::uint64_t frameWhen(const std::function<bool()>& holds, const std::string& what,
                            int limitFrames = 9000) {
        while (!holds()) {
            if (limitFrames-- == 0) {
                ADD_FAILURE() << "timed out waiting for " << what;
                return 0;
            }
            driver->frame();
        }
        return now();
    }

    // The frames in which `value` changed, stepping until it has changed `count` times.
    std::vector<std::uint64_t> framesOfChanges(const std::function<int()>& value, int count,
                                               const std::string& what, int limitFrames = 9000) {
        std::vector<std::uint64_t> changes;
        int last = value();
        while (static_cast<int>(changes.size()) < count) {
            if (limitFrames-- == 0) {
                ADD_FAILURE() << "timed out waiting for " << what;
                break;
            }
            driver->frame();
            if (value() != last) {
                last = value();
                changes.push_back(now());
            }
        }
        return changes;
    }

    // The loose cards made from the card template on the table's canvas.
    [[nodiscard]] std::vector<GameObject*> looseCards() const {
        return childrenNamed(engine->find(GameData::kMainCanvas), "Table Card");
    }

    [[nodiscard]] static std::vector<GameObject*> childrenNamed(GameObject* parent,
                                                                const std::string& name) {
        std::vector<GameObject*> found;
        for (std::size_t i = 0; parent != nullptr && i < parent->childCount(); ++i) {
            GameObject& child = parent->child(i);
            if (child.name() == name && !child.isDestroyed()) {
                found.push_back(&child);
            }
        }
        return found;
    }

    [[nodiscard]] static bool shown(const GameObject* object) {
        const Image* image = object == nullptr ? nullptr : object->getComponent<Image>();
        return image != nullptr && image->enabled();
    }

    [[nodiscard]] bool near(Vec3 a, Vec3 b) {
        return std::abs(a.x - b.x) < 0.01F && std::abs(a.y - b.y) < 0.01F;
    }

    // Objects of that name anywhere on the screen, not on their way out.
    [[nodiscard]] int objectsNamed(const std::string& name) const {
        int count = 0;
        engine->scene().forEach(
            [&](GameObject& o) { count += o.name() == name && !o.isDestroyed() ? 1 : 0; }, true);
        return count;
    }

    [[nodiscard]] int deckCount() {
        return dealerNow() == nullptr || !dealerNow()->deck ? -1
                                                            : dealerNow()->deck->getDeckCount();
    }
    [[nodiscard]] static int tricksPlayed() {
        return GameData::tricksTaken[0] + GameData::tricksTaken[1] + GameData::tricksTaken[2];
    }
};

}  // namespace th

// Filling the remaining-cards panel from the table state and sliding it in and out.
#include "displays/RemainingCards.h"

#include <algorithm>

#include "cards/RankNames.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "table/TableState.h"

namespace th {
namespace {
// Indexed by suit - 1, in step with textObjects.
constexpr std::array<const char*, 4> kHeadings{"Clubs: ", "Diamonds: ", "Hearts: ", "Spades: "};

}  // namespace

// Hidden to match isVisible, which starts out false.
void RemainingCards::awake() {
    if (panel != nullptr) {
        panel->setActive(false);
    }
}

std::string RemainingCards::line(int suit, const std::vector<int>& ranks) {
    // A suit outside 1 to 4 gets no heading, but its ranks are still listed.
    std::string text = suit >= 1 && suit <= 4 ? kHeadings[static_cast<std::size_t>(suit - 1)] : "";
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        if (i > 0) {
            text += '-';
        }
        text += rankIndex(ranks[i]);
    }
    return text;
}

void RemainingCards::showContent() {
    if (gameManager != nullptr) {
        for (std::size_t i = 0; i < textObjects.size(); ++i) {
            // A reference, so the sort below reorders the table's own list and not a copy.
            // Ascending order puts sevens raised to 15 or 16 after the Ace.
            std::vector<int>& ranks = gameManager->remainingCards.at(i);
            std::sort(ranks.begin(), ranks.end());
            if (textObjects[i] != nullptr) {
                textObjects[i]->setText(line(static_cast<int>(i) + 1, ranks));
            }
        }
    }
    isVisible = true;
    if (panel != nullptr) {
        panel->setActive(true);
    }
}

void RemainingCards::togglePanel() {
    // One slide at a time: a press while the panel moves would push it off its rest place.
    if (engine().sequences().isRunning(slide_)) {
        return;
    }
    if (panel != nullptr) {
        panel->setActive(true);
    }
    // Flipped before the slide starts, because the sequence reads it to choose its direction.
    isVisible = !isVisible;
    slide_ = startSequence(animateSettingsPanel());
}

// Sixteen steps of 36 move the panel 576 units, left to open and right to close, over at least
// 0.16 seconds. Both ways take equal steps, so the panel returns to the place it left; a slide cut
// short would leave it displaced. The lists are refilled at each opening.
Sequence RemainingCards::animateSettingsPanel() {
    float step = kStep;
    if (isVisible) {
        showContent();
        step = -kStep;
    }
    for (int i = 0; i < kSteps; ++i) {
        if (panel != nullptr) {
            Vec3 p = panel->localPosition();
            p.x += step;
            panel->setLocalPosition(p);
        }
        co_await wait(kStepSeconds);
    }
    if (panel != nullptr) {
        // Switched off after the last step, so the panel can be seen sliding away.
        panel->setActive(isVisible);
    }
}

void RemainingCards::remapReferences(const ObjectMap& map) {
    map.remapInPlace(panel);
    for (Label*& label : textObjects) {
        map.remapInPlace(label);
    }
}

}  // namespace th

// A first round played trick by trick, the player throwing its first legal card.
#pragma once

#include <gtest/gtest.h>

#include <array>

#include "TimelineFixture.h"
#include "players/TrumpSelection.h"
#include "players/User.h"
#include "screens/game/HandRowLayout.h"
#include "screens/game/TrumpPanelLayout.h"
#include "table/TrickRules.h"

namespace th {

class TrickStepFixture : public TimelineFixture {
  protected:
    // The first round of a game, the player naming Hearts; the trick places' rests are noted.
    void openFirstRound() {
        nextTargets({2, 3, 5});
        openTable();
        for (std::size_t s = 0; s < 3; ++s) {
            home[s] = table().trickCards[s]->worldPosition();
        }
        ASSERT_NE(frameWhen([&] { return table().getComponent<TrumpSelection>()->panelShown(); },
                            "the trump panel"),
                  0U);
        ASSERT_TRUE(driver->tap(TrumpPanelLayout::buttonName(1)));
    }

    // One frame, or the player's first legal card when it is the player's move.
    void step() {
        if (!playersTurn()) {
            driver->frame();
            return;
        }
        for (int k = user().leftIndex; k <= user().rightIndex; ++k) {
            const CardValue card = user().slotValue(k);
            if (!card.isNone() && TrickRules::isLegal(user().myHand, table().currentTrick, card)) {
                ASSERT_TRUE(driver->tap(HandRowLayout::slotName(k)));
                return;
            }
        }
        FAIL() << "no legal card in the hand";
    }

    // Steps until a trick has been decided; false when the table closed first.
    bool untilTrickDecided() {
        const int before = tricksPlayed();
        for (int limit = 0; limit < 3000; ++limit) {
            step();
            if (tableNow() == nullptr) {
                return false;
            }
            if (tricksPlayed() > before) {
                return true;
            }
        }
        ADD_FAILURE() << "no trick was decided";
        return false;
    }

    std::array<Vec3, 3> home{};
};

}  // namespace th

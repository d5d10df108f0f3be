// Filling the last-trick view from the table and opening and closing it.
#include "screens/game/LastTrickView.h"

#include <string>
#include <utility>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "players/Bot.h"
#include "players/PlayersContext.h"
#include "shell/Card.h"
#include "table/GameData.h"

namespace th {
namespace {

// Copies the table's last finished trick into the overlay's cards and labels, then shows the
// panel. Opening fills first and activates afterwards, so an older trick does not appear. The
// swept total is remembered at each filling, and update compares it with the table's to refill an
// open view when another trick is done. Moves arrive in playing order but are shown by seat, with
// slotOf translating between the two.
constexpr int kPlayerSeat = 3;

// Adds up the piles of seats 1 to 3. The sum serves as a change marker: whoever takes a trick, the
// total differs from the remembered one.
std::size_t sweptTricks(const GameData& table) {
    std::size_t total = 0;
    for (int seat = 1; seat <= kPlayerSeat; ++seat) {
        total += static_cast<std::size_t>(table.pileCount(seat));
    }
    return total;
}

std::string seatName(const PlayersContext& table, int playerID) {
    if (playerID == kPlayerSeat) {
        return "You";
    }
    const Bot* bot = table.bot(playerID);
    // A missing bot or an empty name falls back to the seat number, such as "Seat 2".
    return bot == nullptr || bot->playerName.empty() ? "Seat " + std::to_string(playerID)
                                                     : bot->playerName;
}

}  // namespace

LastTrickView::LastTrickView(std::shared_ptr<PlayersContext> table) : table_(std::move(table)) {}

std::size_t LastTrickView::slotOf(int playerID) {
    // Seat 1 sits left, the player at the bottom, seat 2 right.
    switch (playerID) {
        case 1:
            return 0;
        case kPlayerSeat:
            return 1;
        // Seat 2 lands here, and so would any other number, which keeps the result within the
        // three slots.
        default:
            return 2;
    }
}

bool LastTrickView::open() {
    const GameData* table = table_->table.get();
    // Without a panel, a table or a finished trick nothing is changed and the caller gets false.
    if (panel == nullptr || table == nullptr || table->lastTrick().empty()) {
        return false;
    }
    show(table->lastTrick(), table->lastTrickWinner());
    shownTricks_ = sweptTricks(*table);
    panel->setActive(true);
    return true;
}

void LastTrickView::close() {
    if (panel != nullptr) {
        panel->setActive(false);
    }
}

void LastTrickView::toggle() {
    if (isOpen()) {
        close();
    } else {
        open();
    }
}

bool LastTrickView::isOpen() const {
    return panel != nullptr && panel->activeSelf();
}

void LastTrickView::update() {
    // Under the quit question the keys answer it, not the table.
    if (engine().time().timeScale() > 0.0 && engine().input().keyPressedThisFrame(Key::L)) {
        toggle();
        // A toggle has just filled or closed the view, so there is nothing left to compare in this
        // update.
        return;
    }
    const GameData* table = table_->table.get();
    if (isOpen() && table != nullptr && sweptTricks(*table) != shownTricks_) {
        open();
    }
}

void LastTrickView::show(const std::vector<Move>& trick, int winner) {
    // k is the order of play and slot the place on screen. If seat 2 led, its move has k = 0 but
    // fills slot 2, and "led" appears under the right-hand card.
    for (std::size_t k = 0; k < trick.size(); ++k) {
        const Move& move = trick[k];
        const std::size_t slot = slotOf(move.playerID);
        if (GameObject* card = cards[slot]) {
            if (auto* shown = card->getComponent<Card>()) {
                shown->cardValue = move.cardValue;
                shown->isFaceUp = true;
                shown->viewCard(table_->cards.get());
            }
            Vec3 at = card->localPosition();
            // Losing cards are put back to 0 as well, because the same objects are reused and one
            // may still be lifted by 30 from an earlier trick.
            at.y = move.playerID == winner ? kWinnerLift : 0.0F;
            card->setLocalPosition(at);
            if (move.playerID == winner && winnerFrame != nullptr) {
                winnerFrame->setLocalPosition(at);
            }
        }
        if (names[slot] != nullptr) {
            names[slot]->setText(seatName(*table_, move.playerID));
        }
        if (notes[slot] != nullptr) {
            notes[slot]->setText(k == 0 ? "led" : "");
        }
    }
    if (winnerText != nullptr) {
        winnerText->setText(winner == kPlayerSeat ? std::string("You took the trick")
                                                  : seatName(*table_, winner) + " took the trick");
    }
}

// When the view is cloned, these pointers must lead to the copied objects rather than the
// originals. The table context is left out, so it is not remapped.
void LastTrickView::remapReferences(const ObjectMap& map) {
    map.remapInPlace(panel);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        map.remapInPlace(cards[i]);
        map.remapInPlace(names[i]);
        map.remapInPlace(notes[i]);
    }
    map.remapInPlace(winnerFrame);
    map.remapInPlace(winnerText);
}

}  // namespace th

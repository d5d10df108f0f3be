// The table controller's tricks: the cards thrown, the trick swept to its winner, the counts.
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "table/Dealer.h"
#include "table/GameData.h"
#include "table/RoundHistory.h"
#include "table/TableContext.h"
#include "table/TableLabels.h"

namespace th {

// Settles a finished trick and moves the card pictures on the table. evaluateTrick gets the winner
// from the rules, waits for the sweep, then ends the round or gives the winner the lead. The
// player's card starts in animateUserMove, which throws it and then starts playMove; an opponent's
// starts in playMove, which throws it through animateMove. Throws end at the places noted in
// trickHome_, which brings a place lifted for a win back to its spot.
Sequence GameData::evaluateTrick() {
    // Copied before resolveTrick works on the trick, so the history and later records get the
    // cards as they were led.
    lastTrick_ = currentTrick;
    const int w = resolveTrick();
    lastTrickWinner_ = w;
    RoundHistory::noteTrick(lastTrick_, w);
    if (w == 3) {
        playSound(3);
        if (Dealer* dealer = table_->dealer.get()) {
            dealer->ShowWinMessage();
        }
    } else {
        playSound(4);
        if (Dealer* dealer = table_->dealer.get()) {
            dealer->ShowLossMessage();
        }
    }
    co_await animateTrick(w);
    // The counts change on screen after the sweep, when the trick has reached its pile.
    updateScore();
    if (isTerminal()) {
        endGame();
    } else {
        playerToMove = w;
        turnHandler();
    }
}

void GameData::updateScore() {
    for (std::size_t i = 0; i < kSeats; ++i) {
        if (scoreText[i] != nullptr) {
            scoreText[i]->setText(TableLabels::scoreLabel(tricksTaken[i], tricksRequired[i]));
        }
    }
}

void GameData::hideTrickCards() {
    for (GameObject* place : trickCards) {
        if (place != nullptr) {
            if (auto* image = place->getComponent<Image>()) {
                image->setEnabled(false);
            }
        }
    }
}

// The picture is switched off but the object stays, because spotOf reads its position as the start
// of an opponent's throw.
void GameData::hidePlayerDummyCards() {
    for (GameObject* spot : playerDummyCards) {
        if (spot != nullptr) {
            if (auto* image = spot->getComponent<Image>()) {
                image->setEnabled(false);
            }
        }
    }
}

// Needs cardTemplate to be set. The caller has to destroy the card through the engine, as
// animateTrick does after its sweep.
GameObject& GameData::createCard() {
    GameObject* canvas = engine().find(kMainCanvas);
    GameObject& card = engine().instantiate(*cardTemplate, canvas, false);
    card.setActive(true);
    table_->showBack(card);
    card.setLocalPosition({0.0F, 0.0F, 0.0F});
    return card;
}

Vec3 GameData::spotOf(int playerID) const {
    GameObject* spot = playerDummyCards[static_cast<std::size_t>(playerID - 1)];
    return spot == nullptr ? Vec3{} : spot->worldPosition();
}

Sequence GameData::animateUserMove(CardValue card, Vec3 position) {
    if (playerToMove != 3) {
        co_return;
    }
    // Cleared before the throw's wait, so a second tap during that half second fails the test
    // above and plays nothing.
    playerToMove = -1;
    GameObject& place = *trickCards[2];
    showCard(place, card);
    co_await table_->slideCard(place, position, trickHome_[2], kThrowSeconds);
    startSequence(playMove(card, 3));
}

void GameData::startUserMove(CardValue card, Vec3 position) {
    startSequence(animateUserMove(card, position));
}

Sequence GameData::animateMove(CardValue card, int playerID) {
    // animateUserMove has already thrown the player's card, so a short pause is enough here.
    if (playerID == 3) {
        co_await wait(0.1);
        co_return;
    }
    const std::size_t seat = static_cast<std::size_t>(playerID - 1);
    const Vec3 from = spotOf(playerID);
    GameObject& place = *trickCards[seat];
    showCard(place, card);
    co_await table_->slideCard(place, from, trickHome_[seat], kThrowSeconds);
}

Sequence GameData::animateTrick(int playerID) {
    // The lift runs beside the wait: the card rises for 0.2 seconds and rests for about 0.8 before
    // the trick is hidden.
    startSequence(liftWinner(playerID));
    co_await wait(1.0);
    hideTrickCards();
    // A single face-down card stands for the whole trick on its way to the pile.
    GameObject& sweep = createCard();
    co_await table_->slideCard(sweep, sweep.worldPosition(), pileOf(playerID), kSweepSeconds);
    engine().destroy(sweep);
    // Raised once the card has arrived, so the pile does not grow while the sweep is still moving.
    ++pileCounts_[static_cast<std::size_t>(playerID - 1)];
    showPiles();
}

Sequence GameData::liftWinner(int playerID) {
    const std::size_t seat = static_cast<std::size_t>(playerID - 1);
    GameObject* place = trickCards[seat];
    if (place == nullptr) {
        co_return;
    }
    const Vec3 home = trickHome_[seat];
    co_await table_->slideCard(*place, home, home + Vec3{0.0F, kWinnerLift, 0.0F}, kLiftSeconds);
}

Vec3 GameData::pileOf(int playerID) const {
    GameObject* pile = trickPiles[static_cast<std::size_t>(playerID - 1)];
    // A seat without a pile object gets its tricks swept to its own card spot.
    return pile == nullptr ? spotOf(playerID) : pile->worldPosition();
}

void GameData::showPiles() const {
    for (std::size_t i = 0; i < kSeats; ++i) {
        if (trickPiles[i] != nullptr) {
            // A pile with no tricks is hidden, though its label is still set to 0.
            trickPiles[i]->setActive(pileCounts_[i] > 0);
        }
        if (pileText[i] != nullptr) {
            pileText[i]->setText(std::to_string(pileCounts_[i]));
        }
    }
}

}  // namespace th

// Autoplay: the player's seat decides by the opponents' rules and presses the buttons a person
// would.
#include "players/AutoPlayer.h"

#include <utility>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "players/BotStrategy.h"
#include "players/CardSwap.h"
#include "players/PlayersContext.h"
#include "players/TableHint.h"
#include "players/TrumpSelection.h"
#include "players/User.h"
#include "table/GameData.h"

namespace th {
namespace {

// Plays the user's seat by pressing the same buttons a person would. update() asks chance() what
// the table is waiting for and starts a sequence, with busy_ keeping it to one at a time. After a
// random pause the sequence asks again, since the table may have moved on, and presses either the
// button the hint chose or one picked through BotStrategy.
constexpr int kPlayerSeat = 3;

Button* buttonOf(GameObject* object) {
    return object == nullptr ? nullptr : object->getComponent<Button>();
}

// The player's hand as the opponents' rules hold one.
BotStrategy handRules(const User& user) {
    BotStrategy rules;
    for (CardValue card : user.myHand) {
        rules.add(card);
    }
    return rules;
}

int suitTotal(const User& user, int suit) {
    int total = 0;
    for (CardValue card : user.myHand) {
        // The 1 added makes a card of rank 0 count too: ranks 0 and 5 in the suit give 1 + 6 = 7.
        total += card.suit == suit ? card.rank + 1 : 0;
    }
    return total;
}

// The hand slot showing the card, or the first pressable one if the card is not there.
Button* handSlotFor(const User& user, CardValue card) {
    Button* fallback = nullptr;
    for (int i = user.leftIndex; i <= user.rightIndex; ++i) {
        // A slot that cannot be pressed is passed over even if it shows the wanted card, in which
        // case the fallback is returned.
        if (!user.slotPressable(i)) {
            continue;
        }
        Button* button = buttonOf(user.cardObjects[static_cast<std::size_t>(i)]);
        if (user.slotValue(i) == card) {
            return button;
        }
        fallback = fallback == nullptr ? button : fallback;
    }
    return fallback;
}

}  // namespace

AutoPlayer::AutoPlayer(std::shared_ptr<PlayersContext> table) : table_(std::move(table)) {}

// The order matters: an open trump panel comes before the swap, and the swap before card play. Any
// result but None also guarantees a table and a user, and Trump, Pull and Give guarantee the
// object they act on, which the button pickers dereference unchecked.
AutoPlayer::Chance AutoPlayer::chance() const {
    const GameData* table = table_->table.get();
    const User* user = table_->user.get();
    if (table == nullptr || user == nullptr) {
        return Chance::None;
    }
    if (const TrumpSelection* trump = table_->trump.get();
        trump != nullptr && trump->panelShown()) {
        return Chance::Trump;
    }
    // Until canPlay is set, this branch returns in every case, so no card is played during the
    // swap even if playerToMove names this seat.
    if (const CardSwap* swap = table_->swap.get(); swap != nullptr && !swap->canPlay) {
        if (!swap->playerLeads()) {
            return Chance::None;
        }
        return swap->canSelect ? Chance::Pull : swap->canGive ? Chance::Give : Chance::None;
    }
    if (table->playerToMove == kPlayerSeat && !user->myHand.empty()) {
        return Chance::Card;
    }
    return Chance::None;
}

void AutoPlayer::update() {
    if (busy_ || chance() == Chance::None) {
        return;
    }
    // Set before the sequence starts, or the frames that pass during the pause would each start
    // another.
    busy_ = true;
    startSequence(pressAfterPause());
}

Sequence AutoPlayer::pressAfterPause() {
    // The pause does not draw on random(), which pullButton() and giveButton() use for their
    // choices.
    co_await wait(services().cosmeticRandom().rangeReal(minDelay, maxDelay));
    const Chance now = chance();
    // A pull never consults the hint. If the chance has gone, pressNow() finds None and presses
    // nothing.
    if (byHint && now != Chance::None && now != Chance::Pull) {
        Sequence followed = followHint(now);
        co_await std::move(followed);
    } else {
        pressNow();
    }
    busy_ = false;
}

Sequence AutoPlayer::followHint(Chance at) {
    TableHint* hint = table_->table ? table_->table->getComponent<TableHint>() : nullptr;
    Button* ask = hint == nullptr ? nullptr : buttonOf(hint->button);
    if (ask != nullptr) {
        ask->press();
        // The answer may take several frames, so the sequence yields until the hint has finished.
        while (hint->asking()) {
            co_await nextFrame();
        }
    }
    // The moment passed while the Hint thought: the next frame looks again.
    if (chance() != at) {
        // pressAfterPause() still clears busy_ after this return, which lets update() start
        // afresh.
        co_return;
    }
    Button* chosen = hint == nullptr ? nullptr : buttonOf(hint->chosen());
    if (chosen != nullptr) {
        chosen->press();
    } else {
        // Also counted when there is no hint at all or its choice has no Button.
        ++hintsMissed;
        pressNow();
    }
}

void AutoPlayer::pressNow() {
    Button* button = nullptr;
    switch (chance()) {
        case Chance::Trump:
            button = trumpButton();
            break;
        case Chance::Pull:
            button = pullButton();
            break;
        case Chance::Give:
            button = giveButton();
            break;
        case Chance::Card:
            button = cardButton();
            break;
        case Chance::None:
            break;
    }
    if (button != nullptr) {
        button->press();
    }
}

Button* AutoPlayer::trumpButton() const {
    TrumpSelection* trump = table_->trump.get();
    const User& user = *table_->user;
    int offered = 0;
    for (GameObject* symbol : trump->suiteSymbols) {
        offered += symbol != nullptr ? 1 : 0;
    }
    int suit = 0;
    // With every symbol still on offer the strategy chooses freely; otherwise the choice must be
    // among those left.
    if (offered == static_cast<int>(trump->suiteSymbols.size())) {
        suit = handRules(user).chooseTrumpSuit();
    } else {
        // Two suits left after equal deciding cards: the one worth more in the hand.
        for (int s = 1; s <= 4; ++s) {
            // Suits count from 1 and symbols from 0. Because of >=, a tie goes to the later suit:
            // if 2 and 4 both total 9, suit 4 is taken.
            if (trump->suiteSymbols[static_cast<std::size_t>(s - 1)] != nullptr &&
                (suit == 0 || suitTotal(user, s) >= suitTotal(user, suit))) {
                suit = s;
            }
        }
    }
    return suit == 0 ? nullptr : buttonOf(trump->suiteSymbols[static_cast<std::size_t>(suit - 1)]);
}

Button* AutoPlayer::pullButton() const {
    const int slot = services().random().range(0, CardSwap::kSlots);
    // A slot without a Button gives null, so nothing is pressed and a later update() can draw
    // again.
    return buttonOf(table_->swap->cardList[static_cast<std::size_t>(slot)]);
}

Button* AutoPlayer::giveButton() const {
    const User& user = *table_->user;
    const CardValue card =
        handRules(user).randomGivableCard(services().random(), table_->table->trumpSuit);
    return handSlotFor(user, card);
}

Button* AutoPlayer::cardButton() const {
    const User& user = *table_->user;
    // A copy of the table, so that the rules' deductions stay out of the opponents' view.
    TableState view = *table_->table;
    BotStrategy rules = handRules(user);
    // The rules keep a pointer to the local copy, so they must not outlive this call.
    rules.gameManager = &view;
    rules.playerID = kPlayerSeat;
    return handSlotFor(user, rules.Play());
}

}  // namespace th

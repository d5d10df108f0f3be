// Trump choice: the panel or the opponent names a suit, or defers to the next two cards dealt.
#include "players/TrumpSelection.h"

#include <string>
#include <utility>

#include "platform/Engine.h"
#include "platform/IfPresent.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "players/Bot.h"
#include "players/ExpertTable.h"
#include "players/PlayersContext.h"
#include "rewards/AchievementInterface.h"
#include "shell/MoveObject.h"
#include "table/DealReplay.h"
#include "table/Dealer.h"
#include "table/GameData.h"
#include "table/RoundHistory.h"
#include "table/TableLabels.h"

namespace th {
namespace {

// Runs the naming of trump from the chooser's turn to the start of play. A choice from the panel
// or an opponent goes through onClick, which stores it in the table's trumpSuit and starts a
// sequence that shows the symbol, announces it and begins play. A deferral first deals two more
// cards and takes the suit of the higher rank; equal ranks send the same chooser, still in
// trumpSelectorID, through trumpSelection2 and onClick again.
constexpr int kPlayerSeat = 3;
constexpr float kSlideSeconds = 0.5F;
constexpr double kDeferPauseSeconds = 1.5;
constexpr int kDeferredCards = 2;
// The achievement each suit named by the player moves: Clubs, Diamonds, Hearts, Spades.
constexpr int kSuitAchievement[4] = {105, 106, 104, 103};

// The panel comes up over whatever the table shows around it.
void raise(GameObject* panel) {
    if (panel != nullptr) {
        panel->setAsLastSibling();
        panel->setActive(true);
    }
}

}  // namespace

TrumpSelection::TrumpSelection(std::shared_ptr<PlayersContext> table) : table_(std::move(table)) {}

void TrumpSelection::awake() {
    table_->trump.fill(*this);
    showTableMessage(false);
    if (trumpSuitImage != nullptr) {
        if (auto* image = trumpSuitImage->getComponent<Image>()) {
            image->setEnabled(false);
        }
    }
    showIfPresent(panel, false);
    if (trumpName != nullptr) {
        trumpName->gameObject().setActive(false);
    }
    showIfPresent(sevensHigh, false);
}

void TrumpSelection::showTableMessage(bool shown) const {
    if (table_->table) {
        table_->table->showMessage(shown);
    }
}

void TrumpSelection::onDestroy() {
    table_->trump.release(*this);
}

bool TrumpSelection::panelShown() const {
    return panel != nullptr && panel->activeInHierarchy();
}

Bot* TrumpSelection::selectingBot() const {
    const GameData* table = table_->table.get();
    // Only seats 1 and 2 are looked up, at index seat - 1; the player's seat 3 and an unset 0 give
    // null.
    if (table == nullptr || trumpSelectorID < 1 || trumpSelectorID > 2) {
        return nullptr;
    }
    GameObject* seat = table->playerManagers[static_cast<std::size_t>(trumpSelectorID - 1)];
    return seat == nullptr ? nullptr : seat->getComponent<Bot>();
}

void TrumpSelection::showSelectingMessage(const Bot& bot) const {
    // The table is used unchecked: opponentToChoose calls this only once selectingBot has found a
    // bot, which needs a table.
    if (table_->table->messageText != nullptr) {
        table_->table->messageText->setText(bot.playerName + " is selecting trump...");
    }
    showTableMessage(true);
}

Bot* TrumpSelection::opponentToChoose() {
    if (trumpSelectorID == kPlayerSeat) {
        raise(panel);
        return nullptr;
    }
    Bot* bot = selectingBot();
    if (bot == nullptr) {
        Log::line("Exception : no opponent names trump for seat " +
                  std::to_string(trumpSelectorID));
        return nullptr;
    }
    showSelectingMessage(*bot);
    return bot;
}

void TrumpSelection::trumpSelection() {
    trumpSelectorID = GameData::getPlayerID(5);
    if (Bot* bot = opponentToChoose()) {
        // An expert seat answers through a sequence of its own, so nothing is chosen yet on
        // return; the plain bot's answer reaches onClick at once.
        if (table_->expertPlays(trumpSelectorID)) {
            startSequence(table_->expert->nameTrump(*this, *bot));
            return;
        }
        onClick(bot->chooseTrumpSuit());
    }
}

void TrumpSelection::onClick(int suit) {
    // The range check guards the lookup by suit - 1 in suitSprites, whose fifth entry is for
    // kDefer.
    if (!table_->table || suit < 1 || suit > kDefer) {
        Log::line("Exception : no trump suit " + std::to_string(suit));
        return;
    }
    // Stored before the sequence starts, because checkSelectedTrump and showTrumpSuit read the
    // choice back from the table.
    table_->table->trumpSuit = suit;
    RoundHistory::noteTrumpChoice(trumpSelectorID, suit);
    if (suit == kDefer) {
        table_->noteDeferred();
    }
    startSequence(checkSelectedTrump());
    // A deferral has no achievement: 5 would give index 4, past the four entries, while Hearts, 3,
    // gives index 2 and so 104.
    if (trumpSelectorID == kPlayerSeat && suit != kDefer && !DealReplay::playing()) {
        AchievementInterface::Increment(kSuitAchievement[suit - 1]);
    }
}

Sequence TrumpSelection::checkSelectedTrump() {
    co_await showTrumpSuit();
    announceTrump(false);
    if (table_->table->trumpSuit == kDefer) {
        startSequence(automaticTrumpSelector());
    } else {
        table_->table->startBeginPlay();
    }
}

Sequence TrumpSelection::showTrumpSuit() {
    showIfPresent(panel, false);
    showTableMessage(false);
    if (trumpSuitImage == nullptr) {
        co_return;
    }
    const int suit = table_->table->trumpSuit;
    if (auto* image = trumpSuitImage->getComponent<Image>()) {
        image->setPicture(suitSprites[static_cast<std::size_t>(suit - 1)]);
        image->setEnabled(true);
    }
    if (trumpName != nullptr) {
        trumpName->setText(TableLabels::trumpName(suit));
        trumpName->gameObject().setActive(true);
    }
    showIfPresent(sevensHigh, table_->table->sevensAreHigh);
    if (!table_->mover) {
        co_return;
    }
    // The symbol appears in the middle of the table and flies to its place.
    const Vec3 place = trumpSuitImage->worldPosition();
    // The resting place had to be read before this line, as it is the slide's target. After a
    // deferral this sequence runs twice, and the second run starts only once the first slide has
    // been awaited, so it does not read a halfway position.
    trumpSuitImage->setLocalPosition({0.0F, 0.0F, 0.0F});
    co_await table_->mover->TranslateTo(*trumpSuitImage, place, kSlideSeconds, MoveType::Time);
}

Sequence TrumpSelection::automaticTrumpSelector() {
    Dealer* dealer = table_->dealerWithDeck();
    if (dealer == nullptr) {
        co_return;
    }
    // Both cards are noted before the deal below takes cards from the deck, and the result is
    // worked out from these copies.
    const CardValue first = dealer->deck->showCardValue(0);
    const CardValue second = dealer->deck->showCardValue(1);
    RoundHistory::noteDecidingCards(first, second);
    co_await dealer->distributeToAll(kDeferredCards);
    co_await wait(kDeferPauseSeconds);
    if (first.rank == second.rank) {
        // The ranks are equal, so first.rank serves for both. Play is not begun here: the new
        // choice goes through onClick, whose sequence does that.
        trumpSelection2(first.suit, first.rank, second.suit, first.rank);
        co_return;
    }
    // The ranks differ by now: a 9 of suit 2 against a 6 of suit 4 makes 2 trump. This replaces
    // the kDefer that onClick stored.
    table_->table->trumpSuit = first.rank > second.rank ? first.suit : second.suit;
    co_await showTrumpSuit();
    announceTrump(true);
    co_await wait(kDeferPauseSeconds);
    table_->table->startBeginPlay();
}

void TrumpSelection::announceTrump(bool byNextTwoCards) {
    GameData* table = table_->table.get();
    if (table == nullptr || table->messageText == nullptr) {
        return;
    }
    std::string line = TableLabels::trumpMessage(table->trumpSuit, byNextTwoCards);
    table->messageText->setText(line);
    table->showMessage(true);
    startSequence(hideAnnouncement(std::move(line)));
}

// The line is taken by value so that the sequence still owns it after the wait, when announceTrump
// has returned.
Sequence TrumpSelection::hideAnnouncement(std::string line) {
    co_await wait(kAnnounceSeconds);
    // A later line ("Illegal Move", the next announcement) keeps the label.
    GameData* table = table_->table.get();
    if (table != nullptr && table->messageText != nullptr && table->messageText->text() == line) {
        table->showMessage(false);
    }
}

void TrumpSelection::trumpSelection2(int s1, int r1, int s2, int r2) {
    for (std::size_t k = 0; k < suiteSymbols.size(); ++k) {
        const int value = static_cast<int>(k) + 1;
        // Button k stands for suit k + 1. With deciding suits 2 and 4 the buttons for 1, 3 and 5
        // go, so a second deferral is not offered. Nulling the entry keeps later passes off the
        // destroyed object.
        if (value != s1 && value != s2 && suiteSymbols[k] != nullptr) {
            engine().destroy(*suiteSymbols[k]);
            suiteSymbols[k] = nullptr;
        }
    }
    if (Bot* bot = opponentToChoose()) {
        if (table_->expertPlays(trumpSelectorID)) {
            startSequence(table_->expert->nameTrumpFromTwo(*this, *bot, {s1, r1}, {s2, r2}));
            return;
        }
        onClick(bot->chooseTrumpSuitFromTwo(s1, r1, s2, r2));
    }
}

// A new object pointer in the class needs a line here too, or a copy would keep pointing at the
// original's objects.
void TrumpSelection::remapReferences(const ObjectMap& map) {
    map.remapInPlace(panel);
    map.remapInPlace(trumpSuitImage);
    trumpName = map.remap(trumpName);
    map.remapInPlace(sevensHigh);
    for (GameObject*& button : suiteSymbols) {
        map.remapInPlace(button);
    }
}

}  // namespace th

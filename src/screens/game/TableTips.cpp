// Watching the round for the steps a new player is shown, and the bubble that says them.
#include "screens/game/TableTips.h"

#include <algorithm>
#include <utility>

#include "displays/ScoreHistory.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Services.h"
#include "players/CardSwap.h"
#include "players/PlayersContext.h"
#include "players/RandomPlayerManager.h"
#include "players/TrumpSelection.h"
#include "players/User.h"
#include "shell/Tips.h"
#include "table/DealReplay.h"
#include "table/GameData.h"
#include "table/TableLabels.h"

namespace th {
namespace {

// Walks a new player through a round by looking at the table each frame and putting at most one
// tip in the bubble. update() first notes the end of a game, then takes down a tip whose step is
// over or that the hint displaces, and last asks due() for the next one, which show() writes and
// places. start() has to run first, since active_ is false until then. The seen bits belong to the
// class, so they outlast one table, while shown_ and the round count belong to the component.
constexpr int kPlayerSeat = 3;
// Compared with the pot label's whole text in stakesIn(), so it must match character for character
// what that label says before the stakes.
constexpr std::string_view kEmptyPot = "$ 0";
constexpr std::string_view kRefused = "Illegal Move";

// The enum value is the bit's position: Follow is 4, giving 1 << 4 = 16. The same value indexes
// places in show(), so reordering the tips means reordering those too.
std::uint32_t bit(TableTips::Tip tip) {
    return 1U << static_cast<unsigned>(tip);
}

// Falls back to the seat number while a bot has no name yet, so seat 1 becomes "Seat 1". Seats
// other than 1 and the player's read the second bot's name.
std::string nameOf(int seat) {
    if (seat == kPlayerSeat) {
        return "you";
    }
    const std::string& name =
        seat == 1 ? RandomPlayerManager::pOneName : RandomPlayerManager::pTwoName;
    return name.empty() ? "Seat " + std::to_string(seat) : name;
}

// Seats count from 1 and the array from 0, so seat 3 reads index 2. Seat 0 would wrap round to a
// huge index: pass only 1 to 3.
int targetOf(int seat) {
    return TableState::tricksRequired[static_cast<std::size_t>(seat - 1)];
}

std::string suitOf(int suit) {
    return TableLabels::trumpName(suit);
}

}  // namespace

TableTips::TableTips(std::shared_ptr<PlayersContext> table) : table_(std::move(table)) {}

void TableTips::resetClassState() {
    seenThisGame_ = 0;
}

void TableTips::start() {
    active_ = Tips::on(services().settings());
    // The baseline for noteGameEnd(), read once at the opening, before this table's round can add
    // to the history.
    roundsAtOpen_ = ScoreHistory::finishedRounds();
    // An empty history, or a full one the table is about to clear, opens a new game.
    if (roundsAtOpen_ == 0 || roundsAtOpen_ >= TableState::Round) {
        seenThisGame_ = 0;
    }
    if (bubble != nullptr) {
        bubble->setActive(false);
    }
}

void TableTips::update() {
    // Comes before the active_ check, so the end of a game is recorded even at a table where tips
    // are off.
    noteGameEnd();
    if (!active_ || !table_->table) {
        return;
    }
    // Clearing a stale tip before asking due() lets the next one appear in the same frame.
    if (shown_ >= 0 && !stillAbout(static_cast<Tip>(shown_))) {
        dismiss();
    }
    // The hint asked for speaks over the same spot; the tip waits until it is gone.
    if (hintPlate != nullptr && hintPlate->activeInHierarchy()) {
        // The displaced tip keeps its seen bit and does not return after the hint. A step that
        // arrives meanwhile stays unseen, so its tip can still come if the step lasts longer than
        // the hint.
        if (shown_ >= 0) {
            dismiss();
        }
        return;
    }
    if (const int next = due(); next >= 0) {
        show(static_cast<Tip>(next));
    }
}

// The history grows by one when a round ends; the last round of a game ends the first game.
void TableTips::noteGameEnd() {
    // A deal played again is a round by itself, not the end of the player's first game.
    if (gameEndNoted_ || DealReplay::playing()) {
        return;
    }
    // A full history at the opening is the game before, about to be cleared.
    const int before = roundsAtOpen_ >= TableState::Round ? 0 : roundsAtOpen_;
    const int rounds = ScoreHistory::finishedRounds();
    // True only when the round played here is the one that fills the history: opened at Round - 1,
    // it holds once the count reaches Round. The gameEndNoted_ latch then keeps later frames from
    // reporting the same end again.
    if (rounds == before + 1 && rounds >= TableState::Round) {
        gameEndNoted_ = true;
        Tips::gameFinished(services().settings());
    }
}

// The order of the checks is the priority when several steps hold at once. Each returned tip is
// still unseen, so show() runs once for it rather than every frame.
int TableTips::due() const {
    const GameData& table = *table_->table;
    auto fresh = [](Tip tip) { return (seenThisGame_ & bit(tip)) == 0; };
    if (fresh(Tip::Follow) && playerMustFollow()) {
        return static_cast<int>(Tip::Follow);
    }
    const bool exchanging = swap != nullptr && !swap->canPlay && swap->cardListPanel != nullptr &&
                            swap->cardListPanel->activeInHierarchy();
    if (fresh(Tip::Exchange) && exchanging) {
        return static_cast<int>(Tip::Exchange);
    }
    // While the trump panel is up nothing below may speak: the answer is its own tip or none.
    if (trump != nullptr && trump->panelShown()) {
        return fresh(Tip::NameTrump) ? static_cast<int>(Tip::NameTrump) : -1;
    }
    const bool named = table.trumpSuit >= 1 && table.trumpSuit <= 4;
    // NameTrump must be unseen as well, so a player who has already been told about naming trump
    // this game is not told again when an opponent does it.
    if (fresh(Tip::TrumpNamed) && fresh(Tip::NameTrump) && named && trump != nullptr &&
        trump->trumpSelectorID != kPlayerSeat) {
        return static_cast<int>(Tip::TrumpNamed);
    }
    // If trump is set before this can show, the tip stays unseen and may come in a later round of
    // the game.
    if (fresh(Tip::Target) && table.trumpSuit == 0 && stakesIn()) {
        return static_cast<int>(Tip::Target);
    }
    return -1;
}

bool TableTips::stillAbout(Tip tip) const {
    const GameData& table = *table_->table;
    switch (tip) {
        case Tip::NameTrump:
            return trump != nullptr && trump->panelShown();
        case Tip::Exchange:
            // Looser than due(), which also wants the card list on screen: once shown, the tip
            // stays through the whole exchange until canPlay turns true.
            return swap != nullptr && !swap->canPlay;
        case Tip::Follow:
            return table.playerToMove == kPlayerSeat;
        case Tip::Target:
        // These two have no end of their own; they stay until a tap, a newer tip or the hint
        // removes them.
        case Tip::TrumpNamed:
            break;
    }
    return true;
}

// The player's move on a led suit the hand holds, with other suits in it that may not be
// played; or a card just refused.
bool TableTips::playerMustFollow() const {
    const GameData& table = *table_->table;
    if (table.playerToMove != kPlayerSeat || table.currentTrick.empty() || user == nullptr) {
        return false;
    }
    // The refusal message settles it without looking at the hand, but only on the player's move
    // with a card already led.
    if (table.messageText != nullptr && table.messageText->gameObject().activeSelf() &&
        table.messageText->text() == kRefused) {
        return true;
    }
    const int led = table.currentTrick.front().cardValue.suit;
    const auto& hand = user->myHand;
    const bool holdsLed =
        std::any_of(hand.begin(), hand.end(), [led](CardValue c) { return c.suit == led; });
    const bool holdsOther =
        std::any_of(hand.begin(), hand.end(), [led](CardValue c) { return c.suit != led; });
    // With suit 3 led, a hand of suits 3, 3 and 4 gives true. A hand all of suit 3 gives false, as
    // every card may be played, and so does one without a 3, as there is nothing to follow.
    return holdsLed && holdsOther;
}

bool TableTips::stakesIn() const {
    return pot != nullptr && !pot->text().empty() && pot->text() != kEmptyPot;
}

// Reads the table at the moment of the call. show() calls it once per tip, so the words in the
// bubble do not change while it is up.
std::string TableTips::say(Tip tip) const {
    const GameData* table = table_->table.get();
    switch (tip) {
        case Tip::Target: {
            const int bet = TableState::BetChips;
            return "Your target: " + std::to_string(targetOf(kPlayerSeat)) + " tricks. " +
                   nameOf(1) + " needs " + std::to_string(targetOf(1)) + ", " + nameOf(2) + " " +
                   std::to_string(targetOf(2)) + ". Each seat staked " + std::to_string(bet) +
                   "; beat your target by the most to win " + std::to_string(3 * bet) + ".";
        }
        case Tip::NameTrump:
            return "You have the target of 5: name trump from these five cards, or let the next "
                   "two cards decide. You lead the first trick.";
        case Tip::TrumpNamed: {
            const int suit = table != nullptr ? table->trumpSuit : 0;
            const int chooser = trump != nullptr ? trump->trumpSelectorID : 0;
            return nameOf(chooser) + " has the target of 5, named " + suitOf(suit) +
                   " trump and leads. A trump beats every card of another suit.";
        }
        case Tip::Exchange:
            if (swap != nullptr && swap->playerLeads()) {
                return "You beat your target last round: pull a card from a seat that fell "
                       "short, then give one of yours back for it.";
            }
            return "You fell short of your target last round: a seat that beat its target "
                   "pulls a card from you and gives one back.";
        case Tip::Follow: {
            const int led = table != nullptr && !table->currentTrick.empty()
                                ? table->currentTrick.front().cardValue.suit
                                : 0;
            return suitOf(led) + " were led: you hold " + suitOf(led) +
                   ", so you must play one of them.";
        }
    }
    return {};
}

void TableTips::show(Tip tip) {
    seenThisGame_ |= bit(tip);
    shown_ = static_cast<int>(tip);
    if (text != nullptr) {
        text->setText(say(tip));
    }
    if (closeHint != nullptr) {
        // A pointer that moves without a press is a mouse: it clicks rather than taps.
        closeHint->setText(engine().input().hoverSeen() ? kClickToClose : kTapToClose);
    }
    if (bubble != nullptr) {
        bubble->setLocalPosition(places[static_cast<std::size_t>(tip)]);
        bubble->setActive(true);
    }
}

void TableTips::dismiss() {
    shown_ = -1;
    if (bubble != nullptr && bubble->activeSelf()) {
        bubble->setActive(false);
    }
}

bool TableTips::showing(Tip tip) const {
    return shown_ == static_cast<int>(tip);
}

bool TableTips::anyShowing() const {
    return shown_ >= 0;
}

bool TableTips::cameThisGame(Tip tip) {
    return (seenThisGame_ & bit(tip)) != 0;
}

// Points a copy at its own counterparts of the scene objects and components. A new pointer member
// of that kind needs a line here; table_ is not remapped.
void TableTips::remapReferences(const ObjectMap& map) {
    map.remapInPlace(bubble);
    map.remapInPlace(text);
    map.remapInPlace(closeHint);
    trump = map.remap(trump);
    swap = map.remap(swap);
    user = map.remap(user);
    map.remapInPlace(pot);
    map.remapInPlace(hintPlate);
}

}  // namespace th

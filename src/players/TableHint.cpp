// The hint button's question to the Expert and the answer laid over the table.
#include "players/TableHint.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "players/Bot.h"
#include "players/CardSwap.h"
#include "players/ExpertTable.h"
#include "players/HintText.h"
#include "players/PlayersContext.h"
#include "players/TrumpSelection.h"
#include "players/User.h"
#include "table/GameData.h"

namespace th {
namespace {

// Works out which decision seat 3 faces, puts it to the Expert when the button is pressed, and
// lays the answer over the table. Each update() takes a Moment, a small summary of the round; when
// it differs from shownFor_, the old hint is cleared and the button shown or hidden. A press
// starts showHint(), which waits for the Expert and, if the Moment is still the same afterwards,
// stores the answer in choice_ and lifts the card or suit. lifted_ ties lift() to clear(): what
// one raises by kLift the other lowers again.
constexpr int kPlayerSeat = 3;

void setShown(GameObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) {
        object->setActive(shown);
    }
}

// The two suits the panel still offers after two deciding cards of equal rank; none otherwise.
std::vector<int> suitsOffered(const TrumpSelection& trump) {
    std::vector<int> suits;
    for (std::size_t k = 0; k < trump.suiteSymbols.size(); ++k) {
        // A null entry is a suit no longer offered. Entries count from 0 and suits from 1, so
        // buttons left at entries 1 and 3 give suits 2 and 4.
        if (trump.suiteSymbols[k] != nullptr) {
            suits.push_back(static_cast<int>(k) + 1);
        }
    }
    return suits;
}

int countOffered(const TrumpSelection& trump) {
    return static_cast<int>(std::count_if(trump.suiteSymbols.begin(), trump.suiteSymbols.end(),
                                          [](const GameObject* b) { return b != nullptr; }));
}

int targetOfPlayer() {
    return TableState::tricksRequired[kPlayerSeat - 1];
}

}  // namespace

TableHint::TableHint(std::shared_ptr<PlayersContext> table) : table_(std::move(table)) {}

void TableHint::awake() {
    setShown(button, false);
    setShown(plate, false);
    setShown(glow, false);
}

TableHint::Decision TableHint::decision() const {
    const GameData* table = table_->table.get();
    if (table == nullptr || user == nullptr) {
        return Decision::None;
    }
    // The order of the tests matters: an open trump panel wins over the exchange, and the exchange
    // over a card to play.
    if (trump != nullptr && trump->panelShown() && trump->trumpSelectorID == kPlayerSeat) {
        return Decision::Trump;
    }
    if (swap != nullptr && !swap->canPlay) {
        // Give needs a card already selected, since showHint() reads the last selected one; until
        // then there is no decision while canPlay is false.
        const bool giving =
            swap->playerLeads() && swap->canGive && !swap->selectedCardsValue.empty();
        return giving ? Decision::Give : Decision::None;
    }
    const bool moving = table->playerToMove == kPlayerSeat && !user->myHand.empty();
    return moving ? Decision::Play : Decision::None;
}

TableHint::Moment TableHint::moment() const {
    Moment m;
    m.decision = decision();
    m.plays = !table_->expert ? 0 : table_->expert->plays().size();
    m.exchanged = !table_->expert ? 0 : static_cast<int>(table_->expert->exchanges().size());
    m.suitsOffered = trump == nullptr ? 0 : countOffered(*trump);
    return m;
}

void TableHint::update() {
    const Moment now = moment();
    // Leaving here while nothing has changed keeps a shown hint in place; going on would clear it
    // at the next update.
    if (now == shownFor_) {
        return;
    }
    shownFor_ = now;
    clear();
    setShown(button, now.decision != Decision::None);
}

void TableHint::OnClickHint() {
    const Moment now = moment();
    if (asking_ || now.decision == Decision::None || !table_->expert) {
        return;
    }
    clear();
    // Recorded so that the next update() does not take this press for a change and clear the hint.
    shownFor_ = now;
    startSequence(showHint(now));
}

Sequence TableHint::showHint(Moment at) {
    ExpertTable& expert = *table_->expert;
    const GameData& table = *table_->table;
    const bool beforeTricks = at.decision != Decision::Play;
    SeatView view = expert.viewOf(table, kPlayerSeat, user->myHand, beforeTricks);
    ExpertTable::Ask ask = [](ExpertStrategy& s, const SeatView& v) { return s.choosePlay(v); };
    if (at.decision == Decision::Trump) {
        // Copied into the question, which then does not depend on the panel while the Expert
        // thinks. Exactly two suits call for the choice between two; other counts ask for a free
        // one.
        const std::vector<int> two = suitsOffered(*trump);
        ask = [two](ExpertStrategy& s, const SeatView& v) {
            return two.size() == 2 ? s.chooseTrumpFromTwo(v, two[0], two[1]) : s.chooseTrump(v);
        };
    } else if (at.decision == Decision::Give) {
        const Bot* giver = swap->bot == nullptr ? nullptr : swap->bot->getComponent<Bot>();
        const CardValue pulled = swap->slotValue(swap->selectedCardsValue.back());
        const int from = giver == nullptr ? 0 : giver->playerID;
        // The player may give back any card of the hand.
        ask = [from, pulled, hand = user->myHand](ExpertStrategy& s, const SeatView& v) {
            return s.chooseGiveBack(v, from, pulled, hand);
        };
    }
    // Set before the wait and cleared right after it, so a second press in between is turned away
    // in OnClickHint().
    asking_ = true;
    // Lives in the sequence's own frame, so it stays valid across the wait.
    ExpertChoice answer;
    Sequence asked = expert.think(kPlayerSeat, std::move(view), std::move(ask), answer);
    co_await std::move(asked);
    asking_ = false;
    // The decision may have passed while the Expert thought.
    if (moment() == at) {
        choice_ = answer;
        showAnswer(at.decision);
    }
}

void TableHint::showAnswer(Decision d) {
    if (d == Decision::Trump) {
        const int suit = choice_.suit;
        // Guards the index below: suit 1 uses entry 0, and a suit outside 1 to kDefer shows
        // nothing.
        if (suit >= 1 && suit <= TrumpSelection::kDefer) {
            lift(trump->suiteSymbols[static_cast<std::size_t>(suit - 1)]);
            setText(HintText::forTrump(choice_, targetOfPlayer()));
        }
        return;
    }
    GameObject* slot = handSlotOf(choice_.card);
    if (slot == nullptr) {
        return;
    }
    lift(slot);
    setText(d == Decision::Give ? HintText::forGiveBack(choice_, targetOfPlayer())
                                : HintText::forPlay(choice_, targetOfPlayer()));
}

GameObject* TableHint::handSlotOf(CardValue card) const {
    if (card.isNone()) {
        return nullptr;
    }
    for (int k = user->leftIndex; k <= user->rightIndex; ++k) {
        if (user->slotValue(k) == card) {
            return user->cardObjects[static_cast<std::size_t>(k)];
        }
    }
    return nullptr;
}

// Compares addresses and does not look inside the object, so it can be asked about one already
// destroyed. The null test is needed because emptied entries of suiteSymbols would match a null
// pointer.
bool TableHint::stillThere(const GameObject* object) const {
    const bool inHand =
        user != nullptr && std::find(user->cardObjects.begin(), user->cardObjects.end(), object) !=
                               user->cardObjects.end();
    const bool onPanel =
        trump != nullptr && std::find(trump->suiteSymbols.begin(), trump->suiteSymbols.end(),
                                      object) != trump->suiteSymbols.end();
    return object != nullptr && (inHand || onPanel);
}

void TableHint::lift(GameObject* target) {
    if (target == nullptr) {
        return;
    }
    Vec3 p = target->localPosition();
    p.y += kLift;
    target->setLocalPosition(p);
    lifted_ = target;
    if (glow != nullptr) {
        // The glow takes the target's parent first, so that the same local position p puts it over
        // the target.
        glow->setParent(target->parent(), false);
        glow->setAsLastSibling();
        glow->setLocalPosition(p);
        glow->setSize(target->size() + Vec2{kGlowMargin, kGlowMargin});
        setShown(glow, true);
    }
}

void TableHint::clear() {
    // A card the hand has since destroyed is gone from its list and is left alone.
    if (lifted_ != nullptr && stillThere(lifted_)) {
        Vec3 p = lifted_->localPosition();
        p.y -= kLift;
        lifted_->setLocalPosition(p);
    }
    // Forgotten at once, so a second clear() cannot lower the same card twice.
    lifted_ = nullptr;
    setShown(glow, false);
    setText("");
}

void TableHint::setText(const std::string& line) const {
    if (text != nullptr && text->text() != line) {
        text->setText(line);
    }
    setShown(plate, !line.empty());
}

void TableHint::remapReferences(const ObjectMap& map) {
    map.remapInPlace(button);
    map.remapInPlace(plate);
    text = map.remap(text);
    map.remapInPlace(glow);
    user = map.remap(user);
    trump = map.remap(trump);
    swap = map.remap(swap);
}

}  // namespace th

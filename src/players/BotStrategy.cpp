// The computer opponent's rules: trump choice, void deduction, leads, follows and discards.
#include "players/BotStrategy.h"

#include <algorithm>
#include <utility>

#include "platform/Log.h"

namespace th {
namespace {

// Decides a computer seat's moves from its own hand lists and the public table state. Play notes
// which suits the other seats must be out of, picks the lead, second or third rule by the number
// of cards in the trick, and takes the result out of the hand. Those rules share one discard for
// when they cannot or will not win. The val and suits arrays are scratch shared by the trump
// choice and that discard, so both trump steps must be finished before the first discard
// overwrites them. The last methods choose the card given back in an exchange.
constexpr int kLowestRank = 7;
constexpr int kHighestRank = 16;
// One past the last suit, so it cannot be mistaken for a real choice.
constexpr int kDeferTrump = 5;
// A best total of exactly 20 still defers: ranks 7 and 11 alone give 8 + 12 = 20, while 7 and 12
// give 21 and name the suit.
constexpr int kTrumpThreshold = 20;
constexpr int kHighestGivableRank = 12;

bool validSuit(int suit) {
    return suit >= 1 && suit <= TableState::kSuits;
}
// Suits and seats count from 1, the arrays from 0. An argument of 0 would wrap to a huge index, so
// range checks have to come first.
std::size_t at(int oneBased) {
    return static_cast<std::size_t>(oneBased - 1);
}

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void BotStrategy::add(CardValue card) {
    if (validSuit(card.suit)) {
        myHand[at(card.suit)].push_back(card.rank);
    }
}

// Moves suits together with val, so position i of both arrays keeps describing the same suit. Four
// entries need at most three passes.
void BotStrategy::sortTotalsDescending() {
    // Three passes that swap only on a strictly smaller left total: ties keep the lower suit.
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t i = 0; i + 1 < val.size(); ++i) {
            if (val[i] < val[i + 1]) {
                std::swap(val[i], val[i + 1]);
                std::swap(suits[i], suits[i + 1]);
            }
        }
    }
}

// Each card adds its rank plus one, so a long suit and high ranks both count. The sums go on top
// of what val already holds, so val must start at zero with suits in the order 1 to 4. The sorted
// totals stay behind for chooseTrumpSuitFromTwo.
int BotStrategy::chooseTrumpSuit() {
    for (std::size_t i = 0; i < myHand.size(); ++i) {
        for (int rank : myHand[i]) {
            val[i] += rank + 1;
        }
    }
    sortTotalsDescending();
    return val[0] <= kTrumpThreshold ? kDeferTrump : suits[0];
}

// Adds each of the two new cards to the total its suit already has, using the same rank plus one.
// It needs val and suits as chooseTrumpSuit left them.
int BotStrategy::chooseTrumpSuitFromTwo(int s1, int r1, int s2, int r2) const {
    // The totals are sorted by now, so a suit has to be looked up by value and not by position.
    auto totalOf = [this](int suit) {
        for (std::size_t i = 0; i < suits.size(); ++i) {
            if (suits[i] == suit) {
                return val[i];
            }
        }
        return 0;
    };
    const int score1 = totalOf(s1) + r1 + 1;
    const int score2 = totalOf(s2) + r2 + 1;
    // A tie goes to the second card: totals 12 and 10 with new ranks 9 and 11 both reach 22, and
    // s2 is named.
    return score1 > score2 ? s1 : s2;
}

CardValue BotStrategy::Play() {
    if (gameManager == nullptr || cardCount() == 0) {
        Log::warning("Bot has no card to play");
        return {};
    }
    // The void records must be up to date before a rule runs, because the rules ask them who may
    // ruff.
    addInfo(nextSeat());
    addInfo(seatAfterNext());
    CardValue choice;
    switch (gameManager->currentTrick.size()) {
        case 0:
            choice = firstTurn();
            break;
        case 1:
            choice = secondTurn();
            break;
        case 2:
            choice = thirdTurn();
            break;
        default:
            break;
    }
    // A rule that picked a card not in the hand is treated like any other invalid choice.
    if (!isValidMove(choice) || !holds(choice)) {
        // The fallback only reads the hand, so the card it returns still has to be removed below.
        choice = throwRandomCard();
    }
    removeCard(choice);
    return choice;
}

bool BotStrategy::heldSuit(int suit) const {
    return validSuit(suit) && !myHand[at(suit)].empty();
}

bool BotStrategy::mustFollowSuit(int suit) const {
    return heldSuit(suit);
}

// Returns 0 for a suit not held. That is below the lowest rank, so isValidMove turns down a card
// built from it.
int BotStrategy::minRank(int suit) const {
    if (!heldSuit(suit)) {
        return 0;
    }
    const auto& ranks = myHand[at(suit)];
    return *std::min_element(ranks.begin(), ranks.end());
}

int BotStrategy::maxRank(int suit) const {
    if (!heldSuit(suit)) {
        return 0;
    }
    const auto& ranks = myHand[at(suit)];
    return *std::max_element(ranks.begin(), ranks.end());
}

// The cheapest held card that beats the given rank, or 0 when none does. With 8, 11 and 14 held,
// rank 9 gives 11 and rank 14 gives 0.
int BotStrategy::minRankGreaterThan(int suit, int rank) const {
    if (!heldSuit(suit)) {
        return 0;
    }
    for (int r = rank + 1; r <= kHighestRank; ++r) {
        if (contains(myHand[at(suit)], r)) {
            return r;
        }
    }
    return 0;
}

// The unplayed cards include this hand's own, so when maxRank equals this value no other hand has
// a higher card of the suit.
int BotStrategy::maxRankRemainingCards(int suit) const {
    if (gameManager == nullptr || !validSuit(suit)) {
        return 0;
    }
    const auto& ranks = gameManager->remainingCards[at(suit)];
    return ranks.empty() ? 0 : *std::max_element(ranks.begin(), ranks.end());
}

// Comparing sizes is enough because the held cards are among the unplayed ones: three unplayed and
// three held leaves none elsewhere. A suit with no unplayed cards matches too, at 0 and 0. Trump
// is covered as well, which is what lets mayRuff rule a seat out.
void BotStrategy::addInfo(int pID) {
    if (gameManager == nullptr || pID < 1 || pID > TableState::kSeats) {
        return;
    }
    auto& voids = gameManager->noCards[at(pID)];
    for (int suit = 1; suit <= TableState::kSuits; ++suit) {
        // Every unplayed card of the suit is in this hand, so seat pID has none.
        const bool allHere =
            gameManager->remainingCards[at(suit)].size() == myHand[at(suit)].size();
        if (allHere && !contains(voids, suit)) {
            voids.push_back(suit);
        }
    }
}

int BotStrategy::trump() const {
    return gameManager == nullptr ? 0 : gameManager->trumpSuit;
}
int BotStrategy::nextSeat() const {
    return TableState::nextPlayer(playerID);
}
int BotStrategy::seatAfterNext() const {
    return TableState::nextPlayer(nextSeat());
}

bool BotStrategy::recordedVoid(int seat, int suit) const {
    return gameManager != nullptr && seat >= 1 && seat <= TableState::kSeats &&
           contains(gameManager->noCards[at(seat)], suit);
}

// Works from recorded voids only: a seat with no record for the suit is taken to follow it, and
// one with no record for trump is taken to hold one.
bool BotStrategy::mayRuff(int seat, int suit) const {
    return recordedVoid(seat, suit) && !recordedVoid(seat, trump());
}

BotStrategy::SuitOrder BotStrategy::candidateSuits() const {
    SuitOrder order;
    const int trumpSuit = trump();
    if (heldSuit(trumpSuit)) {
        // The count is raised first and then used as a one-based position, so the first suit lands
        // at index 0.
        order.suit[at(++order.count)] = trumpSuit;
    }
    for (int suit = 1; suit <= TableState::kSuits; ++suit) {
        if (suit != trumpSuit && heldSuit(suit)) {
            order.suit[at(++order.count)] = suit;
        }
    }
    return order;
}

// Leads the first suit, trump before the others, whose top card here is the highest unplayed.
// Without such a suit it gives up a low card.
CardValue BotStrategy::firstTurn() {
    if (gameManager == nullptr) {
        return {};
    }
    const SuitOrder order = candidateSuits();
    for (int k = 0; k < order.count; ++k) {
        const int suit = order.suit[static_cast<std::size_t>(k)];
        const int top = maxRank(suit);
        if (top != maxRankRemainingCards(suit)) {
            continue;
        }
        // A winning card of a side suit is held back while either opponent may ruff it. Trump
        // needs no such test.
        if (suit != trump() && (mayRuff(nextSeat(), suit) || mayRuff(seatAfterNext(), suit))) {
            continue;
        }
        return {suit, top};
    }
    return throwLowCard();
}

// One seat still plays after this one, so a high card is spent only when it should hold against
// that seat.
CardValue BotStrategy::secondTurn() {
    if (gameManager == nullptr || gameManager->currentTrick.empty()) {
        return {};
    }
    const CardValue led = gameManager->currentTrick[0].cardValue;
    const int last = nextSeat();
    if (mustFollowSuit(led.suit)) {
        const int top = maxRank(led.suit);
        if (top >= led.rank && top == maxRankRemainingCards(led.suit)) {
            const bool lastCannotRuff =
                led.suit == trump() || !recordedVoid(last, led.suit) || recordedVoid(last, trump());
            if (lastCannotRuff) {
                return {led.suit, top};
            }
            // The last seat may ruff, so the cheapest winner is risked instead of the top one.
            // With 9 led and 10 and 14 held, this plays 10 and keeps 14. A higher card exists,
            // since the top one is above the led rank.
            return {led.suit, minRankGreaterThan(led.suit, led.rank)};
        }
        return {led.suit, minRank(led.suit)};
    }
    // Without the led suit, a trump is kept back if the last seat might ruff too and could go
    // higher.
    if (!heldSuit(trump()) || mayRuff(last, led.suit)) {
        return throwLowCard();
    }
    return {trump(), minRank(trump())};
}

// Nobody plays afterwards, so the cheapest card that wins is enough.
CardValue BotStrategy::thirdTurn() {
    if (gameManager == nullptr || gameManager->currentTrick.size() < 2) {
        return {};
    }
    const CardValue led = gameManager->currentTrick[0].cardValue;
    const CardValue second = gameManager->currentTrick[1].cardValue;
    if (mustFollowSuit(led.suit)) {
        // Stays 0 when nothing can win. With 9 led and 12 second, holding 10 and 13 plays 13,
        // while holding 10 and 11 plays 10.
        int beat = 0;
        if (second.suit == led.suit) {
            beat = minRankGreaterThan(led.suit, std::max(led.rank, second.rank));
        } else if (second.suit != trump()) {
            beat = minRankGreaterThan(led.suit, led.rank);
        }
        // After a ruff the trick is lost to this suit, so the lowest card goes.
        return {led.suit, beat != 0 ? beat : minRank(led.suit)};
    }
    if (!heldSuit(trump())) {
        return throwLowCard();
    }
    if (second.suit == trump()) {
        // Only a trump above the second player's wins now. A lower one would be wasted, so a
        // discard goes instead.
        const int overRuff = minRankGreaterThan(trump(), second.rank);
        return overRuff == 0 ? throwLowCard() : CardValue{trump(), overRuff};
    }
    return {trump(), minRank(trump())};
}

// Gives up the lowest card of the held side suit with the fewest unplayed cards, and a trump only
// when no side suit is held.
CardValue BotStrategy::throwLowCard() {
    if (gameManager == nullptr) {
        return {};
    }
    for (std::size_t i = 0; i < val.size(); ++i) {
        val[i] = static_cast<int>(gameManager->remainingCards[i].size());
    }
    // val was just refilled in suit order, so suits must return to that order before the two are
    // sorted together.
    suits = {1, 2, 3, 4};
    sortTotalsDescending();
    // Fewest unplayed cards first: the suit least worth keeping.
    for (int pos = TableState::kSuits - 1; pos >= 0; --pos) {
        const std::size_t i = static_cast<std::size_t>(pos);
        if (val[i] == 0 || suits[i] == trump() || !heldSuit(suits[i])) {
            continue;
        }
        return {suits[i], minRank(suits[i])};
    }
    return {trump(), minRank(trump())};
}

// Draws nothing at random: it takes the earliest-arrived card of the first candidate suit, which
// is trump when held.
CardValue BotStrategy::throwRandomCard() const {
    const SuitOrder order = candidateSuits();
    if (order.count == 0) {
        return {};
    }
    const int suit = order.suit[0];
    return {suit, myHand[at(suit)].front()};
}

// Checks ranges and the duty to follow suit, not whether the card is in the hand. Play asks holds
// for that.
bool BotStrategy::isValidMove(CardValue card) const {
    if (card.rank < kLowestRank || card.rank > kHighestRank || !validSuit(card.suit)) {
        return false;
    }
    if (gameManager == nullptr || gameManager->currentTrick.empty()) {
        return true;
    }
    const int led = gameManager->currentTrick[0].cardValue.suit;
    return card.suit == led || !mustFollowSuit(led);
}

int BotStrategy::cardCount() const {
    int count = 0;
    for (const auto& ranks : myHand) {
        count += static_cast<int>(ranks.size());
    }
    return count;
}

bool BotStrategy::holds(CardValue card) const {
    return validSuit(card.suit) && contains(myHand[at(card.suit)], card.rank);
}

bool BotStrategy::removeCard(CardValue card) {
    if (!validSuit(card.suit)) {
        return false;
    }
    auto& ranks = myHand[at(card.suit)];
    auto it = std::find(ranks.begin(), ranks.end(), card.rank);
    if (it == ranks.end()) {
        return false;
    }
    // Erasing keeps the arrival order of the other ranks, which throwRandomCard and cards depend
    // on.
    ranks.erase(it);
    return true;
}

std::vector<CardValue> BotStrategy::cards() const {
    std::vector<CardValue> all;
    all.reserve(static_cast<std::size_t>(cardCount()));
    for (int suit = 1; suit <= TableState::kSuits; ++suit) {
        for (int rank : myHand[at(suit)]) {
            all.emplace_back(suit, rank);
        }
    }
    return all;
}

// The limit is inclusive: rank 12 may go back, rank 13 may not.
bool BotStrategy::isGivable(CardValue card, int trumpSuit) {
    return card.rank <= kHighestGivableRank && card.suit != trumpSuit;
}

bool BotStrategy::hasGivableCard(int trumpSuit) const {
    const auto all = cards();
    return std::any_of(all.begin(), all.end(),
                       [trumpSuit](CardValue c) { return isGivable(c, trumpSuit); });
}

CardValue BotStrategy::lowestCard() const {
    CardValue lowest;
    for (CardValue c : cards()) {
        // The strict comparison keeps the first card found, and cards lists suits in ascending
        // order, so the lower suit wins a tie.
        if (lowest.isNone() || c.rank < lowest.rank) {
            lowest = c;
        }
    }
    return lowest;
}

CardValue BotStrategy::lowestGivableCard(int trumpSuit) const {
    CardValue lowest;
    for (CardValue c : cards()) {
        if (isGivable(c, trumpSuit) && (lowest.isNone() || c.rank < lowest.rank)) {
            lowest = c;
        }
    }
    return lowest.isNone() ? lowestCard() : lowest;
}

std::vector<CardValue> BotStrategy::returnCandidates(int trumpSuit) const {
    std::vector<CardValue> candidates;
    for (CardValue c : cards()) {
        if (isGivable(c, trumpSuit)) {
            candidates.push_back(c);
        }
    }
    if (candidates.empty() && cardCount() > 0) {
        candidates.push_back(lowestCard());
    }
    return candidates;
}

CardValue BotStrategy::randomGivableCard(Random& random, int trumpSuit) const {
    std::vector<CardValue> givable;
    for (CardValue c : cards()) {
        if (isGivable(c, trumpSuit)) {
            givable.push_back(c);
        }
    }
    // With nothing givable a draw would never end, so the lowest card goes instead.
    if (givable.empty()) {
        return lowestCard();
    }
    // Indexing this way relies on range leaving out its upper end.
    return givable[static_cast<std::size_t>(random.range(0, static_cast<int>(givable.size())))];
}

}  // namespace th

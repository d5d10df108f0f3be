// Targets, turn order and the bookkeeping of each card and trick.
#include "table/TableState.h"

#include <algorithm>
#include <numeric>

#include "displays/ScoreHistory.h"
#include "table/TrickRules.h"

namespace th {
namespace {

// Keeps the books of the game without drawing anything. setTricks draws or rotates the targets and
// applies the carries; recordMove then books each card until it returns true, when resolveTrick
// must count and clear the trick before another card is booked. settleRoundScores turns counts
// into balances for ScoreHistory, from which updateScoreRound reads the next carries. Targets and
// counts are static and outlast a table, while the trick and the knowledge about hands belong to
// one object.
bool validSeat(int pID) {
    return pID >= 1 && pID <= TableState::kSeats;
}
bool validSuit(int suit) {
    return suit >= 1 && suit <= TableState::kSuits;
}
// Check the range first: 0 would wrap round to a huge index.
std::size_t at(int oneBased) {
    return static_cast<std::size_t>(oneBased - 1);
}

void removeValue(std::vector<int>& list, int value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) {
        list.erase(it);
    }
}

}  // namespace

void TableState::resetClassState() {
    tricksRequired = {0, 0, 0};
    firstRound = true;
    tricksTaken = {0, 0, 0};
    BetChips = 500;
    Round = 3;
}

int TableState::nextPlayer(int pID) {
    // Seat 3 wraps to seat 1: 3 % 3 + 1 = 1.
    return (pID % kSeats) + 1;
}

int TableState::getPlayerID(int n) {
    for (int seat = 1; seat <= kSeats; ++seat) {
        if (tricksRequired[at(seat)] == n) {
            return seat;
        }
    }
    return 0;
}

void TableState::randomize(Random& random) {
    const int a = random.range(1, 3);
    tricksRequired[at(a)] = 2;
    // Since a counts from 1, a % 3 is already the index of the next seat: a = 2 puts 3 at seat 3
    // and 5 at seat 1.
    tricksRequired[static_cast<std::size_t>(a % 3)] = 3;
    tricksRequired[static_cast<std::size_t>((a % 3 + 1) % 3)] = 5;
}

void TableState::rightRotateByOne(std::array<int, kSeats>& arr) {
    // Reverse iterators turn the left rotation into a right one: {2, 3, 5} becomes {5, 2, 3}.
    std::rotate(arr.rbegin(), arr.rbegin() + 1, arr.rend());
}

void TableState::leftRotateByOne(std::span<int> arr) {
    if (!arr.empty()) {
        std::rotate(arr.begin(), arr.begin() + 1, arr.end());
    }
}

void TableState::setTricks(Random& random) {
    if (firstRound) {
        firstRound = false;
        randomize(random);
    } else {
        rightRotateByOne(tricksRequired);
    }
    updateScoreRound();
}

void TableState::updateScoreRound() {
    const int count = ScoreHistory::finishedRounds();
    if (count >= Round) {
        ScoreHistory::ResetScores();
        tricksTaken = {0, 0, 0};
    } else if (count > 0) {
        for (int seat = 1; seat <= kSeats; ++seat) {
            // Adds to the counts, so they must be zero beforehand, as closeTable leaves them;
            // balances left by settleRoundScores would count twice.
            tricksTaken[at(seat)] += ScoreHistory::scoreOf(seat, count - 1);
        }
    }
}

bool TableState::isTerminal() {
    // Carries don't upset this total: targets 2, 3 and 5 sum to 10, so the balances of a full
    // round sum to 0.
    return std::accumulate(tricksTaken.begin(), tricksTaken.end(), 0) == kTricksPerRound;
}

void TableState::initRemainingCards() {
    for (int suit = 1; suit <= kSuits; ++suit) {
        auto& ranks = remainingCards[at(suit)];
        // Two suits of seven ranks and two of eight make 30 cards, ten for each seat. The ranks
        // are appended, so the lists must start empty.
        if (suit >= 3) {
            ranks.push_back(sevenRank(suit, sevensAreHigh));
        }
        for (int rank = 8; rank <= 14; ++rank) {
            ranks.push_back(rank);
        }
    }
}

void TableState::noteVoid(int playerID, int suit) {
    if (!validSuit(suit)) {
        return;
    }
    auto& voids = noCards[at(playerID)];
    if (std::find(voids.begin(), voids.end(), suit) == voids.end()) {
        voids.push_back(suit);
    }
}

bool TableState::recordMove(CardValue card, int playerID) {
    if (!validSeat(playerID)) {
        return false;
    }
    currentTrick.emplace_back(card, playerID);
    if (validSuit(card.suit)) {
        removeValue(remainingCards[at(card.suit)], card.rank);
        // Playing a suit disproves an earlier guess that the seat had none of it.
        removeValue(noCards[at(playerID)], card.suit);
    }
    const int led = currentTrick.front().cardValue.suit;
    const bool renounced = card.suit != led;
    if (currentTrick.size() == 2 && renounced) {
        noteVoid(playerID, led);
    }
    if (currentTrick.size() < 3) {
        // Only an unfinished trick passes the turn on; after the third card evaluateTrick gives it
        // to the winner.
        playerToMove = nextPlayer(playerID);
        return false;
    }
    if (renounced) {
        noteVoid(playerID, led);
        // Last to play, unable to follow and not trumping: taken to hold no trump either.
        if (card.suit != trumpSuit) {
            noteVoid(playerID, trumpSuit);
        }
    }
    return true;
}

int TableState::getTrickWinner() const {
    return TrickRules::winner(currentTrick, trumpSuit);
}

int TableState::resolveTrick() {
    // Must come before the clear, as the winner is worked out from currentTrick.
    const int winner = getTrickWinner();
    if (validSeat(winner)) {
        ++tricksTaken[at(winner)];
    }
    currentTrick.clear();
    return winner;
}

std::array<int, TableState::kSeats> TableState::settleRoundScores() {
    std::array<int, kSeats> scores{};
    for (int seat = 1; seat <= kSeats; ++seat) {
        const std::size_t i = at(seat);
        scores[i] = tricksTaken[i] - tricksRequired[i];
        tricksTaken[i] = scores[i];
        ScoreHistory::addScore(scores[i], seat);
    }
    ScoreHistory::addTrick(tricksRequired);
    return scores;
}

int TableState::roundWinner(const std::array<int, kSeats>& scores) {
    int best = 0;
    int winner = 0;
    for (int seat = 1; seat <= kSeats; ++seat) {
        // Strictly greater, starting from 0: {1, 1, -2} picks seat 1, and all zeros pick nobody.
        if (scores[at(seat)] > best) {
            best = scores[at(seat)];
            winner = seat;
        }
    }
    return winner;
}

void TableState::closeTable() {
    tricksTaken = {0, 0, 0};
}

}  // namespace th

// The search: alpha-beta over the cards left, equal cards tried once, trick ends remembered.
#include "players/TrickSearch.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "table/TableState.h"
#include "table/TrickRules.h"

namespace th {
namespace {

// Finds what a position is worth to seat_, which maximises utility() while the other seats either
// minimise it or play the one card ClassicModel picks. rootValues() and value() load a position
// into the members, then close in on the result with repeated narrow searches, starting from
// guess_. search() and playAndSearch() call each other on that one shared position, so each card
// played must be taken back exactly. Results are remembered at trick starts only and count for one
// load(). Once a limit sets aborted_, the numbers coming back mean nothing and callers must drop
// them.
constexpr int kInfinity = std::numeric_limits<std::int16_t>::max();
constexpr std::size_t kTableBits = 20;
constexpr std::size_t kKnownTableBits = 16;
constexpr int kTrickSize = 3;
constexpr int kFirstHighSeven = 15;
constexpr long long kClockEvery = 4096;
// One bit for each seat, at position seat - 1. For seat_ 3 the other two seats make 7 & ~4 = 3.
constexpr int kAllSeats = 7;

std::size_t at(int oneBased) {
    return static_cast<std::size_t>(oneBased - 1);
}

// Needs a card in the mask: an empty one gives -1.
int highestBit(CardMask m) {
    return 63 - std::countl_zero(m);
}

}  // namespace

TrickSearch::TrickSearch(int seat) : seat_(seat), table_(std::size_t{1} << kTableBits) {}

int TrickSearch::utility(const std::array<int, 3>& tricks, const std::array<int, 3>& targets,
                         int seat) {
    std::array<int, 3> scores{};
    for (std::size_t i = 0; i < scores.size(); ++i) {
        scores[i] = tricks[i] - targets[i];
    }
    const int winner = TableState::roundWinner(scores);
    const int own = scores[at(seat)];
    // A seat that does not win still gets kSecond if it met its target or nobody won. Tricks 6, 2,
    // 2 against targets 5, 3, 2 score 1, -1, 0: if seat 1 is the winner, seat 3 gets kSecond and
    // seat 2 nothing.
    int payout = 0;
    if (winner == seat) {
        payout = kWin;
    } else if (winner == 0 || own >= 0) {
        payout = kSecond;
    }
    return payout * kClassScale + own + kScoreOffset;
}

void TrickSearch::load(const SearchPosition& p) {
    hands_ = p.hands;
    trickLen_ = static_cast<int>(p.trick.size());
    for (std::size_t i = 0; i < p.trick.size(); ++i) {
        trickCards_[i] = p.trick[i].cardValue;
        trickSeats_[i] = p.trick[i].playerID;
    }
    // With a trick open the leader is whoever played its first card, and p.leader is not read.
    leader_ = p.trick.empty() ? p.leader : p.trick.front().playerID;
    trump_ = p.trumpSuit;
    tricks_ = p.tricks;
    targets_ = p.targets;
    // The searched seat is taken out, so its own cards are chosen by search even if the caller
    // marked it classic.
    classic_ = p.classicSeats & ~(1 << (seat_ - 1));
    // Voids matter only to ClassicModel. Left at zero otherwise, they do not split equal positions
    // into different keys.
    voids_ = classic_ != 0 ? p.voids : VoidRecord{0};
    othersKnown_ = classic_ == (kAllSeats & ~(1 << (seat_ - 1)));
    // Makes every older table entry stale without wiping the table. This is needed because the key
    // leaves out trump and targets, which may differ in the next position.
    ++generation_;
    aborted_ = false;
    rootCards_ = std::popcount(hands_[0] | hands_[1] | hands_[2]) + trickLen_;
}

CardMask TrickSearch::liveCards() const {
    CardMask live = hands_[0] | hands_[1] | hands_[2];
    // Cards of the open trick still count: one lying between two cards of a hand keeps them from
    // being equal.
    for (int i = 0; i < trickLen_; ++i) {
        live |= CardBits::bit(trickCards_[static_cast<std::size_t>(i)]);
    }
    return live;
}

CardMask TrickSearch::candidates(int mover) const {
    const CardMask hand = hands_[at(mover)];
    CardMask legal = hand;
    if (trickLen_ > 0) {
        const CardMask follow = hand & CardBits::suit(trickCards_[0].suit);
        legal = follow != 0 ? follow : hand;
    }
    // Of cards with no other seat's card between them only the highest need be tried; the
    // high sevens beat trumps, so they stand alone.
    return CardBits::highestOfTouching(legal, liveCards());
}

// Holds for trick starts within one load(). Who holds a live card is fixed by the loaded hands,
// and the third seat's tricks follow from the cards left and the other two counts, so neither is
// stored. The fields must not overlap: cards below bit 40, leader in 40 and 41, four bits for each
// trick count, voids from 50 up.
std::uint64_t TrickSearch::key() const {
    const CardMask live = hands_[0] | hands_[1] | hands_[2];
    return live | static_cast<std::uint64_t>(leader_) << 40 |
           static_cast<std::uint64_t>(tricks_[0]) << 42 |
           static_cast<std::uint64_t>(tricks_[1]) << 46 | static_cast<std::uint64_t>(voids_) << 50;
}

TrickSearch::Entry& TrickSearch::slot(std::uint64_t k) {
    // The top bits of the product pick the place. Different keys can land on the same one, so
    // readers must compare the full key.
    const std::uint64_t mixed = (k ^ (k >> 29)) * 0x9E3779B97F4A7C15ULL;
    // A walk over one seat's cards alone stays small: a part of the table that the cache holds.
    const std::size_t bits = othersKnown_ ? kKnownTableBits : kTableBits;
    return table_[static_cast<std::size_t>(mixed >> (64 - bits))];
}

bool TrickSearch::timeUp() {
    // Stays true until the next load(), so the whole recursion unwinds.
    if (aborted_) {
        return true;
    }
    if (nodeLimit_ && nodes_ >= *nodeLimit_) {
        aborted_ = true;
    }
    // The clock is read only at every 4096th node, to keep its cost out of the others.
    if (deadline_ && nodes_ % kClockEvery == 0 && std::chrono::steady_clock::now() > *deadline_) {
        aborted_ = true;
    }
    return aborted_;
}

int TrickSearch::playAndSearch(int mover, int index, int alpha, int beta) {
    const CardMask bit = CardMask{1} << index;
    const auto pos = static_cast<std::size_t>(trickLen_);
    const VoidRecord savedVoids = voids_;
    if (classic_ != 0) {
        const CardValue card = CardBits::card(index);
        ClassicModel::record(mover, card, trickLen_,
                             trickLen_ == 0 ? card.suit : trickCards_[0].suit, trump_, voids_);
    }
    hands_[at(mover)] &= ~bit;
    trickCards_[pos] = CardBits::card(index);
    trickSeats_[pos] = mover;
    ++trickLen_;
    int value = 0;
    if (trickLen_ == kTrickSize) {
        // A copy, because the search below reuses trickCards_ and trickSeats_ for later tricks;
        // the open trick is rebuilt from it afterwards.
        const std::array<Move, 3> trick{Move(trickCards_[0], trickSeats_[0]),
                                        Move(trickCards_[1], trickSeats_[1]),
                                        Move(trickCards_[2], trickSeats_[2])};
        const int winner = TrickRules::winner(trick, trump_);
        const int savedLeader = leader_;
        const std::array<int, 3> savedSeats = trickSeats_;
        ++tricks_[at(winner)];
        leader_ = winner;
        // Zero tells search() that a new trick starts, with the winner just set as leader.
        trickLen_ = 0;
        value = search(alpha, beta);
        // The tricks below wrote over these places.
        trickCards_ = {trick[0].cardValue, trick[1].cardValue, trick[2].cardValue};
        trickSeats_ = savedSeats;
        trickLen_ = kTrickSize;
        leader_ = savedLeader;
        --tricks_[at(winner)];
    } else {
        value = search(alpha, beta);
    }
    // Undone whatever the result, also after an abort, so the caller finds the position as it left
    // it.
    --trickLen_;
    hands_[at(mover)] |= bit;
    voids_ = savedVoids;
    return value;
}

int TrickSearch::classicCard(int mover) {
    const CardValue card = ClassicModel::play(
        mover, hands_[at(mover)], trump_, hands_[0] | hands_[1] | hands_[2],
        std::span<const CardValue>(trickCards_.data(), static_cast<std::size_t>(trickLen_)),
        voids_);
    return CardBits::index(card);
}

int TrickSearch::search(int alpha, int beta) {
    if (othersKnown_) {
        return solve();
    }
    ++nodes_;
    if (timeUp()) {
        return 0;
    }
    Entry* entry = nullptr;
    // The window as asked for. The table and the loop narrow alpha and beta, but storeAt() must
    // judge the result against the original bounds.
    const int alphaIn = alpha;
    const int betaIn = beta;
    std::uint64_t k = 0;
    if (trickLen_ == 0) {
        const CardMask live = hands_[0] | hands_[1] | hands_[2];
        if (live == 0) {
            return utility(tricks_, targets_, seat_);
        }
        // Counts the cards gone since the root, those of a trick open there included. With
        // horizon_ 2 and 15 root cards, 9 left means 6 gone, which reaches 2 * 3 and stops the
        // search. A horizon of 0 searches to the end.
        if (horizon_ > 0 && rootCards_ - CardBits::count(live) >= horizon_ * kTrickSize) {
            return judged();
        }
        k = key();
        entry = &slot(k);
        if (entry->generation == generation_ && entry->key == k) {
            // A known lower bound at or above beta already decides the node, and so does an upper
            // bound at or below alpha; otherwise they only tighten the window.
            if (entry->lower >= beta || entry->lower == entry->upper) {
                return entry->lower;
            }
            if (entry->upper <= alpha) {
                return entry->upper;
            }
            alpha = std::max(alpha, static_cast<int>(entry->lower));
            beta = std::min(beta, static_cast<int>(entry->upper));
        }
    }
    // at(trickLen_) is the place of the last card played: with two cards down, entry 1.
    const int mover = trickLen_ == 0 ? leader_ : TableState::nextPlayer(trickSeats_[at(trickLen_)]);
    if ((classic_ >> (mover - 1) & 1) != 0) {
        // One card, so nothing to bound or remember beyond the trick starts.
        const VoidRecord before = voids_;
        const int index = classicCard(mover);
        const int v = playAndSearch(mover, index, alpha, beta);
        voids_ = before;
        storeAt(entry, k, v, alphaIn, betaIn, index);
        return v;
    }
    const bool maximise = mover == seat_;
    // Both other seats minimise the same number, so they play as partners against seat_.
    int best = maximise ? -kInfinity : kInfinity;
    int bestIndex = -1;
    CardMask rest = candidates(mover);
    // The card that decided this position before first, then high cards: they decide tricks,
    // so the bounds tighten early.
    int first = -1;
    if (entry != nullptr && entry->generation == generation_ && entry->key == k &&
        entry->bestCard >= 0 && (rest >> entry->bestCard & 1) != 0) {
        first = entry->bestCard;
    }
    while (rest != 0 && alpha < beta) {
        const int index = first >= 0 ? first : highestBit(rest);
        first = -1;
        rest &= ~(CardMask{1} << index);
        const int v = playAndSearch(mover, index, alpha, beta);
        if (maximise ? v > best : v < best) {
            best = v;
            bestIndex = index;
        }
        if (maximise) {
            alpha = std::max(alpha, v);
        } else {
            beta = std::min(beta, v);
        }
    }
    storeAt(entry, k, best, alphaIn, betaIn, bestIndex);
    return best;
}

void TrickSearch::storeAt(Entry* entry, std::uint64_t k, int best, int alphaIn, int betaIn,
                          int bestIndex) {
    // There is no entry in the middle of a trick, and an aborted value must not be remembered.
    if (entry == nullptr || aborted_) {
        return;
    }
    // A deeper position may have taken this place since it was looked up, so it is claimed again
    // with open bounds.
    if (entry->generation != generation_ || entry->key != k) {
        *entry = Entry{k, generation_, static_cast<std::int16_t>(-kInfinity),
                       static_cast<std::int16_t>(kInfinity), -1};
    }
    entry->bestCard = static_cast<std::int8_t>(bestIndex);
    // A result outside the window is only a bound. For the window 99 to 100, a result of 97 sets
    // upper to 97 and one of 103 sets lower to 103.
    if (best <= alphaIn) {
        entry->upper = static_cast<std::int16_t>(best);
    } else if (best >= betaIn) {
        entry->lower = static_cast<std::int16_t>(best);
    } else {
        entry->lower = entry->upper = static_cast<std::int16_t>(best);
    }
}

std::vector<TrickSearch::MoveValue> TrickSearch::rootValues(const SearchPosition& position) {
    load(position);
    const int mover = trickLen_ == 0 ? leader_ : TableState::nextPlayer(trickSeats_[at(trickLen_)]);
    std::vector<MoveValue> values;
    // Only the searched seat's own move is valued; the list is empty at another seat's turn, and
    // after an abort.
    if (mover != seat_) {
        return values;
    }
    const CardMask tried = candidates(mover);
    for (CardMask rest = tried; rest != 0; rest &= rest - 1) {
        const int index = std::countr_zero(rest);
        // The last card's value is the next card's first guess; a close guess needs fewer passes.
        guess_ = exactAfter(mover, index, guess_);
        const int v = guess_;
        if (aborted_) {
            return {};
        }
        values.push_back({CardBits::card(index), v});
    }
    // A card left out stands for the next card up that was tried: they win the same tricks.
    CardMask legal = hands_[at(mover)];
    if (trickLen_ > 0 && (legal & CardBits::suit(trickCards_[0].suit)) != 0) {
        legal &= CardBits::suit(trickCards_[0].suit);
    }
    const CardMask live = liveCards();
    for (CardMask rest = legal & ~tried; rest != 0; rest &= rest - 1) {
        const int index = std::countr_zero(rest);
        int up = index;
        do {
            // Clears bits 0 to up: for up 4, 2 << 4 is 32, less 1 is 31. The climb ends because
            // candidates() kept the highest card of each run.
            const CardMask above =
                live & CardBits::suit(CardBits::card(index).suit) & ~((CardMask{2} << up) - 1);
            up = std::countr_zero(above);
        } while ((tried >> up & 1) == 0);
        const auto rep = std::find_if(values.begin(), values.end(), [up](const MoveValue& m) {
            return CardBits::index(m.card) == up;
        });
        values.push_back({CardBits::card(index), rep->value});
    }
    std::sort(values.begin(), values.end(), [](const MoveValue& a, const MoveValue& b) {
        return CardBits::index(a.card) < CardBits::index(b.card);
    });
    return values;
}

int TrickSearch::judged() const {
    // Trumps and high cards take tricks; the tricks left are shared in proportion, the largest
    // remainders taking the odd ones.
    std::array<double, 3> strength{};
    for (std::size_t s = 0; s < 3; ++s) {
        for (CardMask rest = hands_[s]; rest != 0; rest &= rest - 1) {
            const CardValue c = CardBits::card(std::countr_zero(rest));
            double v = 0.05;
            if (c.rank >= kFirstHighSeven) {
                v = 1.2;
            } else if (c.suit == trump_) {
                v = 0.7 + 0.05 * (c.rank - CardBits::kLowestRank);
            } else if (c.rank == 14) {
                v = 0.9;
            } else if (c.rank == 13) {
                v = 0.5;
            } else if (c.rank == 12) {
                v = 0.2;
            }
            strength[s] += v;
        }
    }
    // Called at trick starts, where the hands are of equal size, so one hand's count is the number
    // of tricks left.
    const int left = std::popcount(hands_[0]);
    const double total = strength[0] + strength[1] + strength[2];
    std::array<int, 3> final = tricks_;
    std::array<double, 3> remainder{};
    int given = 0;
    for (std::size_t s = 0; s < 3; ++s) {
        // With 4 tricks left and strengths 3, 2, 1 the shares are 2, 1.33 and 0.67. Whole parts
        // give 2, 1, 0, and the odd trick goes to the third seat, the largest remainder.
        const double share = total > 0 ? left * strength[s] / total : left / 3.0;
        final[s] += static_cast<int>(share);
        given += static_cast<int>(share);
        remainder[s] = share - static_cast<int>(share);
    }
    for (; given < left; ++given) {
        const auto most = static_cast<std::size_t>(
            std::max_element(remainder.begin(), remainder.end()) - remainder.begin());
        ++final[most];
        // Below any real remainder, so a seat is not picked twice while another still waits.
        remainder[most] = -1;
    }
    return utility(final, targets_, seat_);
}

int TrickSearch::exact(int guess) {
    if (othersKnown_) {
        return search(0, 0);
    }
    int lower = -kInfinity;
    int upper = kInfinity;
    int g = guess;
    // Each pass asks only whether the value reaches beta, and the answer moves one bound. From a
    // guess of 100 with a true value of 103, a pass may return 103 as lower; the next, with beta
    // 104, returns 103 as upper, and the bounds meet. The guess changes the number of passes, not
    // the result.
    while (lower < upper && !aborted_) {
        const int beta = g == lower ? g + 1 : g;
        g = search(beta - 1, beta);
        (g < beta ? upper : lower) = g;
    }
    return g;
}

// Works as exact() does, but for the position after one card. playAndSearch() takes the card back,
// so each pass starts from the same position.
int TrickSearch::exactAfter(int mover, int index, int guess) {
    if (othersKnown_) {
        return playAndSearch(mover, index, 0, 0);
    }
    int lower = -kInfinity;
    int upper = kInfinity;
    int g = guess;
    while (lower < upper && !aborted_) {
        const int beta = g == lower ? g + 1 : g;
        g = playAndSearch(mover, index, beta - 1, beta);
        (g < beta ? upper : lower) = g;
    }
    return g;
}

std::optional<int> TrickSearch::value(const SearchPosition& position) {
    load(position);
    guess_ = exact(guess_);
    const int v = guess_;
    // An aborted search gives no value at all, rather than a half-proven one.
    if (aborted_) {
        return std::nullopt;
    }
    return v;
}

}  // namespace th

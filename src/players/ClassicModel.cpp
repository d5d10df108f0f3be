// The Classic leads, follows and discards, and the table's record of empty suits, on masks.
#include "players/ClassicModel.h"

#include <bit>

#include "table/TableState.h"

namespace th {
namespace {

// Picks the card a seat plays by fixed rules, from masks of its hand and of the cards still held,
// plus a record of suits the seats are taken to be out of. play first adds what the seat's own
// hand proves to that record, then asks Rules for a lead, a second or a third card according to
// the size of the trick. record updates the same bits from a card put on the table. replay
// rebuilds the earlier hands and runs the round forward through both, play before record, counting
// the cards on which the rules disagree.
constexpr int kTrickSize = 3;
constexpr int kSuits = 4;

std::size_t at(int oneBased) {
    return static_cast<std::size_t>(oneBased - 1);
}

CardMask above(CardValue card) {
    // Shifting 2 rather than 1 takes the card itself out too: for index 5, (2 << 5) - 1 = 63
    // covers bits 0 to 5, so only bits from 6 up survive, cut down to the card's own suit.
    return CardBits::suit(card.suit) & ~((CardMask{2} << CardBits::index(card)) - 1);
}

// The rules' view of one seat's hand at one moment.
class Rules {
  public:
    Rules(int seat, CardMask hand, int trump, CardMask remaining, VoidRecord voids)
        : seat_(seat), hand_(hand), trump_(trump), remaining_(remaining), voids_(voids) {}

    // Trump is tried first, then the side suits from 1 to 4, and the first sure winner is led.
    // With none, the seat gives up a low card.
    CardValue lead() const {
        if (held(trump_)) {
            if (const CardValue c = cashable(trump_); !c.isNone()) {
                return c;
            }
        }
        for (int suit = 1; suit <= kSuits; ++suit) {
            if (suit == trump_ || !held(suit)) {
                continue;
            }
            if (const CardValue c = cashable(suit); !c.isNone()) {
                return c;
            }
        }
        return throwLow();
    }

    CardValue second(CardValue led) const {
        const int last = TableState::nextPlayer(seat_);
        if (held(led.suit)) {
            const CardValue top = highest(led.suit);
            // The master is the highest card still in a hand, which leaves out the led card
            // already on the table, so the rank must be compared as well. If the led card has rank
            // 10 and the best card left is this seat's 9, the 9 is master yet cannot win, and the
            // lowest is played.
            if (top.rank >= led.rank && top == master(led.suit)) {
                const bool lastCannotRuff =
                    led.suit == trump_ || !isVoid(last, led.suit) || isVoid(last, trump_);
                // When the last seat may ruff, only the cheapest card that beats the lead is
                // risked. One always exists here, since top itself is above the lead.
                return lastCannotRuff ? top : lowestAbove(led);
            }
            return lowest(led.suit);
        }
        // A trump is held back when the last seat is recorded out of the led suit but not out of
        // trump, as it could trump higher.
        if (!held(trump_) || mayRuff(last, led.suit)) {
            return throwLow();
        }
        return lowest(trump_);
    }

    CardValue third(CardValue led, CardValue second) const {
        if (held(led.suit)) {
            // Stays none when the second seat trumped a side-suit lead: no card of the led suit
            // can win then, so the lowest one goes.
            CardValue beat;
            if (second.suit == led.suit) {
                beat = lowestAbove(led.rank >= second.rank ? led : second);
            } else if (second.suit != trump_) {
                beat = lowestAbove(led);
            }
            return beat.isNone() ? lowest(led.suit) : beat;
        }
        if (!held(trump_)) {
            return throwLow();
        }
        if (second.suit == trump_) {
            // Overtrumps as cheaply as possible; if no held trump is higher, a side card is thrown
            // and the trumps are kept.
            const CardValue over = lowestAbove(second);
            return over.isNone() ? throwLow() : over;
        }
        return lowest(trump_);
    }

  private:
    [[nodiscard]] bool held(int suit) const {
        return suit >= 1 && suit <= kSuits && (hand_ & CardBits::suit(suit)) != 0;
    }
    [[nodiscard]] bool isVoid(int seat, int suit) const {
        // The range check comes before voidBit, whose shift is only meaningful for suits 1 to 4.
        return suit >= 1 && suit <= kSuits && (voids_ & ClassicModel::voidBit(seat, suit)) != 0;
    }
    [[nodiscard]] bool mayRuff(int seat, int suit) const {
        return isVoid(seat, suit) && !isVoid(seat, trump_);
    }
    [[nodiscard]] CardValue highest(int suit) const {
        const CardMask m = hand_ & CardBits::suit(suit);
        return m == 0 ? CardValue{} : CardBits::card(63 - std::countl_zero(m));
    }
    [[nodiscard]] CardValue lowest(int suit) const {
        const CardMask m = hand_ & CardBits::suit(suit);
        return m == 0 ? CardValue{} : CardBits::card(std::countr_zero(m));
    }
    [[nodiscard]] CardValue master(int suit) const {
        const CardMask m = remaining_ & CardBits::suit(suit);
        return m == 0 ? CardValue{} : CardBits::card(63 - std::countl_zero(m));
    }
    // The cheapest card of the suit that beats `card` by rank.
    [[nodiscard]] CardValue lowestAbove(CardValue card) const {
        const CardMask m = hand_ & above(card);
        return m == 0 ? CardValue{} : CardBits::card(std::countr_zero(m));
    }
    // The top card of a suit when it is the highest card left and no one is seen to ruff it.
    [[nodiscard]] CardValue cashable(int suit) const {
        const CardValue top = highest(suit);
        if (top != master(suit)) {
            return {};
        }
        const int next = TableState::nextPlayer(seat_);
        if (suit != trump_ &&
            (mayRuff(next, suit) || mayRuff(TableState::nextPlayer(next), suit))) {
            return {};
        }
        return top;
    }
    // The lowest card of the side suit with the fewest cards left at the table; on equal
    // counts the higher suit goes first.
    [[nodiscard]] CardValue throwLow() const {
        // Counting down with a strict comparison is what settles ties: if suits 4 and 2 both have
        // 3 cards left, 4 is met first and 2 does not replace it. bestSuit stays 0 when only
        // trumps are held, and then the lowest trump goes.
        int bestSuit = 0;
        int bestCount = 0;
        for (int suit = kSuits; suit >= 1; --suit) {
            const int count = CardBits::count(remaining_ & CardBits::suit(suit));
            if (count == 0 || suit == trump_ || !held(suit)) {
                continue;
            }
            if (bestSuit == 0 || count < bestCount) {
                bestSuit = suit;
                bestCount = count;
            }
        }
        return bestSuit != 0 ? lowest(bestSuit) : lowest(trump_);
    }

    int seat_;
    CardMask hand_;
    int trump_;
    CardMask remaining_;
    VoidRecord voids_;
};

}  // namespace

void ClassicModel::addInfo(int other, CardMask hand, CardMask remaining, VoidRecord& voids) {
    for (int suit = 1; suit <= kSuits; ++suit) {
        // The hand is part of what remains, so equal counts mean nothing else is left.
        if ((remaining & CardBits::suit(suit) & ~hand) == 0) {
            voids |= voidBit(other, suit);
        }
    }
}

CardValue ClassicModel::play(int seat, CardMask hand, int trumpSuit, CardMask remaining,
                             std::span<const CardValue> trick, VoidRecord& voids) {
    const int next = TableState::nextPlayer(seat);
    // Both seats are recorded before Rules is built, because Rules takes its own copy of voids and
    // would miss later changes. The additions also stay in the caller's record.
    addInfo(next, hand, remaining, voids);
    addInfo(TableState::nextPlayer(next), hand, remaining, voids);
    const Rules rules(seat, hand, trumpSuit, remaining, voids);
    CardValue choice;
    if (trick.empty()) {
        choice = rules.lead();
    } else if (trick.size() == 1) {
        choice = rules.second(trick[0]);
    } else {
        choice = rules.third(trick[0], trick[1]);
    }
    const bool heldChoice = !choice.isNone() && (hand & CardBits::bit(choice)) != 0;
    if (heldChoice) {
        return choice;
    }
    // The rules' last resort; their own choices are always legal cards of the hand.
    return hand == 0 ? CardValue{} : CardBits::card(std::countr_zero(hand));
}

void ClassicModel::record(int seat, CardValue card, int before, int ledSuit, int trumpSuit,
                          VoidRecord& voids) {
    // A card shown from a suit disproves an earlier empty mark, including one that was only
    // assumed. For seat 2 playing suit 1 last on a lead of suit 3 with trump 4, this clears bit 4,
    // and the steps below set bits 6 and 7.
    voids &= static_cast<VoidRecord>(~voidBit(seat, card.suit));
    if (before == 0 || card.suit == ledSuit) {
        return;
    }
    voids |= voidBit(seat, ledSuit);
    // Last to play, unable to follow and not trumping: the table takes it to hold no trump.
    if (before == kTrickSize - 1 && card.suit != trumpSuit) {
        voids |= voidBit(seat, trumpSuit);
    }
}

ClassicModel::Replay ClassicModel::replay(std::span<const Move> played,
                                          const std::array<CardMask, 3>& handsNow, int trumpSuit,
                                          int classicSeats) {
    std::array<CardMask, 3> hands = handsNow;
    // Putting the played cards back gives each seat its hand at the start of the record; the loop
    // below takes them out again one by one.
    for (const Move& m : played) {
        hands[at(m.playerID)] |= CardBits::bit(m.cardValue);
    }
    Replay out;
    std::array<CardValue, kTrickSize> trick{};
    for (std::size_t i = 0; i < played.size(); ++i) {
        const Move& m = played[i];
        // The place in the trick comes from the index alone, so the record must begin with the
        // first card of a trick and have no gaps.
        const int before = static_cast<int>(i % kTrickSize);
        // Taken before the current card leaves its hand, so it includes that card but not those
        // already on the trick.
        const CardMask remaining = hands[0] | hands[1] | hands[2];
        // One bit a seat: a value of 5 checks seats 1 and 3. For the others only record runs, so
        // what their own hands would prove is not added.
        if ((classicSeats >> (m.playerID - 1) & 1) != 0) {
            const CardValue rule =
                play(m.playerID, hands[at(m.playerID)], trumpSuit, remaining,
                     std::span<const CardValue>(trick.data(), static_cast<std::size_t>(before)),
                     out.voids);
            out.misses += rule == m.cardValue ? 0 : 1;
        }
        // On a lead, trick[0] still holds a card of the previous trick, so the led suit is taken
        // from the card itself. The card really played is recorded and removed even after a miss,
        // which keeps the replay on the round's true course.
        record(m.playerID, m.cardValue, before, before == 0 ? m.cardValue.suit : trick[0].suit,
               trumpSuit, out.voids);
        trick[static_cast<std::size_t>(before)] = m.cardValue;
        hands[at(m.playerID)] &= ~CardBits::bit(m.cardValue);
    }
    return out;
}

}  // namespace th

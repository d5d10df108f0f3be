// The claim's proof: every deal of the unseen cards the record allows, and on each every line of
// play, with the first difference ending it.
#include "players/ClaimProof.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "players/CardMask.h"
#include "players/DealSpace.h"
#include "table/TrickRules.h"

namespace th {
namespace {

constexpr int kTrickSize = 3;
// The outcome of a position: the tricks each seat takes from there, four bits a seat.
constexpr int kSeatBits = 4;
constexpr int kMixed = -1;   // two lines of play end differently
constexpr int kGaveUp = -2;  // the node limit was reached
constexpr int kNothingYet = -3;
constexpr std::size_t kTableBits = 16;

std::size_t at(int oneBased) {
    return static_cast<std::size_t>(oneBased - 1);
}

int oneTrickFor(int seat) {
    return 1 << (kSeatBits * (seat - 1));
}

struct Entry {
    std::uint64_t key = 0;
    std::uint32_t generation = 0;
    int outcome = 0;
};

// The outcomes remembered, shared by every proof on the thread: made anew for each proof, the
// table cost more than most proofs. An entry counts only in the generation that wrote it.
struct Memo {
    std::vector<Entry> table = std::vector<Entry>(std::size_t{1} << kTableBits);
    std::uint32_t generation = 0;
};

Memo& sharedMemo() {
    static thread_local Memo memo;
    return memo;
}

// Every legal line of play on one deal, each position's outcome remembered at the trick starts.
class LineWalk {
  public:
    LineWalk(long long& nodes, long long limit)
        : nodes_(nodes),
          limit_(limit),
          table_(sharedMemo().table),
          generation_(sharedMemo().generation) {}

    int outcome(const std::array<CardMask, 3>& hands, const SeatView& view) {
        hands_ = hands;
        trump_ = view.trumpSuit;
        const std::span<const Move> open = view.openTrick();
        trickLen_ = static_cast<int>(open.size());
        for (std::size_t i = 0; i < open.size(); ++i) {
            trickCards_[i] = open[i].cardValue;
            trickSeats_[i] = open[i].playerID;
        }
        leader_ = open.empty() ? view.toMove() : open.front().playerID;
        if (++generation_ == 0) {
            // Wrapped round: entries of that long-past generation would read as current.
            std::fill(table_.begin(), table_.end(), Entry{});
            generation_ = 1;
        }
        return walk();
    }

  private:
    int walk() {
        if (++nodes_ > limit_) {
            return kGaveUp;
        }
        Entry* entry = nullptr;
        std::uint64_t key = 0;
        if (trickLen_ == 0) {
            const CardMask live = hands_[0] | hands_[1] | hands_[2];
            if (live == 0) {
                return 0;
            }
            key = live | static_cast<std::uint64_t>(leader_) << 40;
            const std::uint64_t mixed = (key ^ (key >> 29)) * 0x9E3779B97F4A7C15ULL;
            entry = &table_[static_cast<std::size_t>(mixed >> (64 - kTableBits))];
            if (entry->generation == generation_ && entry->key == key) {
                return entry->outcome;
            }
        }
        const int mover =
            trickLen_ == 0 ? leader_ : TableState::nextPlayer(trickSeats_[at(trickLen_)]);
        int result = kNothingYet;
        for (CardMask rest = choices(mover); rest != 0; rest &= rest - 1) {
            const int v = play(mover, std::countr_zero(rest));
            if (v < 0) {
                return v;
            }
            if (result != kNothingYet && v != result) {
                return kMixed;
            }
            result = v;
        }
        if (entry != nullptr) {
            *entry = Entry{key, generation_, result};
        }
        return result;
    }

    int play(int mover, int index) {
        const CardMask bit = CardMask{1} << index;
        const auto pos = static_cast<std::size_t>(trickLen_);
        hands_[at(mover)] &= ~bit;
        trickCards_[pos] = CardBits::card(index);
        trickSeats_[pos] = mover;
        ++trickLen_;
        int v = 0;
        if (trickLen_ == kTrickSize) {
            const std::array<Move, 3> trick{Move(trickCards_[0], trickSeats_[0]),
                                            Move(trickCards_[1], trickSeats_[1]),
                                            Move(trickCards_[2], trickSeats_[2])};
            const int winner = TrickRules::winner(trick, trump_);
            const int savedLeader = leader_;
            leader_ = winner;
            trickLen_ = 0;
            v = walk();
            if (v >= 0) {
                v += oneTrickFor(winner);
            }
            // The tricks below wrote over these places.
            for (std::size_t i = 0; i < trick.size(); ++i) {
                trickCards_[i] = trick[i].cardValue;
                trickSeats_[i] = trick[i].playerID;
            }
            trickLen_ = kTrickSize;
            leader_ = savedLeader;
        } else {
            v = walk();
        }
        --trickLen_;
        hands_[at(mover)] |= bit;
        return v;
    }

    // The legal cards, of two cards with no other live card between them only the higher: they
    // take the same tricks. The high sevens beat trumps, so they stand alone.
    [[nodiscard]] CardMask choices(int mover) const {
        const CardMask hand = hands_[at(mover)];
        CardMask legal = hand;
        if (trickLen_ > 0) {
            const CardMask follow = hand & CardBits::suit(trickCards_[0].suit);
            legal = follow != 0 ? follow : hand;
        }
        CardMask live = hands_[0] | hands_[1] | hands_[2];
        for (int i = 0; i < trickLen_; ++i) {
            live |= CardBits::bit(trickCards_[static_cast<std::size_t>(i)]);
        }
        return CardBits::highestOfTouching(legal, live);
    }

    long long& nodes_;
    long long limit_;
    std::array<CardMask, 3> hands_{};
    std::array<CardValue, 3> trickCards_{};
    std::array<int, 3> trickSeats_{};
    int trickLen_ = 0;
    int leader_ = 0;
    int trump_ = 0;
    std::vector<Entry>& table_;
    std::uint32_t& generation_;
};

}  // namespace

std::optional<std::array<int, 3>> ClaimProof::rest(const SeatView& view) {
    nodes_ = 0;
    const DealSpace deals(view);
    if (!deals.consistent()) {
        return std::nullopt;
    }
    LineWalk lines(nodes_, nodeLimit_);
    int agreed = kNothingYet;
    deals.each([&](const std::array<CardMask, 3>& hands) {
        const int v = lines.outcome(hands, view);
        agreed = v < 0 || (agreed != kNothingYet && v != agreed) ? kMixed : v;
        return agreed != kMixed;
    });
    if (agreed < 0) {
        return std::nullopt;
    }
    const int mask = (1 << kSeatBits) - 1;
    return std::array<int, 3>{agreed & mask, agreed >> kSeatBits & mask,
                              agreed >> (2 * kSeatBits) & mask};
}

}  // namespace th

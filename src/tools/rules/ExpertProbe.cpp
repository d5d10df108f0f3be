// Answering `expertPlay`: the record is replayed on a table, checked, and handed to the Expert
// with no time cap, so one seed always gives one answer.
#include "tools/rules/ExpertProbe.h"

#include <string>
#include <vector>

#include "players/DealSampler.h"
#include "players/ExpertStrategy.h"
#include "table/TableState.h"
#include "tools/rules/ProbeInput.h"

namespace th {
namespace {

using In = ProbeInput;
using Json = ExpertProbe::Json;

// Moves in a complete trick, one per seat.
constexpr int kTrickSize = 3;

// Who plays the seats, as at the table: by default the Hint's seat among Classic opponents,
// or an Expert opponent beside another one. The asking seat must be the Expert's.
std::array<bool, 3> playersOf(const Json& request, int seat) {
    // Index 0 is seat 1. The default depends on who asks: the player's seat gets only seat 3 as
    // expert, any other seat gets seats 1 and 2. The check at the end runs on the default as well
    // as on a given line-up.
    std::array<bool, 3> expert{};
    if (!request.contains("players")) {
        expert = seat == ExpertSeating::kPlayerSeat ? std::array<bool, 3>{false, false, true}
                                                    : std::array<bool, 3>{true, true, false};
    } else {
        const Json& field = request.at("players");
        // A value that is not a string counts as unparsable, so both faults end in the same
        // message.
        const auto parsed = field.is_string()
                                ? ExpertSeating::parse(field.get_ref<const std::string&>())
                                : std::nullopt;
        if (!parsed) {
            throw ProbeError(
                "players must name each seat classic or expert, as classic,classic,expert");
        }
        expert = *parsed;
    }
    if (!expert[static_cast<std::size_t>(seat - 1)]) {
        throw ProbeError("players: seat " + std::to_string(seat) + " must be the expert's");
    }
    return expert;
}

// Reads the played tricks without judging how they follow each other; replay() does that. An empty
// list is fine and means no card has been played.
std::vector<std::vector<Move>> tricksOf(const Json& request) {
    const Json& list = In::field(request, "tricks");
    if (!list.is_array() || list.size() > TableState::kTricksPerRound) {
        throw ProbeError("tricks must be a list of at most 10 tricks");
    }
    std::vector<std::vector<Move>> tricks;
    for (const Json& trick : list) {
        // In::trick() looks its list up by field name, so each trick is wrapped in a one-field
        // object. Its messages then start with "tricks" like the rest.
        tricks.push_back(In::trick(Json{{"tricks", trick}}, "tricks"));
    }
    return tricks;
}

// A missing field means no exchanges, but a field that is present must be a list, so null is
// refused.
std::vector<ExchangeFact> exchangesOf(const Json& request) {
    std::vector<ExchangeFact> facts;
    if (!request.contains("exchanges")) {
        return facts;
    }
    const Json& list = request.at("exchanges");
    if (!list.is_array()) {
        throw ProbeError("exchanges must be a list of [puller, giver, pulled, given]");
    }
    for (const Json& e : list) {
        if (!e.is_array() || e.size() != 4) {
            throw ProbeError("exchanges: an exchange must be [puller, giver, pulled, given]");
        }
        // The seats are wrapped in a small object so that In::integer() can apply its range check
        // and name the faulty one.
        const Json fields{{"puller", e[0]}, {"giver", e[1]}};
        const int puller = In::integer(fields, "puller", 1, 3);
        const int giver = In::integer(fields, "giver", 1, 3);
        if (puller == giver) {
            throw ProbeError("exchanges: a seat cannot pull from itself");
        }
        facts.push_back({puller, giver, In::card(e[2], "exchanges"), In::card(e[3], "exchanges")});
    }
    return facts;
}

// Plays the tricks on the table: each led by the seat that won the one before, only the last
// one open, no seat playing a suit it has shown it lacks.
std::vector<Move> replay(TableState& table, const std::vector<std::vector<Move>>& tricks,
                         int selector) {
    std::vector<Move> plays;
    // The selector leads the first trick. Afterwards the leader is whatever seat resolveTrick()
    // returns.
    int leader = selector;
    // shown[seat - 1][suit - 1] turns true once the seat has failed to follow that suit, and stays
    // so for the rest of the record.
    std::array<std::array<bool, 4>, 3> shown{};
    for (std::size_t t = 0; t < tricks.size(); ++t) {
        const auto& trick = tricks[t];
        const bool last = t + 1 == tricks.size();
        // The last trick may hold zero to three moves, the earlier ones exactly three. Sizes 3, 3,
        // 1 pass; 3, 2, 3 fail at the second trick.
        if (trick.size() > kTrickSize || (!last && trick.size() != kTrickSize) ||
            (trick.empty() && !last)) {
            throw ProbeError("tricks: every trick but the last must hold 3 moves");
        }
        // Only the first move needs checking against the leader, because In::trick() has already
        // made the others follow round the table.
        if (!trick.empty() && trick.front().playerID != leader) {
            throw ProbeError("tricks: trick " + std::to_string(t + 1) + " must be led by seat " +
                             std::to_string(leader));
        }
        for (const Move& m : trick) {
            const auto seat = static_cast<std::size_t>(m.playerID - 1);
            const auto suit = static_cast<std::size_t>(m.cardValue.suit - 1);
            if (shown[seat][suit]) {
                throw ProbeError("tricks: seat " + std::to_string(m.playerID) + " plays " +
                                 In::cardText(m.cardValue) + " after showing it holds none");
            }
            // A card off the led suit proves the seat has none of it. If seat 2 answers a lead of
            // suit 3 with suit 1, shown[1][2] is set, and a later suit 3 card from seat 2 is
            // refused.
            if (m.cardValue.suit != trick.front().cardValue.suit) {
                shown[seat][static_cast<std::size_t>(trick.front().cardValue.suit - 1)] = true;
            }
            plays.push_back(m);
            // The move changes the table. A true result is the signal to resolve the trick, and
            // its winner must lead the next one.
            if (table.recordMove(m.cardValue, m.playerID)) {
                leader = table.resolveTrick();
            }
        }
    }
    return plays;
}

// Rank 7 exists only with sevens low, ranks 15 and up only with sevens high. With sevensHigh true,
// [1,7] is refused; with it false, [1,15] is.
void requireRule(const std::vector<CardValue>& cards, bool sevensHigh) {
    for (CardValue c : cards) {
        const bool highSeven = c.rank >= 15;
        if ((c.rank == 7 && sevensHigh) || (highSeven && !sevensHigh)) {
            throw ProbeError(In::cardText(c) + " does not exist with sevens " +
                             (sevensHigh ? "high" : "low"));
        }
    }
}

}  // namespace

// Works in stages: the plain fields, then the table's settings, then the cards and their history,
// then the replay, and last the checks that need the replayed view. The Expert is asked only after
// all of them have passed.
Json ExpertProbe::answer(const Json& request) {
    const int seat = In::integer(request, "seat", 1, 3);
    const int selector = In::integer(request, "selector", 1, 3);
    const ExpertSeating seating = ExpertSeating::of(playersOf(request, seat));
    const bool deferred = In::boolean(request, "deferred");
    const int samples = request.contains("samples")
                            ? In::integer(request, "samples", 1, kMaxSamples)
                            : ExpertBudget{}.samples;
    const Json& seedField = In::field(request, "seed");
    // Fractions and whole numbers beyond 64 bits fail here, the latter because the reader keeps
    // them as binary values.
    if (!seedField.is_number_unsigned() && !seedField.is_number_integer()) {
        throw ProbeError("seed must be a whole number");
    }
    // A negative seed keeps its bits as an unsigned number, so -1 becomes 18446744073709551615 and
    // is as repeatable as any other seed.
    const auto seed = seedField.is_number_unsigned()
                          ? seedField.get<std::uint64_t>()
                          : static_cast<std::uint64_t>(seedField.get<std::int64_t>());
    const Json& targetsField = In::field(request, "targets");
    if (!targetsField.is_array() || targetsField.size() != 3) {
        throw ProbeError("targets must be three numbers, seats 1 to 3");
    }
    std::array<int, 3> targets{};
    for (std::size_t i = 0; i < 3; ++i) {
        targets[i] = In::integer(Json{{"targets", targetsField[i]}}, "targets", 0, 10);
    }
    // Each target was bounded alone, so the sum needs its own check: 3, 3, 4 passes, while 4, 4, 4
    // makes 12 and is refused.
    if (targets[0] + targets[1] + targets[2] != TableState::kTricksPerRound) {
        throw ProbeError("targets must add up to 10");
    }

    // tricksRequired belongs to the class and not to one table, so it outlives this call. The
    // reset comes before this request's targets are stored, and two answers must not run at the
    // same time.
    TableState::resetClassState();
    TableState::tricksRequired = targets;
    TableState table;
    table.trumpSuit = In::integer(request, "trump", 1, 4);
    table.sevensAreHigh = In::boolean(request, "sevensHigh");
    table.initRemainingCards();
    const auto hand = In::cards(request, "hand");
    const auto tricks = tricksOf(request);
    const auto exchanges = exchangesOf(request);

    std::vector<CardValue> all = hand;
    for (const auto& trick : tricks) {
        for (const Move& m : trick) {
            all.push_back(m.cardValue);
        }
    }
    // Only the hand and the played cards must be distinct. Exchanged cards join the list
    // afterwards, since a card that was pulled or given may well be in the hand or among the
    // plays; they still have to fit the sevens rule.
    In::requireDistinct(all);
    for (const ExchangeFact& e : exchanges) {
        all.push_back(e.pulled);
        all.push_back(e.given);
    }
    requireRule(all, table.sevensAreHigh);
    const std::vector<Move> plays = replay(table, tricks, selector);
    // Must follow replay(), because the view is built from the table as the plays left it.
    const SeatView view = buildSeatView(table, seat, hand, plays, {selector, deferred}, exchanges);
    if (view.toMove() != seat) {
        throw ProbeError("seat " + std::to_string(seat) + " is not the seat to move");
    }
    // The view knows how many cards the seat should still hold after the plays, so a hand that is
    // too long or too short is caught here.
    if (static_cast<int>(hand.size()) != view.handSize(seat)) {
        throw ProbeError("hand: " + std::to_string(view.handSize(seat)) + " cards expected, got " +
                         std::to_string(hand.size()));
    }
    // The record can pass every check so far and still leave no way to deal the unseen cards, so
    // this is settled before the Expert samples any deals.
    if (!DealSampler(view).consistent()) {
        throw ProbeError("record: no deal of the unseen cards fits it");
    }
    ExpertBudget budget;
    budget.samples = samples;
    budget.timeCap = std::chrono::milliseconds(0);
    const ExpertChoice choice = ExpertStrategy(seed, budget, seating).choosePlay(view);
    return {{"card", In::cardJson(choice.card)},
            {"payout", choice.payout},
            {"tricks", choice.tricks},
            {"samples", choice.samples}};
}

}  // namespace th

// The table's record for the Expert and the opponents' decisions it makes.
#include "players/ExpertTable.h"

#include <algorithm>
#include <utility>

#include "platform/Engine.h"
#include "platform/Services.h"
#include "players/Bot.h"
#include "players/PlayersContext.h"
#include "players/TrumpSelection.h"
#include "shell/OpponentLevel.h"
#include "table/GameData.h"
#include "table/RoundHistory.h"

namespace th {
namespace {

// Keeps the round's record of plays, exchanges and a deferred trump, turns it into one seat's
// view, and puts questions about that view to the Expert. A decision builds its view first; think
// then hands the question to a worker and yields frames until the answer is there. The caller
// checks that answer against the hand or the suits on offer and uses the bot's own rule, or the
// card already in place, when it does not fit. The workers exist only from awake to onDestroy, and
// plays and exchanges reach a view only through the note methods.
constexpr int kPlayerSeat = 3;

}  // namespace

ExpertBudget ExpertTable::tableBudget() {
    ExpertBudget b = pace.budget;
    // Only the time cap changes, and only in this copy: the other limits stay as the pace sets
    // them.
    if (!pace.threaded) {
        b.timeCap = std::chrono::milliseconds{0};
    }
    return b;
}

ExpertTable::ExpertTable(std::shared_ptr<PlayersContext> table) : table_(std::move(table)) {}

// Only the setting and the shared context carry over. Strategies and workers stay null, so think
// on a copy that has not woken returns at once.
ExpertTable::ExpertTable(const ExpertTable& other)
    : Cloneable<ExpertTable>(other), expertOpponents(other.expertOpponents), table_(other.table_) {}

void ExpertTable::awake() {
    table_->expert.fill(*this);
    expertOpponents = OpponentLevel::stored(services().settings()) == OpponentLevel::Level::Expert;
    worker_ = std::make_unique<ExpertWorker>(pace.threaded);
    hintWorker_ = std::make_unique<ExpertWorker>(pace.threaded);
}

void ExpertTable::onDestroy() {
    table_->expert.release(*this);
    // Dropping a worker joins its thread, so this can block until a running search ends; the
    // strategies that search uses are still alive here.
    worker_.reset();
    hintWorker_.reset();
}

bool ExpertTable::playsSeat(int seat) const {
    return expertOpponents && (seat == 1 || seat == 2);
}

void ExpertTable::notePlay(CardValue card, int seat) {
    plays_.emplace_back(card, seat);
}

void ExpertTable::noteDeferred() {
    deferred_ = true;
}

void ExpertTable::noteExchange(const ExchangeFact& fact) {
    facts_.push_back(fact);
}

void ExpertTable::noteResumedRound(const RoundRecord& round, std::span<const Move> trick) {
    // Cleared first, so that resuming replaces the record and does not add the same cards twice.
    plays_.clear();
    facts_.clear();
    deferred_ = round.naming != RoundRecord::Naming::Named;
    for (const RoundRecord::Exchange& e : round.exchanges) {
        // Cards are paired by position and the shorter list decides: two pulled and one given make
        // one fact.
        for (std::size_t i = 0; i < std::min(e.pulled.size(), e.given.size()); ++i) {
            facts_.push_back({e.puller, e.giver, e.pulled[i], e.given[i]});
        }
    }
    for (const RoundRecord::Trick& t : round.tricks) {
        // Each trick's cards in the order they fell, from its leader on.
        int seat = t.leader;
        // The cards are stored by seat, so the seat is both index and player. A leader outside 1
        // to 3 adds nothing.
        for (std::size_t k = 0; k < t.cards.size() && seat >= 1 && seat <= 3; ++k) {
            plays_.emplace_back(t.cards[static_cast<std::size_t>(seat - 1)], seat);
            seat = TableState::nextPlayer(seat);
        }
    }
    // The open trick goes last, which keeps plays_ in the order of play.
    plays_.insert(plays_.end(), trick.begin(), trick.end());
}

SeatView ExpertTable::viewOf(const TableState& table, int seat, std::span<const CardValue> hand,
                             bool beforeTricks) const {
    const TrumpCall call{TableState::getPlayerID(5), deferred_};
    SeatView view = buildSeatView(table, seat, hand, plays_, call, facts_);
    if (beforeTricks) {
        view.tricks = {};
    }
    return view;
}

std::unique_ptr<ExpertStrategy> ExpertTable::expertFor(int seat, bool expertOpponents) {
    // Adding the seat gives seats 1, 2 and 3 different seeds, each the same at every table.
    return std::make_unique<ExpertStrategy>(kSeed + static_cast<std::uint64_t>(seat), tableBudget(),
                                            ExpertSeating::atTable(expertOpponents));
}

ExpertStrategy& ExpertTable::strategyFor(int seat) {
    // Built at the seat's first question and kept after that. The index needs a seat from 1 to 3,
    // which think checks before it calls.
    std::unique_ptr<ExpertStrategy>& strategy = strategies_[static_cast<std::size_t>(seat - 1)];
    // The setting is read once, when the table opens: the seating stays for the round.
    if (strategy == nullptr) {
        strategy = expertFor(seat, expertOpponents);
    }
    return *strategy;
}

// Callers build the question in a statement of its own and then wait for it: temporaries in
// the same statement as a co_await are not safe with every compiler this game is built with.
Sequence ExpertTable::think(int seat, SeatView view, Ask ask, ExpertChoice& out) {
    ExpertWorker* worker = seat == kPlayerSeat ? hintWorker_.get() : worker_.get();
    // Returning here leaves `out` as the caller made it, so the caller's own fallback decides.
    if (worker == nullptr || seat < 1 || seat > kPlayerSeat) {
        co_return;
    }
    ExpertStrategy& strategy = strategyFor(seat);
    // The closure owns the view and the question, since this job may run while the table goes on
    // changing. Only the strategy is held by reference; it lives in strategies_, which outlasts
    // the workers.
    auto job = [&strategy, view = std::move(view), ask = std::move(ask)] {
        return ask(strategy, view);
    };
    // start refuses while an earlier job runs. Each try passes a copy, so the job is still whole
    // for the next one. Without a thread the job runs inside start.
    while (!worker->start(job)) {
        co_await nextFrame();
    }
    // These frames pass before the first look at the answer, even when it is already there.
    for (int k = 0; k < pace.answerFrames; ++k) {
        co_await nextFrame();
    }
    std::optional<ExpertChoice> answer = worker->take();
    while (!answer) {
        co_await nextFrame();
        answer = worker->take();
    }
    out = *answer;
}

Sequence ExpertTable::takeTurn(GameData& table, Bot& bot) {
    const int seat = bot.playerID;
    ExpertChoice choice;
    Sequence asked = think(
        seat, viewOf(table, seat, bot.cards(), false),
        [](ExpertStrategy& s, const SeatView& v) { return s.choosePlay(v); }, choice);
    co_await std::move(asked);
    CardValue card = choice.card;
    // An empty choice, a card no longer held or one the rules forbid all lead to the bot's own
    // play.
    if (card.isNone() || !bot.holds(card) || !bot.isValidMove(card)) {
        card = bot.Play();
    } else {
        bot.removeCard(card);
    }
    table.startSequence(table.playMove(card, seat));
}

Sequence ExpertTable::nameTrump(TrumpSelection& trump, Bot& bot) {
    const int seat = bot.playerID;
    ExpertChoice choice;
    if (const GameData* table = table_->table.get()) {
        Sequence asked = think(
            seat, viewOf(*table, seat, bot.cards(), true),
            [](ExpertStrategy& s, const SeatView& v) { return s.chooseTrump(v); }, choice);
        co_await std::move(asked);
    }
    // The range ends at the deferral, so leaving the suit to the next cards counts as an answer.
    // Without a table the choice stays as constructed and is judged by the same test.
    const bool named = choice.suit >= 1 && choice.suit <= TrumpSelection::kDefer;
    trump.onClick(named ? choice.suit : bot.chooseTrumpSuit());
}

Sequence ExpertTable::nameTrumpFromTwo(TrumpSelection& trump, Bot& bot, CardValue first,
                                       CardValue second) {
    const int seat = bot.playerID;
    ExpertChoice choice;
    if (const GameData* table = table_->table.get()) {
        Sequence asked = think(
            seat, viewOf(*table, seat, bot.cards(), true),
            [a = first.suit, b = second.suit](ExpertStrategy& s, const SeatView& v) {
                return s.chooseTrumpFromTwo(v, a, b);
            },
            choice);
        co_await std::move(asked);
    }
    // Only the two suits on offer count here: a third suit or a deferral goes to the bot's rule.
    const bool named = choice.suit == first.suit || choice.suit == second.suit;
    trump.onClick(
        named ? choice.suit
              : bot.chooseTrumpSuitFromTwo(first.suit, first.rank, second.suit, second.rank));
}

Sequence ExpertTable::chooseReturn(const Bot& bot, CardValue pulled, CardValue& out) {
    const GameData* table = table_->table.get();
    if (table == nullptr) {
        co_return;
    }
    const int seat = bot.playerID;
    // The Expert keeps the opponents' limits on what goes back.
    std::vector<CardValue> candidates = bot.returnCandidates(table->trumpSuit);
    ExpertChoice choice;
    Sequence asked = think(
        seat, viewOf(*table, seat, bot.cards(), true),
        [pulled, candidates = std::move(candidates)](ExpertStrategy& s, const SeatView& v) {
            return s.chooseGiveBack(v, kPlayerSeat, pulled, candidates);
        },
        choice);
    co_await std::move(asked);
    // Only possession is checked again; the limits went in with the candidates. Otherwise `out`
    // keeps what the caller put there.
    if (!choice.card.isNone() && bot.holds(choice.card)) {
        out = choice.card;
    }
}

}  // namespace th

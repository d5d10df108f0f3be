// The round record written after every card: its text, reading it back with its checks, and one
// write to a store file in a temp folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "cards/Deck.h"
#include "services/store/SqliteSettingsStore.h"
#include "table/RoundSave.h"
#include "table/SavedRound.h"

namespace {

using th::CardValue;
using th::SavedRound;

// Trick 6 of a second round: five tricks in the piles, two cards of the sixth on the table.
SavedRound midRound() {
    SavedRound r;
    r.phase = SavedRound::Phase::Play;
    r.bet = 500;
    r.rounds = 3;
    r.targets = {5, 3, 2};
    r.scores = {{{1}, {-1}, {0}}};
    r.pastTargets = {{{2}, {5}, {3}}};
    r.trump = 3;
    r.tip = 100;
    r.opponentNames = {"Mira Okafor", "Tobias Lind"};
    r.opponentFaces = {5, 9};
    r.random = th::RandomPosition{77, 1234};
    r.history.dealNumber = 123456789;
    const std::vector<CardValue> deck = th::Deck::buildOrder(true);
    std::size_t next = 0;
    for (int trick = 0; trick < 5; ++trick) {
        th::RoundRecord::Trick t{1, {}, 1 + trick % 3};
        for (CardValue& c : t.cards) {
            c = deck[next++];
        }
        r.history.tricks.push_back(t);
        // Winners are seats 1 to 3 but piles count from 0. The winners run 1, 2, 3, 1, 2, so the
        // piles end as 2, 2 and 1.
        ++r.piles[static_cast<std::size_t>(t.winner - 1)];
    }
    r.counts = r.piles;
    r.lastTrick = {{r.history.tricks.back().cards[0], 1},
                   {r.history.tricks.back().cards[1], 2},
                   {r.history.tricks.back().cards[2], 3}};
    r.lastWinner = r.history.tricks.back().winner;
    // Seat 2 won the fifth trick (1 + 4 % 3), so seats 2 and 3 have already played to the sixth
    // and seat 1 is to move.
    r.trick = {{deck[next++], 2}, {deck[next++], 3}};
    r.toMove = 1;
    // Seat 1 has yet to play to the sixth trick, so it holds one card more than the others. The
    // loop ends only when the deck runs out, so the hands must have room for the rest: 15 cards in
    // tricks, 2 on the table and 5 + 4 + 4 in hands make 30. A longer deck would loop for ever.
    for (int seat = 0; next < deck.size(); seat = (seat + 1) % 3) {
        const std::size_t held = seat == 0 ? 5 : 4;
        if (r.hands.at(static_cast<std::size_t>(seat)).size() < held) {
            r.hands.at(static_cast<std::size_t>(seat)).push_back(deck[next++]);
        }
    }
    for (const auto& hand : r.hands) {
        for (CardValue c : hand) {
            // Suits count from 1, so suit 3 goes to index 2. Only cards in hands are listed, not
            // the two on the table.
            r.remaining.at(static_cast<std::size_t>(c.suit - 1)).push_back(c.rank);
        }
    }
    return r;
}

void roundRecordToText(benchmark::State& state) {
    const SavedRound r = midRound();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = r.toText();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(roundRecordToText);

void roundRecordReadAndCheck(benchmark::State& state) {
    const SavedRound r = midRound();
    const std::string text = r.toText();
    // Reading a refused record would time just the refusal, so one read is tried first and a
    // failure ends the run with its reason.
    if (!SavedRound::fromText(text)) {
        state.SkipWithError(("the record is refused: " + r.fault()).c_str());
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(SavedRound::fromText(text));
    }
}
BENCHMARK(roundRecordReadAndCheck);

// One card's save as the table makes it: the record's text, written in its own commit.
void roundRecordWriteToStore(benchmark::State& state) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "threehands-bench-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in the string itself, so the folder path is
    // taken from it only afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot make a temp folder");
        return;
    }
    const std::filesystem::path folder = pattern;
    {
        // The block ends the store's life before its folder is removed. A failed open does not
        // return early, so the folder goes then too.
        auto store = th::SqliteSettingsStore::open(folder).store;
        if (!store) {
            state.SkipWithError("cannot open a store in the temp folder");
        } else {
            const SavedRound r = midRound();
            for (auto _ : state) {
                th::RoundSave::write(*store, r);
            }
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(roundRecordWriteToStore);

}  // namespace

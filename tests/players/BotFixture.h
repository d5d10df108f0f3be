// A table and an opponent in seat 1 (seat 2 plays after it, then the player), set up by hand.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "players/BotStrategy.h"
#include "table/TableState.h"

namespace th {

constexpr int C = 1, D = 2, H = 3, S = 4;

class BotFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        TableState::resetClassState();
        bot.playerID = 1;
        bot.gameManager = &table;
        table.trumpSuit = H;
    }

    void hold(std::initializer_list<CardValue> cards) {
        for (CardValue c : cards) {
            bot.add(c);
        }
    }

    // The unplayed cards: this hand plus the ones given, nothing else.
    void unplayed(std::initializer_list<CardValue> elsewhere) {
        for (auto& ranks : table.remainingCards) {
            ranks.clear();
        }
        for (CardValue c : bot.cards()) {
            table.remainingCards[static_cast<std::size_t>(c.suit - 1)].push_back(c.rank);
        }
        for (CardValue c : elsewhere) {
            table.remainingCards[static_cast<std::size_t>(c.suit - 1)].push_back(c.rank);
        }
    }

    void onTable(std::initializer_list<Move> moves) { table.currentTrick = moves; }

    void voidIn(int seat, std::initializer_list<int> suitsVoid) {
        table.noCards[static_cast<std::size_t>(seat - 1)] = suitsVoid;
    }

    TableState table;
    BotStrategy bot;
};

}  // namespace th

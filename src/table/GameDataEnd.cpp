// The table controller's end of a round: scores, the payout, streaks and the way to the score card.
#include <array>
#include <climits>
#include <string_view>

#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/SettingsStore.h"
#include "profile/StoredValues.h"
#include "profile/UserProfileManager.h"
#include "rewards/AchievementCatalog.h"
#include "rewards/AchievementInterface.h"
#include "shell/MoveObject.h"
#include "table/DealReplay.h"
#include "table/Dealer.h"
#include "table/GameData.h"
#include "table/RoundHistory.h"
#include "table/RoundSave.h"
#include "table/RoundSettlement.h"
#include "table/RoundStatistics.h"
#include "table/TableContext.h"
#include "table/TableSeats.h"

namespace th {
namespace {

// Closes a round in one pass: endGame counts the match, settles the scores, pays out and starts
// the delayed change of screen. settleOutcome chooses among four endings from the winner's seat
// and the player's score, where seat 3 is the player and 0 means that no seat won. Payouts go
// through pay, which raises the balance and the winnings total alike. Win streaks are counters in
// the settings store, raised on a win and cut back on a loss or second place.
struct Streak {
    std::string_view key;
    int limit;
    int achievement;
};

// Rounds won in a row, each with the length it keeps once reached and the entry it moves.
constexpr std::array<Streak, 3> kStreaks{{
    {"3roundOff", 3, 5},
    {"6roundOff", 6, 6},
    {"9roundOff", 9, 7},
}};
// The day's quest of wins in a row counts the wins since the last loss, and keeps a streak made
// today once it has reached its target.
constexpr std::string_view kDailyStreakKey = "D3round";
constexpr int kDailyStreakQuest = 107;

// A payout onto a balance near the top of int stops there instead of wrapping below zero.
void pay(int amount) {
    UserProfileManager::MoveCoins(amount, "payout");
    UserProfileManager::WinCoin(StoredValues::saturatingAdd(UserProfileManager::WinCoin(), amount));
}

int streakOf(SettingsStore& store, const Streak& streak) {
    return StoredValues::readInt(store, streak.key, 0, INT_MAX, 0);
}

}  // namespace

void GameData::endGame() {
    // The round's counters, payout, streaks and achievements are saved together or not at all,
    // in one flush of the store.
    SettingsStore::Transaction transaction(UserProfileManager::store());
    // A deal played again moves no coins, counters or statistics.
    const bool counts = !DealReplay::playing();
    if (counts) {
        UserProfileManager::TotalMatches(UserProfileManager::TotalMatches() + 1);
        AchievementInterface::Increment(108);  // the daily quest of rounds played
    }
    const std::array<int, kSeats> scores = settleRoundScores();
    for (std::size_t i = 0; i < kSeats; ++i) {
        if (scoreText[i] != nullptr) {
            scoreText[i]->setText(std::to_string(scores[i]));
        }
    }
    const RoundSettlement settlement = settleRound(scores, BetChips, counts);
    bookSettlement(settlement);
    if (counts) {
        RoundStatistics::record(UserProfileManager::store(), scores);
    }
    RoundSave::clear(UserProfileManager::store());
    transaction.commit();
    RoundHistory::finishRound(scores);
    showSettlement(settlement);
    if (TableSeats* players = seats()) {
        players->refreshPlayer();
    }
    if (chipsText != nullptr) {
        chipsText->setText("$ 0");
    }
    showMessage(true);
    startSequence(closeGame());
}

void GameData::bookSettlement(const RoundSettlement& settlement) {
    if (settlement.paid) {
        pay(settlement.payout);
    }
    if (settlement.outcome == RoundOutcome::PlayerWins && settlement.counts) {
        UserProfileManager::MatchWin(UserProfileManager::MatchWin() + 1);
        IncreamentAchievement();
    }
    if (settlement.streakBreaks) {
        DecrementAchievement();
    }
}

void GameData::showSettlement(const RoundSettlement& settlement) {
    switch (settlement.outcome) {
        case RoundOutcome::PlayerWins:
            outcomeLines("Game Over! You Win...",
                         UserProfileManager::UserName() + " won this round");
            playSound(5);
            break;
        case RoundOutcome::PlayerLoses:
            outcomeLines("Game Over! You loose !!", "Sorry !, you lost this round");
            playSound(6);
            break;
        case RoundOutcome::PlayerSecond:
            outcomeLines("Game Over! You Come 2nd !!\nYou will get back your bet chips",
                         "Try to win the next round");
            playSound(7);
            break;
        case RoundOutcome::NoWinner:
            outcomeLines("Game Over! Perfect Play...", "");
            playSound(7);
            break;
    }
    for (const ChipFlight& flight : settlement.flights) {
        flyChips(flight.seat, flight.amount);
    }
}

void GameData::outcomeLines(const std::string& message, const std::string& bubble) {
    if (messageText != nullptr) {
        messageText->setText(message);
    }
    if (Dealer* dealer = table_->dealer.get(); dealer != nullptr && !bubble.empty()) {
        dealer->startMessage(bubble, kOutcomeBubbleSeconds);
    }
}

void GameData::flyChips(int seat, int amount) {
    // Nothing was staked on a deal played again, so no chips fly.
    if (MoveObject* chips = table_->mover.get(); chips != nullptr && amount > 0) {
        startSequence(chips->ShowCollectAnimation(seat, amount, true));
    }
}

void GameData::IncreamentAchievement() {
    for (int id = 2; id <= 7; ++id) {
        AchievementInterface::Increment(id);
    }
    AchievementInterface::Increment(kDailyStreakQuest);
    SettingsStore& store = UserProfileManager::store();
    for (const Streak& streak : kStreaks) {
        store.setInt(streak.key, StoredValues::saturatingAdd(streakOf(store, streak), 1));
    }
    const int daily = StoredValues::readInt(store, kDailyStreakKey, 0, INT_MAX, 0);
    store.setInt(kDailyStreakKey, StoredValues::saturatingAdd(daily, 1));
}

void GameData::DecrementAchievement() {
    SettingsStore& store = UserProfileManager::store();
    for (const Streak& streak : kStreaks) {
        if (streakOf(store, streak) >= streak.limit) {
            store.setInt(streak.key, streak.limit);
        } else {
            store.setInt(streak.key, 0);
            AchievementInterface::Decrement(streak.achievement);
        }
    }
    store.setInt(kDailyStreakKey, 0);
    AchievementInterface::DecrementUnlessReached(
        kDailyStreakQuest, AchievementCatalog::conditionOf(kDailyStreakQuest));
}

Sequence GameData::closeGame() {
    // The last trick's counts, the outcome and its chips are seen before an advert covers them.
    co_await wait(kOutcomeSeenSeconds);
    if (showInterstitial) {
        showInterstitial();
    }
    co_await wait(kScoreCardDelaySeconds - kOutcomeSeenSeconds);
    engine().loadScreen(kScoreCardScreen);
}

}  // namespace th

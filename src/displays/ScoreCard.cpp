// Building the score card's rows and totals, and leaving it for the next round or the menu.
#include "displays/ScoreCard.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "displays/GameSummary.h"
#include "displays/RoundResult.h"
#include "displays/ScoreHistory.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "players/RandomPlayerManager.h"
#include "profile/UserProfileManager.h"
#include "shell/SceneController.h"
#include "shell/Toast.h"
#include "table/DealReplay.h"
#include "table/RoundHistory.h"
#include "table/TableState.h"

namespace th {
namespace {

// Fills the score card from the class-wide ScoreHistory lists and handles the two ways off it.
// When the screen starts, the headings are set first, then a row per round and the totals, then
// the last round's result and, after the game's final round, a summary. Rows, totals and summary
// all take their seats from columns(), so the player comes first everywhere. Leaving for the menu
// clears the history, while going on to the next round keeps it.
constexpr const char* kGameScreen = "Game";
constexpr const char* kMenuScreen = "Menu";
// What a first launch names the player.
constexpr const char* kFirstLaunchName = "Guest";

// Entry k of a history list; lists grow together, so a short one is a damaged history.
int entry(const std::vector<int>& list, int k) {
    // The cast turns a negative k into a huge index, so it too falls through to 0.
    return static_cast<std::size_t>(k) < list.size() ? list[static_cast<std::size_t>(k)] : 0;
}

void setText(Label* label, const std::string& text) {
    if (label != nullptr) {
        label->setText(text);
    }
}

std::vector<Label*> labelsOf(const GameObject& row) {
    std::vector<Label*> labels;
    row.getComponentsInChildren<Label>(labels, true);
    return labels;
}

// Holds references to the static history lists, so a SeatLists sees the current entries and copies
// nothing.
struct SeatLists {
    const std::vector<int>& targets;
    const std::vector<int>& balances;
};

// Seats in the order of the card's columns: the player first, then the two opponents.
std::array<SeatLists, 3> columns() {
    return {SeatLists{ScoreHistory::trickThree, ScoreHistory::playerThreeScores},
            SeatLists{ScoreHistory::trickOne, ScoreHistory::playerOneScores},
            SeatLists{ScoreHistory::trickTwo, ScoreHistory::playerTwoScores}};
}

}  // namespace

// Balance is tricks taken minus target, so the middle figure is their sum: target 5 with balance
// -2 gives 5, 3 and a red -2. A balance of 0 counts as made and is green.
std::string ScoreCard::cell(int target, int balance) {
    return std::to_string(target) + "\t" + std::to_string(target + balance) + "\t" +
           (balance < 0 ? "<#ff0000>" : "<#00ff00>") + std::to_string(balance) + "</color>";
}

// The headings must be filled before showSummary, which reads the names back from the labels. That
// way the winner line matches the card even when opponentNames drew its names at random, since a
// second call could draw others.
void ScoreCard::start() {
    const std::string player = UserProfileManager::UserName();
    setText(playerOne, player.empty() ? kFirstLaunchName : player);
    const auto [one, two] = opponentNames();
    setText(BotOne, one);
    setText(BotTwo, two);
    setUpBoard();
    showResult();
    if (gameOver()) {
        showSummary();
    }
}

bool ScoreCard::gameOver() {
    const int rounds = ScoreHistory::finishedRounds();
    // Without the first test, an empty history would count as a finished game whenever
    // TableState::Round is 0.
    return rounds > 0 && rounds >= TableState::Round;
}

void ScoreCard::showResult() {
    const RoundRecord* round = RoundHistory::latest();
    // Only a finished record has a result to show. Otherwise the label is hidden and its text left
    // as it was.
    const bool known = round != nullptr && round->finished;
    if (known) {
        setText(resultText, RoundResult::line(round->balances, TableState::BetChips,
                                              round->replay || DealReplay::playing()));
    }
    if (resultText != nullptr) {
        resultText->gameObject().setActive(known);
    }
}

// Adds up each seat's balances over the finished rounds and names the leaders. Runs only when the
// game is over, so before that the two buttons keep the captions the layout gave them.
void ScoreCard::showSummary() {
    std::array<int, 3> totals{};
    const auto seats = columns();
    const int rounds = ScoreHistory::finishedRounds();
    for (std::size_t c = 0; c < seats.size(); ++c) {
        for (int k = 0; k < rounds; ++k) {
            totals.at(c) += entry(seats[c].balances, k);
        }
    }
    const auto nameOf = [](const Label* label) { return label == nullptr ? "" : label->text(); };
    const std::array<std::string, 3> names{nameOf(playerOne), nameOf(BotOne), nameOf(BotTwo)};
    std::string line = GameSummary::winnerLine(names, GameSummary::leaders(totals));
    // A ledger that does not reach the game's first stake gives no number rather than a wrong one.
    const std::optional<int> coins = GameSummary::coinsOverGame(services().settings(), rounds);
    // Tested before the coins, so a replayed deal shows no coin figure even when the ledger could
    // supply one.
    if (DealReplay::playing()) {
        line += "   \u00b7   A deal played again: no coins at stake";
    } else if (coins) {
        line += "   \u00b7   " + GameSummary::coinsLine(*coins);
    }
    setText(summaryText, line);
    if (summaryText != nullptr) {
        summaryText->gameObject().setActive(true);
    }
    setText(leaveCaption, "Menu");
    setText(nextCaption, "New game");
}

std::pair<std::string, std::string> ScoreCard::opponentNames() const {
    // One name set is enough to count as a seated table; the pair is then returned as it stands,
    // even if the other is empty.
    if (!RandomPlayerManager::pOneName.empty() || !RandomPlayerManager::pTwoName.empty()) {
        return {RandomPlayerManager::pOneName, RandomPlayerManager::pTwoName};
    }
    // No table has seated anyone in this run (the card opened first): two names of the kind a
    // new table draws, from the cosmetic source so the deals stay as seeded. They are not kept:
    // the next table draws its own.
    const std::vector<std::string> names =
        RandomPlayerManager::splitNames(RandomPlayerManager::playerNamesString);
    Random& random = services().cosmeticRandom();
    const int count = static_cast<int>(names.size());
    const std::string one = names[static_cast<std::size_t>(random.range(0, count))];
    const std::string two = names[static_cast<std::size_t>(random.range(0, count))];
    return {one, two};
}

void ScoreCard::setUpBoard() {
    // Tricks taken are target + balance, so the two sums give the totals cell.
    std::array<int, 3> targets{};
    std::array<int, 3> balances{};
    const auto seats = columns();
    // The player's balances decide how many rows there are. Where another list is shorter, entry()
    // supplies 0, so the row is still drawn.
    const int rounds = static_cast<int>(ScoreHistory::playerThreeScores.size());
    for (int k = 0; k < rounds; ++k) {
        fillRow(k);
        for (std::size_t c = 0; c < seats.size(); ++c) {
            targets.at(c) += entry(seats[c].targets, k);
            balances.at(c) += entry(seats[c].balances, k);
        }
    }
    // Summing first and adding later gives the right tricks. Targets 3 and 5 with balances 1 and
    // -2 sum to 8 and -1, so the cell shows 7 tricks, the 4 and 3 actually taken.
    fillTotals(targets, balances);
}

void ScoreCard::fillRow(int k) {
    if (ScoreTag == nullptr || content == nullptr) {
        Log::line("Exception : the score card has no row template");
        return;
    }
    GameObject& row = engine().instantiate(*ScoreTag, content);
    row.setActive(true);
    const Vec3 at = ScoreTag->localPosition();
    // Offsets are measured from the template, so row 0 lies exactly on it and row 2 is two
    // spacings lower.
    row.setLocalPosition({at.x, at.y - rowSpacing * static_cast<float>(k), at.z});
    const std::vector<Label*> labels = labelsOf(row);
    // Labels are used by position: the round number first, then the three seats in the order of
    // columns(). Reordering them in the layout would put figures under the wrong heading.
    if (labels.size() < 4) {
        Log::line("Exception : a score row needs four labels");
        return;
    }
    labels[0]->setText(std::to_string(k + 1));
    const auto seats = columns();
    for (std::size_t c = 0; c < seats.size(); ++c) {
        labels[c + 1]->setText(cell(entry(seats[c].targets, k), entry(seats[c].balances, k)));
    }
}

void ScoreCard::fillTotals(const std::array<int, 3>& targets, const std::array<int, 3>& balances) {
    GameObject* total = engine().findWithTag(kTotalTag);
    if (total == nullptr) {
        return;
    }
    const std::vector<Label*> labels = labelsOf(*total);
    // Label 0 is the row's caption and is left alone. A totals row with fewer labels is filled as
    // far as it goes.
    for (std::size_t c = 0; c < 3 && c + 1 < labels.size(); ++c) {
        labels[c + 1]->setText(cell(targets[c], balances[c]));
    }
}

// DealReplay::finish() has to come before the coin check, which compares against
// TableState::BetChips. Coins equal to the stake are enough. When they fall short, the card stays
// open with a toast and the notice, if the layout has one.
void ScoreCard::onClick(int choice) {
    // Whatever follows a deal played again, it is the game's own stake and rounds again.
    DealReplay::finish();
    if (choice != 0) {
        if (UserProfileManager::Coins() < TableState::BetChips) {
            Toast::ShowToast(engine(), kNoCoinsText, Toast::POSITION::BOTTOM,
                             Toast::LENGTH::MEDIUM);
            if (notice != nullptr) {
                notice->setActive(true);
            }
            return;
        }
        SceneController::Navigate(engine(), kGameScreen);
        return;
    }
    // Where no menu screen exists, leaving goes to the game screen instead, still with the history
    // cleared.
    const bool hasMenu = engine().screens().hasScreen(kMenuScreen);
    SceneController::Navigate(engine(), hasMenu ? kMenuScreen : kGameScreen);
    ScoreHistory::ResetScores();
}

// Each pixel is measured against the nearest point of an inner rectangle set in by corner on every
// side. Both width and height must be at least 2 * corner + 1, because std::clamp needs its lower
// bound not to exceed the upper.
PictureRef ScoreCard::roundedBox(int width, int height, int corner) {
    static std::map<std::tuple<int, int, int>, PictureRef> drawn;
    // A size not seen before inserts a null entry, which the test below takes as not yet drawn.
    // The reference stays valid because std::map does not move its elements.
    PictureRef& kept = drawn[{width, height, corner}];
    if (kept != nullptr) {
        return kept;
    }
    auto picture = std::make_shared<Picture>(width, height, "rounded box");
    for (int y = 0; y < height; ++y) {
        // Zero along the straight part, otherwise the distance past it. With height 100 and corner
        // 10 the clamp range is 10 to 89, so y = 3 gives -7 and y = 50 gives 0.
        const int dy = y - std::clamp(y, corner, height - 1 - corner);
        for (int x = 0; x < width; ++x) {
            const int dx = x - std::clamp(x, corner, width - 1 - corner);
            std::uint8_t* p = picture->pixel(x, y);
            p[0] = p[1] = p[2] = 255;
            // With corner 10, pixel (3, 3) has 49 + 49 = 98, within 100, and is opaque; pixel (0,
            // 0) has 200 and is transparent.
            p[3] = dx * dx + dy * dy <= corner * corner ? 255 : 0;
        }
    }
    kept = std::move(picture);
    return kept;
}

// A new pointer field needs a line here too, or a copy of the card would go on using the
// original's object.
void ScoreCard::remapReferences(const ObjectMap& map) {
    playerOne = map.remap(playerOne);
    BotOne = map.remap(BotOne);
    BotTwo = map.remap(BotTwo);
    map.remapInPlace(notice);
    map.remapInPlace(content);
    map.remapInPlace(ScoreTag);
    summaryText = map.remap(summaryText);
    resultText = map.remap(resultText);
    leaveCaption = map.remap(leaveCaption);
    nextCaption = map.remap(nextCaption);
}

}  // namespace th

// Filling the round review from the recorded rounds, and the deal played again from it.
#include "displays/RoundReview.h"

#include <algorithm>

#include "displays/ScoreCard.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/IfPresent.h"
#include "platform/Image.h"
#include "platform/InputState.h"
#include "platform/Label.h"
#include "players/RandomPlayerManager.h"
#include "shell/SceneController.h"
#include "table/DealReplay.h"

namespace th {
namespace {

constexpr const char* kGameScreen = "Game";

// An opponent without a name is called "Seat 1" or "Seat 2".
std::string nameOr(const std::string& name, int seat) {
    return name.empty() ? "Seat " + std::to_string(seat) : name;
}

}  // namespace

// Ordered by seat, so a seat's name is at seat - 1; the player is seat 3. The play checker takes
// its names from here as well.
RoundReviewText::Names RoundReview::seatNames() {
    return {nameOr(RandomPlayerManager::pOneName, 1), nameOr(RandomPlayerManager::pTwoName, 2),
            "You"};
}

void RoundReview::start() {
    showIfPresent(panel, false);
    // Decided once at the start: with no round on record there is nothing to review.
    showIfPresent(openButton, RoundHistory::latest() != nullptr);
}

void RoundReview::update() {
    if (isOpen() && engine().input().backReleasedThisFrame()) {
        // Back answers the open question with no before it closes the review.
        if (askingToPlayAgain()) {
            keepPlaying();
        } else {
            close();
        }
    }
}

void RoundReview::open() {
    // Besides having nothing to show, an empty history would make size() - 1 wrap round to a huge
    // index.
    if (RoundHistory::finished().empty()) {
        return;
    }
    show(RoundHistory::finished().size() - 1);
    if (panel != nullptr) {
        panel->setAsLastSibling();
    }
    showIfPresent(panel, true);
}

void RoundReview::close() {
    showIfPresent(panel, false);
}

bool RoundReview::isOpen() const {
    return panel != nullptr && panel->activeInHierarchy();
}

void RoundReview::step(int delta) {
    // Counted in signed numbers, so a step back from the first round gives -1 and is refused
    // instead of wrapping to a large index.
    const auto count = static_cast<long>(RoundHistory::finished().size());
    const long next = static_cast<long>(shown_) + delta;
    if (isOpen() && next >= 0 && next < count) {
        show(static_cast<std::size_t>(next));
    }
}

// The pointer leads into the history itself and is null while the review is closed. Copy the
// record to keep it beyond the call, as the play checker does.
const RoundRecord* RoundReview::shownRound() const {
    const auto& rounds = RoundHistory::finished();
    return isOpen() && shown_ < rounds.size() ? &rounds[shown_] : nullptr;
}

void RoundReview::playAgain() {
    if (shownRound() == nullptr) {
        return;
    }
    // The question is asked when a game in progress would be given up. During a replay or after
    // the last round nothing is lost, so the deal starts at once; it also does when the layout has
    // no question.
    const bool gameUnderWay = !DealReplay::playing() && !ScoreCard::gameOver();
    if (gameUnderWay && againQuestion != nullptr) {
        againQuestion->setActive(true);
        return;
    }
    confirmPlayAgain();
}

void RoundReview::confirmPlayAgain() {
    showIfPresent(againQuestion, false);
    // Looked up afresh, since the review may have closed while the question stood open.
    const RoundRecord* round = shownRound();
    if (round == nullptr) {
        return;
    }
    // The request is left before the change of screen, so that it is already waiting when the game
    // screen starts. Deal number, targets and the rule for sevens are what is carried over from
    // the recorded round.
    DealReplay::request({round->dealNumber, round->targets, round->sevensAreHigh});
    SceneController::Navigate(engine(), kGameScreen);
}

void RoundReview::keepPlaying() {
    showIfPresent(againQuestion, false);
}

// Reads the question's own switch, whatever the state of the objects above it.
bool RoundReview::askingToPlayAgain() const {
    return againQuestion != nullptr && againQuestion->activeSelf();
}

// Needs at least one finished round: the clamp below uses size() - 1, and open and step check for
// this beforehand. Every label is written on each call, blank where the round has nothing, so no
// text of the round shown before stays behind.
void RoundReview::show(std::size_t index) {
    const auto& rounds = RoundHistory::finished();
    shown_ = std::min(index, rounds.size() - 1);
    const RoundRecord& round = rounds[shown_];
    const RoundReviewText::Names names = seatNames();
    setTextIfPresent(heading, RoundReviewText::heading(round));
    setTextIfPresent(trump, RoundReviewText::trumpLine(round, names));
    setTextIfPresent(outcomeText, RoundReviewText::outcome(round));
    const std::vector<std::string> lines = RoundReviewText::exchangeLines(round, names);
    for (std::size_t i = 0; i < exchange.size(); ++i) {
        setTextIfPresent(exchange[i], i < lines.size() ? lines[i] : "");
    }
    for (std::size_t i = 0; i < columnHeads.size(); ++i) {
        // The remainder repeats the three seats for each further group of three heads.
        setTextIfPresent(columnHeads[i], names[static_cast<std::size_t>(seatOf(i % 3) - 1)]);
    }
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // Rows past the last trick played get a null trick, which hides them.
        fillTrick(rows[k], k < round.tricks.size() ? &round.tricks[k] : nullptr, k + 1, names);
    }
    // At either end of the history the button that would lead past it is hidden; with a single
    // round both are.
    showIfPresent(earlierButton, shown_ > 0);
    showIfPresent(laterButton, shown_ + 1 < rounds.size());
}

void RoundReview::fillTrick(TrickRow& row, const RoundRecord::Trick* trick, std::size_t number,
                            const RoundReviewText::Names& names) const {
    // A round ended early shows no rows for the tricks it never played.
    showIfPresent(row.row, trick != nullptr);
    if (trick == nullptr) {
        return;
    }
    setTextIfPresent(row.number, std::to_string(number));
    for (std::size_t c = 0; c < row.cards.size(); ++c) {
        // Columns follow the display order given by seatOf, while a trick stores its cards by
        // seat, so the column is turned into a seat before the card is looked up. The frame then
        // falls on the winner's card in whichever column it stands.
        const int seat = seatOf(c);
        const CardValue card = trick->cards[static_cast<std::size_t>(seat - 1)];
        if (row.cards[c] != nullptr) {
            row.cards[c]->setPicture(faceOf ? faceOf(card) : nullptr);
        }
        showIfPresent(row.frames[c], trick->winner == seat);
    }
    setTextIfPresent(row.taken, RoundReviewText::takenBy(*trick, names));
    setTextIfPresent(row.led, RoundReviewText::ledBy(*trick, names));
}

// Covers the nested rows as well as the single fields; an object added to TrickRow has to be
// remapped in the loop over the rows.
void RoundReview::remapReferences(const ObjectMap& map) {
    map.remapInPlace(panel);
    map.remapInPlace(openButton);
    map.remapInPlace(againQuestion);
    heading = map.remap(heading);
    trump = map.remap(trump);
    outcomeText = map.remap(outcomeText);
    for (Label*& line : exchange) {
        line = map.remap(line);
    }
    for (Label*& head : columnHeads) {
        head = map.remap(head);
    }
    for (TrickRow& row : rows) {
        map.remapInPlace(row.row);
        row.number = map.remap(row.number);
        row.taken = map.remap(row.taken);
        row.led = map.remap(row.led);
        for (std::size_t c = 0; c < row.cards.size(); ++c) {
            row.cards[c] = map.remap(row.cards[c]);
            map.remapInPlace(row.frames[c]);
        }
    }
    map.remapInPlace(earlierButton);
    map.remapInPlace(laterButton);
}

}  // namespace th

// Filling the checker's panel a choice at a time, and a marked moment shown again.
#include "displays/PlayCheckView.h"

#include <algorithm>

#include "displays/PlayCheckText.h"
#include "displays/RoundReview.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/IfPresent.h"
#include "platform/Image.h"
#include "platform/InputState.h"
#include "platform/Label.h"
#include "table/TableState.h"

namespace th {

// Both layers start hidden, whatever state the layout left them in.
void PlayCheckView::start() {
    showIfPresent(panel, false);
    showIfPresent(moment, false);
}

void PlayCheckView::update() {
    // The review closed beneath: nothing of the checker stays over the score card.
    if (isOpen() && review != nullptr && !review->isOpen()) {
        close();
    }
    if (!engine().input().backReleasedThisFrame()) {
        return;
    }
    // The moment lies over the panel, so one press takes away the moment and a second one the
    // panel.
    if (moment != nullptr && moment->activeInHierarchy()) {
        closeMoment();
    } else if (isOpen()) {
        close();
    }
}

bool PlayCheckView::isOpen() const {
    return panel != nullptr && panel->activeInHierarchy();
}

// A replayed deal moves no coins; a stake of 0 makes PlayCheckText leave the coins out of its
// lines.
int PlayCheckView::stake() const {
    return checked_ && checked_->replay ? 0 : TableState::BetChips;
}

void PlayCheckView::open() {
    const RoundRecord* round = review == nullptr ? nullptr : review->shownRound();
    if (round == nullptr) {
        return;
    }
    if (panel != nullptr) {
        panel->setAsLastSibling();
    }
    showIfPresent(panel, true);
    showIfPresent(moment, false);
    // The same round is not searched again: finished decisions are shown as they stand, and a
    // check still under way is not restarted. The test for an empty list lets a check begin when
    // nothing has been found yet.
    if (checked_ && *checked_ == *round && !decisions_.empty()) {
        fillRows();
        return;
    }
    // An earlier run must end before the next begins, or both would append to decisions_ and mix
    // two rounds in one list.
    stopSequence(run_);
    run_ = startSequence(checkRound(*round));
}

void PlayCheckView::close() {
    showIfPresent(moment, false);
    showIfPresent(panel, false);
}

// Takes the record by value because the sequence lives on over many frames, while the caller's
// reference points into the round history. Decisions are appended in the order the player made
// them, trump and exchange before the tricks, and that order gives the row numbers showMoment
// expects.
Sequence PlayCheckView::checkRound(RoundRecord round) {
    checking_ = true;
    checked_ = round;
    decisions_.clear();
    // Built at the first check and kept for later ones.
    if (checker_ == nullptr) {
        checker_ = std::make_shared<PlayChecker>();
    }
    // Draws the emptied list at once, so rows of a round checked earlier vanish and the summary
    // reads kChecking.
    fillRows();
    for (const PlayChecker::BeforePlay& choice : PlayChecker::choicesBeforePlay(round)) {
        decisions_.push_back(checker_->check(round, choice));
        fillRows();
        // Hands the frame back after each search, with the new row already filled in.
        co_await nextFrame();
    }
    // Tricks count from 1 here, as the checker and the texts number them.
    for (int t = 1; t <= static_cast<int>(round.tricks.size()); ++t) {
        decisions_.push_back(checker_->check(round, t));
        fillRows();
        co_await nextFrame();
    }
    // Marking compares the decisions with one another, so it waits for the full list. checking_ is
    // cleared before the last fill, as that fill then swaps the waiting text for the real summary
    // and shows the marks.
    PlayChecker::markCostliest(decisions_);
    checking_ = false;
    fillRows();
}

// Works in two passes: the first measures the rows to learn the total height, the second places
// them. With a spacing of 40, a line height of 20 and room for 10 rows, ten choices of which one
// takes two lines need 420 against 400, so each height is scaled by about 0.95.
void PlayCheckView::fillRows() {
    setTextIfPresent(summary, checking_ ? kChecking : PlayCheckText::summary(decisions_));
    std::array<float, kRows> heights{};
    float total = 0.0F;
    for (std::size_t k = 0; k < rows.size() && k < decisions_.size(); ++k) {
        // Without linesOf, or when it reports less than one, a row counts as a single line.
        const int lines =
            linesOf ? std::max(1, linesOf(PlayCheckText::line(decisions_[k], stake()))) : 1;
        heights[k] = rowSpacing + lineHeight * static_cast<float>(lines - 1);
        total += heights[k];
    }
    const float room = rowSpacing * static_cast<float>(rowsAtFullSpacing);
    // Rows are squeezed but not stretched: a short list keeps its full spacing.
    const float squeeze = total > room ? room / total : 1.0F;
    // The upper edge of the first row, half a spacing above its centre, so that an unsqueezed row
    // of one line is centred on firstRowY. Heights are subtracted from here on the way down.
    float top = firstRowY + rowSpacing / 2.0F;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        Row& row = rows[k];
        const bool known = k < decisions_.size();
        showIfPresent(row.row, known);
        if (!known) {
            continue;
        }
        const float height = heights[k] * squeeze;
        // A spacing of 0 means the layout gave none, and the rows stay where they are.
        if (row.row != nullptr && rowSpacing > 0.0F) {
            placeRow(row, top - height / 2.0F, height);
        }
        top -= height;
        const CheckedDecision& d = decisions_[k];
        setTextIfPresent(row.text, PlayCheckText::line(d, stake()));
        showIfPresent(row.mark, d.marked);
        showIfPresent(row.showButton, d.marked);
    }
}

// The caller has checked that row.row is set. The position given is the row's centre; x and z are
// kept.
void PlayCheckView::placeRow(Row& row, float y, float height) {
    const Vec3 at = row.row->localPosition();
    row.row->setLocalPosition({at.x, y, at.z});
    // The stripe, its mark and its text take the row's height, less the gap between rows.
    const float shown = std::max(1.0F, height - kRowGap);
    row.row->setSize({row.row->size().x, shown});
    for (GameObject* part : {row.mark, row.text != nullptr ? &row.text->gameObject() : nullptr}) {
        if (part != nullptr) {
            part->setSize({part->size().x, shown});
        }
    }
}

void PlayCheckView::showMoment(std::size_t index) {
    // A row's button may name a decision that does not exist yet or has been cleared by a new
    // check.
    if (index >= decisions_.size() || !checked_) {
        return;
    }
    const CheckedDecision& d = decisions_[index];
    setTextIfPresent(momentHeading, PlayCheckText::momentHeading(d));
    setTextIfPresent(momentText, PlayCheckText::line(d, stake()));
    centreHand(d.hand.size());
    for (std::size_t i = 0; i < handCards.size(); ++i) {
        const bool held = i < d.hand.size();
        if (handCards[i] != nullptr) {
            handCards[i]->gameObject().setActive(held);
            if (held && faceOf) {
                handCards[i]->setPicture(faceOf(d.hand[i]));
            }
        }
        // A trump choice has no card to frame, so both frames stay off for it.
        const bool cards = d.kind != CheckedDecision::Kind::Trump;
        showIfPresent(playedFrames[i], cards && held && d.hand[i] == d.played);
        // When both chose the same card, the player's frame alone is shown.
        showIfPresent(expertFrames[i],
                      cards && held && d.hand[i] == d.expert && d.expert != d.played);
    }
    const RoundReviewText::Names names = RoundReview::seatNames();
    // Choices before play have no trick to rebuild, so they leave before the view of a trick is
    // asked for.
    if (d.kind != CheckedDecision::Kind::Card) {
        showBeforePlay(d, names);
        return;
    }
    for (std::size_t i = 0; i < trickCards.size(); ++i) {
        const bool played = i < d.trickSoFar.size();
        if (trickCards[i] != nullptr) {
            trickCards[i]->gameObject().setActive(played);
            if (played && faceOf) {
                trickCards[i]->setPicture(faceOf(d.trickSoFar[i].cardValue));
            }
        }
        std::string name =
            played ? names[static_cast<std::size_t>(d.trickSoFar[i].playerID - 1)] : "";
        // An empty first place means that nobody had played before the player.
        if (i == 0 && !played) {
            name = "You lead";
        }
        setTextIfPresent(trickNames[i], name);
    }
    // The opponents' hands as the player saw them: backs only, so their size.
    const SeatView view = PlayChecker::viewAt(*checked_, d.trick);
    // Seats 1 and 2 are the opponents and fill places 0 and 1 of the names and labels.
    for (int seat = 1; seat <= 2; ++seat) {
        const auto i = static_cast<std::size_t>(seat - 1);
        setTextIfPresent(heldText[i], names[i] + " holds " + std::to_string(view.handSize(seat)) +
                                          (view.handSize(seat) == 1 ? " card" : " cards"));
    }
    raiseMoment();
}

void PlayCheckView::showBeforePlay(const CheckedDecision& d, const RoundReviewText::Names& names) {
    // Before the first trick: only the card pulled from the opponent lies on the table.
    const bool pulled = d.kind == CheckedDecision::Kind::GiveBack && !d.pulled.isNone();
    for (std::size_t i = 0; i < trickCards.size(); ++i) {
        const bool shownCard = i == 0 && pulled;
        if (trickCards[i] != nullptr) {
            trickCards[i]->gameObject().setActive(shownCard);
            if (shownCard && faceOf) {
                trickCards[i]->setPicture(faceOf(d.pulled));
            }
        }
        // The giver indexes the names, so anything but an opponent's seat leaves the label blank.
        const bool named = shownCard && d.giver >= 1 && d.giver <= 2;
        setTextIfPresent(trickNames[i],
                         named ? "From " + names[static_cast<std::size_t>(d.giver - 1)] : "");
    }
    // Cleared because the same labels may still hold the counts of a trick shown before.
    for (Label* held : heldText) {
        setTextIfPresent(held, "");
    }
    raiseMoment();
}

// Slot i stands at its distance from the middle of the held cards: five cards have their middle at
// 2, so they run from -2 to +2 spacings. The frames move with their card to stay round it. Slots
// past the held cards are moved too, but showMoment hides them.
void PlayCheckView::centreHand(std::size_t cards) {
    const float middle = (static_cast<float>(cards) - 1.0F) / 2.0F;
    for (std::size_t i = 0; i < kHand; ++i) {
        const float x = handSpacing * (static_cast<float>(i) - middle);
        for (GameObject* part : {handCards[i] == nullptr ? nullptr : &handCards[i]->gameObject(),
                                 playedFrames[i], expertFrames[i]}) {
            if (part != nullptr) {
                const Vec3 at = part->localPosition();
                part->setLocalPosition({x, at.y, at.z});
            }
        }
    }
}

// Called last by both ways of showing a moment, so it appears with its content already filled in.
void PlayCheckView::raiseMoment() {
    if (moment != nullptr) {
        moment->setAsLastSibling();
    }
    showIfPresent(moment, true);
}

void PlayCheckView::closeMoment() {
    showIfPresent(moment, false);
}

// Leads a clone's pointers from the original's objects to its own. A new pointer field needs its
// entry here, or the clone would go on changing the original's panel.
void PlayCheckView::remapReferences(const ObjectMap& map) {
    review = map.remap(review);
    map.remapInPlace(panel);
    summary = map.remap(summary);
    for (Row& row : rows) {
        map.remapInPlace(row.row);
        row.text = map.remap(row.text);
        map.remapInPlace(row.mark);
        map.remapInPlace(row.showButton);
    }
    map.remapInPlace(moment);
    momentHeading = map.remap(momentHeading);
    momentText = map.remap(momentText);
    for (std::size_t i = 0; i < kHand; ++i) {
        handCards[i] = map.remap(handCards[i]);
        map.remapInPlace(playedFrames[i]);
        map.remapInPlace(expertFrames[i]);
    }
    for (std::size_t i = 0; i < 2; ++i) {
        trickCards[i] = map.remap(trickCards[i]);
        trickNames[i] = map.remap(trickNames[i]);
        heldText[i] = map.remap(heldText[i]);
    }
}

}  // namespace th

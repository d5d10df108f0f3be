// Putting a recorded round into the review's lines.
#include "displays/RoundReviewText.h"

#include "cards/RankNames.h"
#include "table/TableLabels.h"

namespace th {
namespace {

// Turns a recorded round into the text the round review shows, keeping no state between calls.
// Seats become words through nameOf and cards through cardMarkup, which colours what cardName
// spells out; the trump and exchange lines draw on both. Suits are numbered from 1 to 4, so the
// symbol table is read at suit - 1.
constexpr std::array<const char*, 4> kSuitSymbols{"\u2663", "\u2666", "\u2665", "\u2660"};
const std::string kNobody = "Nobody";

}  // namespace

// A suit outside 1 to 4 gives an empty string, which also keeps the table index in range. Suit 3
// reads index 2, the heart.
std::string RoundReviewText::cardName(CardValue card) {
    if (card.suit < 1 || card.suit > 4) {
        return "";
    }
    return rankIndex(card.rank) + kSuitSymbols[static_cast<std::size_t>(card.suit - 1)];
}

// Suits 2 and 3 are diamonds and hearts, the red ones; clubs and spades keep the label's own
// colour.
std::string RoundReviewText::cardMarkup(CardValue card) {
    const std::string name = cardName(card);
    if (card.suit == 2 || card.suit == 3) {
        return "<#ff7a70>" + name + "</color>";
    }
    return name;
}

// The result refers either into names or to the file-wide fallback, so names must outlive its use.
// A seat outside 1 to 3 reads as "Nobody" instead of indexing past the array.
const std::string& RoundReviewText::nameOf(int seat, const Names& names) {
    return seat >= 1 && seat <= 3 ? names[static_cast<std::size_t>(seat - 1)] : kNobody;
}

std::string RoundReviewText::cardList(const std::vector<CardValue>& cards) {
    std::string text;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        text += (i == 0 ? "" : ", ") + cardMarkup(cards[i]);
    }
    return text;
}

std::string RoundReviewText::heading(const RoundRecord& round) {
    const std::string deal = "Deal " + std::to_string(round.dealNumber);
    // A replay stands outside the game's sequence of rounds, so only its deal number is given.
    if (round.replay) {
        return deal + ", played again";
    }
    return "Round " + std::to_string(round.roundOfGame) + " of " + std::to_string(round.rounds) +
           "   \u00b7   " + deal;
}

std::string RoundReviewText::trumpLine(const RoundRecord& round, const Names& names) {
    std::string line = "Trump: " + TableLabels::trumpName(round.trumpSuit);
    const std::string& chooser = nameOf(round.trumpChooser, names);
    // Built for every round, though the Named case leaves it out; a card without a valid suit just
    // adds empty text.
    const std::string two =
        cardMarkup(round.decidingCards[0]) + " and " + cardMarkup(round.decidingCards[1]);
    switch (round.naming) {
        case RoundRecord::Naming::Named:
            line += "   \u2014   named by " + chooser;
            break;
        case RoundRecord::Naming::NextTwoCards:
            line += "   \u2014   " + chooser + " left it to the next two cards: " + two;
            break;
        case RoundRecord::Naming::ChosenFromTwo:
            line += "   \u2014   the next two cards tied, " + two + ", and " + chooser + " chose";
            break;
    }
    if (round.sevensAreHigh) {
        line += "   \u00b7   " + std::string(TableLabels::kSevensHigh);
    }
    return line;
}

std::vector<std::string> RoundReviewText::exchangeLines(const RoundRecord& round,
                                                        const Names& names) {
    std::vector<std::string> lines;
    for (const RoundRecord::Exchange& e : round.exchanges) {
        const std::string& puller = nameOf(e.puller, names);
        // A copy, not a reference, because the player's name gives way to a lower-case "you" in
        // mid-sentence. The puller opens the sentence and keeps its capital.
        std::string giver = nameOf(e.giver, names);
        if (e.giver == 3) {
            giver = "you";
        }
        if (e.pulled.empty()) {
            // Between the opponents only the flights are shown: no card changes hands.
            lines.push_back(puller + " pulled " + std::to_string(e.cards) +
                            (e.cards == 1 ? " card" : " cards") + " from " + giver + ", face down");
            continue;
        }
        lines.push_back(puller + " pulled " + cardList(e.pulled) + " from " + giver +
                        " and gave back " + cardList(e.given));
    }
    if (lines.empty()) {
        lines.emplace_back("No cards were exchanged");
    }
    return lines;
}

std::string RoundReviewText::takenBy(const RoundRecord::Trick& trick, const Names& names) {
    return nameOf(trick.winner, names) + " took it";
}

std::string RoundReviewText::ledBy(const RoundRecord::Trick& trick, const Names& names) {
    return nameOf(trick.leader, names) + " led";
}

// Index 2 is seat 3, the player. Target 3 with balance 1 reads "You made your 3 with 1 over",
// target 5 with balance -2 reads "You fell 2 short of your 5", and balance 0 stops after the
// target.
std::string RoundReviewText::outcome(const RoundRecord& round) {
    const int target = round.targets[2];
    const int balance = round.balances[2];
    if (balance >= 0) {
        return "You made your " + std::to_string(target) +
               (balance > 0 ? " with " + std::to_string(balance) + " over" : "");
    }
    return "You fell " + std::to_string(-balance) + " short of your " + std::to_string(target);
}

}  // namespace th

// The probe's operations, each a thin call into the same rule classes the table uses.
#include "tools/rules/RulesProbe.h"

#include <functional>
#include <map>

#include "cards/Deck.h"
#include "platform/QuotedText.h"
#include "players/BotStrategy.h"
#include "table/TableState.h"
#include "table/TrickRules.h"
#include "tools/rules/BetTextProbe.h"
#include "tools/rules/CalendarProbe.h"
#include "tools/rules/ExpertProbe.h"
#include "tools/rules/ProbeInput.h"
#include "tools/rules/ProbeJson.h"
#include "tools/rules/ProbeLine.h"
#include "tools/rules/ProgressProbe.h"
#include "tools/rules/WheelProbe.h"

namespace th {
namespace {

using Json = nlohmann::json;
using In = ProbeInput;

// Answers one parsed JSON request by looking its op up in a table of handlers. The handlers here
// read their fields through ProbeInput, refuse impossible card sets with a ProbeError and then ask
// the rule classes, so no game rule is restated. The checks come before the rule call, and a
// request that fails one does not reach the rules. Each bot or table a handler needs is built
// afresh for that request; the op table is the only static declared here.
Json cardList(const std::vector<CardValue>& cards) {
    Json out = Json::array();
    for (CardValue c : cards) {
        out.push_back(In::cardJson(c));
    }
    return out;
}

// Takes the hand by value, so the caller's list stays as it was while the copy gets the trick's
// cards added behind it. This lets one requireDistinct call span hand and table, where a card both
// held and played shows up as a repeat.
std::vector<CardValue> joined(std::vector<CardValue> a, const std::vector<Move>& trick) {
    for (const Move& m : trick) {
        a.push_back(m.cardValue);
    }
    return a;
}

// At most two cards leaves room for the seat to move. An empty trick passes and means that the
// seat leads.
void requireOpenTrick(const std::vector<Move>& trick) {
    if (trick.size() > 2) {
        throw ProbeError("trick: already complete, at most 2 cards may be on the table");
    }
}

Json trickWinner(const Json& request) {
    const int trump = In::integer(request, "trump", 1, 4);
    const auto trick = In::trick(request, "trick");
    // A trick of one or two cards is refused here rather than given an early winner.
    if (trick.size() != 3) {
        throw ProbeError("trick: 3 moves expected, got " + std::to_string(trick.size()));
    }
    In::requireDistinct(joined({}, trick));
    return {{"winner", TrickRules::winner(trick, trump)}};
}

// Adds the cards in the order of the request. The bot comes back with no seat or table set;
// botPlay fills in playerID and gameManager itself before it calls Play.
BotStrategy botHolding(const std::vector<CardValue>& hand) {
    BotStrategy bot;
    for (CardValue c : hand) {
        bot.add(c);
    }
    return bot;
}

Json chooseTrumpSuit(const Json& request) {
    const auto hand = In::cards(request, "hand");
    // Trump is chosen on the first five cards dealt, so a hand of any other size is refused.
    In::requireCount(hand, "hand", 5);
    In::requireDistinct(hand);
    BotStrategy bot = botHolding(hand);
    return {{"suit", bot.chooseTrumpSuit()}};
}

Json chooseTrumpSuitFromTwo(const Json& request) {
    const auto hand = In::cards(request, "hand");
    const auto two = In::cards(request, "cards");
    In::requireCount(hand, "hand", 5);
    In::requireCount(two, "cards", 2);
    // All seven cards are checked together, since a card in the hand cannot also be one of the two
    // dealt next.
    auto all = hand;
    all.insert(all.end(), two.begin(), two.end());
    In::requireDistinct(all);
    BotStrategy bot = botHolding(hand);
    // Runs the five-card choice first and drops its answer, which keeps the order of a real round:
    // chooseTrump in the simulator also asks for it before the two cards arrive. Anything that
    // call leaves in the bot is then in place for the second choice.
    static_cast<void>(bot.chooseTrumpSuit());
    // The two cards join the hand before the second choice, as they do in the simulator, where the
    // deal comes first.
    bot.add(two[0]);
    bot.add(two[1]);
    return {
        {"suit", bot.chooseTrumpSuitFromTwo(two[0].suit, two[0].rank, two[1].suit, two[1].rank)}};
}

// Keeps the rule that remaining lists the cards not yet played, the seat's own hand included: a
// held card must be in it, and a card on the table must not.
void requireHandUnplayed(const std::vector<CardValue>& hand,
                         const std::vector<CardValue>& remaining, const std::vector<Move>& trick) {
    for (CardValue c : hand) {
        if (std::find(remaining.begin(), remaining.end(), c) == remaining.end()) {
            throw ProbeError("hand: " + In::cardText(c) + " is held but not in remaining");
        }
    }
    for (const Move& m : trick) {
        if (std::find(remaining.begin(), remaining.end(), m.cardValue) != remaining.end()) {
            throw ProbeError("trick: " + In::cardText(m.cardValue) + " is played but in remaining");
        }
    }
}

Json botPlay(const Json& request) {
    const int seat = In::integer(request, "seat", 1, 3);
    const int trump = In::integer(request, "trump", 1, 4);
    const auto hand = In::cards(request, "hand");
    const auto trick = In::trick(request, "trick");
    const auto remaining = In::cards(request, "remaining");
    requireOpenTrick(trick);
    if (hand.empty()) {
        throw ProbeError("hand: no card to play");
    }
    // Ten is a full hand: 30 cards over three seats.
    if (hand.size() > 10) {
        throw ProbeError("hand: at most 10 cards, got " + std::to_string(hand.size()));
    }
    // The last move on the table fixes whose turn it is, so after a card from seat 2 only seat 3
    // may ask. With an empty trick there is no last move, and any seat may lead.
    if (!trick.empty() && TableState::nextPlayer(trick.back().playerID) != seat) {
        throw ProbeError("seat " + std::to_string(seat) + " is not the seat to move");
    }
    In::requireDistinct(joined(hand, trick));
    // Checked apart from the hand, because the two lists overlap by rule and a joined check would
    // refuse every valid request.
    In::requireDistinct(remaining);
    requireHandUnplayed(hand, remaining, trick);

    TableState table;
    table.trumpSuit = trump;
    table.currentTrick = trick;
    table.noCards = In::noCards(request, "noCards");
    // The table groups the remaining ranks by suit, and suits count from 1, so suit 1 goes to
    // index 0. Within a suit the ranks keep the order of the request.
    for (CardValue c : remaining) {
        table.remainingCards[static_cast<std::size_t>(c.suit - 1)].push_back(c.rank);
    }
    BotStrategy bot = botHolding(hand);
    bot.playerID = seat;
    // The bot only points to this local table, so the table has to outlive the Play call.
    bot.gameManager = &table;
    const CardValue card = bot.Play();
    // noCards is read from the table after Play has returned, so the answer carries whatever Play
    // changed in it.
    return {{"card", In::cardJson(card)}, {"noCards", table.noCards}};
}

// Needs no seat or trump: what may be played follows from the hand and the cards already on the
// table.
Json legalMoves(const Json& request) {
    const auto hand = In::cards(request, "hand");
    const auto trick = In::trick(request, "trick");
    requireOpenTrick(trick);
    In::requireDistinct(joined(hand, trick));
    return {{"cards", cardList(TrickRules::legalMoves(hand, trick))}};
}

Json deck(const Json& request) {
    return {{"cards", cardList(Deck::buildOrder(In::boolean(request, "sevensHigh")))}};
}

}  // namespace

RulesProbe::Json RulesProbe::answer(const Json& request) {
    // Built on the first call and shared by the later ones. A new op needs an entry here and also
    // a line in usage(), whose list is separate text.
    static const std::map<std::string, std::function<Json(const Json&)>, std::less<>> ops{
        {"trickWinner", trickWinner},
        {"chooseTrumpSuit", chooseTrumpSuit},
        {"chooseTrumpSuitFromTwo", chooseTrumpSuitFromTwo},
        {"botPlay", botPlay},
        {"legalMoves", legalMoves},
        {"deck", deck},
        {"progress", ProgressProbe::answer},
        {"wheel", WheelProbe::answer},
        {"calendar", CalendarProbe::answer},
        {"expertPlay", ExpertProbe::answer},
        {"sliderWords", BetTextProbe::sliderWords},
        {"stepperText", BetTextProbe::stepperText},
    };
    if (!request.is_object()) {
        throw ProbeError("a request must be a JSON object");
    }
    const Json& op = In::field(request, "op");
    if (!op.is_string()) {
        throw ProbeError("op must be a string");
    }
    // get_ref borrows the string inside the request and throws on any other type, which is why the
    // string test stands above it.
    auto it = ops.find(op.get_ref<const std::string&>());
    if (it == ops.end()) {
        throw ProbeError("unknown op: " + escapedForMessage(op.get_ref<const std::string&>()));
    }
    // The handler gets the whole request, and a ProbeError it throws goes on to the caller.
    return it->second(request);
}

// The line and nesting limits are put in from their constants, so the help follows a change to
// them. The division drops a remainder, so the KiB figure is exact only for a whole multiple of
// 1024.
std::string RulesProbe::usage() {
    return "usage: threehands-rules [--help | --version]\n"
           "Reads one JSON request a line on standard input and writes one JSON answer a line.\n"
           "Cards are [suit, rank], seats 1 to 3. Ops:\n"
           "  trickWinner             trump, trick of three [seat, card] -> winner\n"
           "  chooseTrumpSuit         hand of five cards -> suit (5: the next two cards decide)\n"
           "  chooseTrumpSuitFromTwo  hand of five, the two cards dealt next -> suit\n"
           "  botPlay                 seat, trump, hand, trick, remaining, noCards -> card, "
           "noCards\n"
           "  legalMoves              hand, trick -> cards\n"
           "  deck                    sevensHigh -> the 30 cards in build order\n"
           "  progress                record, action, condition -> record, done, claimable\n"
           "  wheel                   angle (the drawn sector, 30 to 360) -> finalAngle,\n"
           "                          restingAngle, prize\n"
           "  calendar                lastRewardTime, lastReward, days, now, debugHours ->\n"
           "                          availableReward, lastReward, textTimeDue\n"
           "  expertPlay              seat, trump, sevensHigh, targets, selector, deferred,\n"
           "                          hand, tricks (the round's tricks so far, each a list of\n"
           "                          [seat, card], the last one open), exchanges (optional,\n"
           "                          [puller, giver, pulled, given]), seed, samples (optional),\n"
           "                          players (optional, as classic,classic,expert; by default\n"
           "                          Classic opponents for seat 3, Expert ones for seats 1, 2)\n"
           "                          -> card, payout, tricks, samples\n"
           "  sliderWords             n (a bet) -> text, as the private table's slider shows it\n"
           "  stepperText             c (a bet) -> text, as the stepper shows it (null: the\n"
           "                          text stays as it was)\n"
           "A bad line is answered with {\"error\": \"...\"} and the next line is read. A line\n"
           "may hold at most " +
           std::to_string(kMaxLineBytes / 1024) +
           " KiB and no NUL byte; objects and lists nest at most " +
           std::to_string(ProbeJson::kMaxNesting) +
           "\n"
           "deep, and no field may appear twice.\n";
}

}  // namespace th

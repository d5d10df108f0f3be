// The round record's text: a compact JSON object, cards as suit * 100 + rank.
#include "table/SavedRound.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace th {
namespace {

using nlohmann::json;

constexpr int kVersion = 1;
// A real record is well under this, and five levels deep; anything bigger or deeper is refused
// before the parser sees it.
constexpr std::size_t kMaxText = 8192;
constexpr int kMaxDepth = 5;
constexpr std::array<const char*, 4> kPhases{"staked", "trumped", "exchange", "play"};

int cardCode(CardValue card) {
    return card.suit * 100 + card.rank;
}
CardValue cardOf(int code) {
    return {code / 100, code % 100};
}
int moveCode(const Move& move) {
    return move.playerID * 1000 + cardCode(move.cardValue);
}
Move moveOf(int code) {
    return {cardOf(code % 1000), code / 1000};
}

json cards(const std::vector<CardValue>& list) {
    json out = json::array();
    for (CardValue card : list) {
        out.push_back(cardCode(card));
    }
    return out;
}
json moves(const std::vector<Move>& list) {
    json out = json::array();
    for (const Move& move : list) {
        out.push_back(moveCode(move));
    }
    return out;
}

// Every number is read through whole() or count(), which throw on anything but a whole number
// in range (a fraction or a huge number converted to int would be undefined); the caller turns
// that into a refusal.
int whole(const json& value) {
    if (!value.is_number_integer()) {
        throw std::invalid_argument("a number that is not whole");
    }
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            throw std::invalid_argument("a number out of range");
        }
        return static_cast<int>(value.get<std::uint64_t>());
    }
    const auto n = value.get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
        throw std::invalid_argument("a number out of range");
    }
    return static_cast<int>(n);
}
std::uint64_t count(const json& value) {
    if (!value.is_number_integer() ||
        (!value.is_number_unsigned() && value.get<std::int64_t>() < 0)) {
        throw std::invalid_argument("a count that is not a whole number from 0 up");
    }
    return value.get<std::uint64_t>();
}
std::vector<int> wholes(const json& list) {
    if (!list.is_array()) {
        throw std::invalid_argument("numbers that are not a list");
    }
    std::vector<int> out;
    out.reserve(list.size());
    for (const json& value : list) {
        out.push_back(whole(value));
    }
    return out;
}

std::vector<CardValue> cardList(const json& list) {
    if (!list.is_array()) {
        throw std::invalid_argument("cards that are not a list");
    }
    std::vector<CardValue> out;
    for (const json& code : list) {
        out.push_back(cardOf(whole(code)));
    }
    return out;
}
std::vector<Move> moveList(const json& list) {
    if (!list.is_array()) {
        throw std::invalid_argument("moves that are not a list");
    }
    std::vector<Move> out;
    for (const json& code : list) {
        out.push_back(moveOf(whole(code)));
    }
    return out;
}
template <std::size_t N>
std::array<int, N> intArray(const json& list) {
    if (!list.is_array() || list.size() != N) {
        throw std::invalid_argument("a list of the wrong length");
    }
    std::array<int, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        out[i] = whole(list[i]);
    }
    return out;
}
template <std::size_t N>
std::array<std::vector<int>, N> intLists(const json& list) {
    if (!list.is_array() || list.size() != N) {
        throw std::invalid_argument("a list of the wrong length");
    }
    std::array<std::vector<int>, N> out;
    for (std::size_t i = 0; i < N; ++i) {
        out[i] = wholes(list[i]);
    }
    return out;
}

json exchangeOut(const RoundRecord::Exchange& e) {
    return json::array({e.puller, e.giver, e.cards, cards(e.pulled), cards(e.given)});
}
RoundRecord::Exchange exchangeOf(const json& in) {
    if (!in.is_array() || in.size() != 5) {
        throw std::invalid_argument("an exchange out of shape");
    }
    return {whole(in[0]), whole(in[1]), whole(in[2]), cardList(in[3]), cardList(in[4])};
}
json trickOut(const RoundRecord::Trick& t) {
    return json::array(
        {t.leader, t.winner, cardCode(t.cards[0]), cardCode(t.cards[1]), cardCode(t.cards[2])});
}
RoundRecord::Trick trickOf(const json& in) {
    if (!in.is_array() || in.size() != 5) {
        throw std::invalid_argument("a trick out of shape");
    }
    return {whole(in[0]),
            {cardOf(whole(in[2])), cardOf(whole(in[3])), cardOf(whole(in[4]))},
            whole(in[1])};
}

// Only what the rest of the record does not already say: the deal number and the steps.
json historyOut(const RoundRecord& h) {
    json out;
    out["deal"] = h.dealNumber;
    out["naming"] = static_cast<int>(h.naming);
    out["chooser"] = h.trumpChooser;
    out["deciding"] = cards({h.decidingCards[0], h.decidingCards[1]});
    out["exchanges"] = json::array();
    for (const RoundRecord::Exchange& e : h.exchanges) {
        out["exchanges"].push_back(exchangeOut(e));
    }
    out["tricks"] = json::array();
    for (const RoundRecord::Trick& t : h.tricks) {
        out["tricks"].push_back(trickOut(t));
    }
    return out;
}

RoundRecord historyOf(const json& in) {
    RoundRecord h;
    h.dealNumber = count(in.at("deal"));
    const int naming = whole(in.at("naming"));
    if (naming < 0 || naming > 2) {
        throw std::invalid_argument("an unknown way of naming trump");
    }
    h.naming = static_cast<RoundRecord::Naming>(naming);
    h.trumpChooser = whole(in.at("chooser"));
    const std::vector<CardValue> deciding = cardList(in.at("deciding"));
    if (deciding.size() != 2) {
        throw std::invalid_argument("deciding cards out of shape");
    }
    h.decidingCards = {deciding[0], deciding[1]};
    for (const json& e : in.at("exchanges")) {
        h.exchanges.push_back(exchangeOf(e));
    }
    for (const json& t : in.at("tricks")) {
        h.tricks.push_back(trickOf(t));
    }
    return h;
}

bool shallow(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    bool escaped = false;
    for (char c : text) {
        if (quoted) {
            quoted = escaped || c != '"';
            escaped = !escaped && c == '\\';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) {
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

SavedRound::Phase phaseOf(const std::string& name) {
    for (std::size_t i = 0; i < kPhases.size(); ++i) {
        if (name == kPhases[i]) {
            return static_cast<SavedRound::Phase>(i);
        }
    }
    throw std::invalid_argument("an unknown phase \"" + name + "\"");
}

SavedRound decode(const json& in) {
    if (whole(in.at("v")) != kVersion) {
        throw std::invalid_argument("a version this game does not know");
    }
    SavedRound r;
    r.phase = phaseOf(in.at("phase").get<std::string>());
    r.bet = whole(in.at("bet"));
    r.rounds = whole(in.at("rounds"));
    r.targets = intArray<3>(in.at("targets"));
    r.counts = intArray<3>(in.at("counts"));
    r.scores = intLists<3>(in.at("scores"));
    r.pastTargets = intLists<3>(in.at("pastTargets"));
    r.carries = intArray<3>(in.at("carries"));
    r.stepsDone = whole(in.at("steps"));
    r.sevensHigh = in.at("sevensHigh").get<bool>();
    r.trump = whole(in.at("trump"));
    r.toMove = whole(in.at("toMove"));
    r.deck = cardList(in.at("deck"));
    const json& hands = in.at("hands");
    if (!hands.is_array() || hands.size() != 3) {
        throw std::invalid_argument("hands for other than three seats");
    }
    for (std::size_t i = 0; i < 3; ++i) {
        r.hands[i] = cardList(hands[i]);
    }
    r.trick = moveList(in.at("trick"));
    r.remaining = intLists<4>(in.at("remaining"));
    r.voids = intLists<3>(in.at("voids"));
    r.piles = intArray<3>(in.at("piles"));
    r.lastTrick = moveList(in.at("lastTrick"));
    r.lastWinner = whole(in.at("lastWinner"));
    r.tip = whole(in.at("tip"));
    r.opponentNames = in.at("names").get<std::array<std::string, 2>>();
    r.opponentFaces = intArray<2>(in.at("faces"));
    r.history = historyOf(in.at("history"));
    r.history.sevensAreHigh = r.sevensHigh;
    r.history.targets = r.targets;
    r.history.roundOfGame = static_cast<int>(r.scores[0].size()) + 1;
    r.history.rounds = r.rounds;
    r.history.trumpSuit = r.phase == SavedRound::Phase::Staked ? 0 : r.trump;
    if (in.contains("seed")) {
        r.random = RandomPosition{count(in.at("seed")), count(in.at("draws"))};
    }
    return r;
}

}  // namespace

std::string SavedRound::toText() const {
    json out;
    out["v"] = kVersion;
    out["phase"] = kPhases[static_cast<std::size_t>(phase)];
    out["bet"] = bet;
    out["rounds"] = rounds;
    out["targets"] = targets;
    out["counts"] = counts;
    out["scores"] = scores;
    out["pastTargets"] = pastTargets;
    out["carries"] = carries;
    out["steps"] = stepsDone;
    out["sevensHigh"] = sevensHigh;
    out["trump"] = trump;
    out["toMove"] = toMove;
    out["deck"] = cards(deck);
    out["hands"] = json::array({cards(hands[0]), cards(hands[1]), cards(hands[2])});
    out["trick"] = moves(trick);
    out["remaining"] = remaining;
    out["voids"] = voids;
    out["piles"] = piles;
    out["lastTrick"] = moves(lastTrick);
    out["lastWinner"] = lastWinner;
    out["tip"] = tip;
    out["names"] = opponentNames;
    out["faces"] = opponentFaces;
    out["history"] = historyOut(history);
    if (random) {
        out["seed"] = random->seed;
        out["draws"] = random->draws;
    }
    return out.dump();
}

std::optional<SavedRound> SavedRound::fromText(std::string_view text, std::string* why) {
    std::string reason;
    std::optional<SavedRound> record;
    try {
        if (text.size() > kMaxText || !shallow(text)) {
            throw std::invalid_argument("a text too long or too deep for a round");
        }
        record = decode(json::parse(text));
        reason = record->fault();
    } catch (const std::exception& e) {
        reason = e.what();
    }
    if (reason.empty()) {
        return record;
    }
    if (why != nullptr) {
        *why = reason;
    }
    return std::nullopt;
}

}  // namespace th

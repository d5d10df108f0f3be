// The round record's text: a compact JSON object, cards as suit * 100 + rank.
#include "table/SavedRound.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace th {
namespace {

using nlohmann::json;

// Turns a SavedRound into JSON text and back. toText streams the fields through RecordWriter in
// sorted key order. fromText first bounds the text's size and nesting, then parses it, decodes it
// field by field and asks the record for its own fault. The helpers in between report trouble by
// throwing, and fromText turns every such exception into a reason and an empty result. Writer and
// decoder must agree on each key and list layout, so a change to one needs the same change in the
// other.
constexpr int kVersion = 1;
// A real record is well under this, and five levels deep; anything bigger or deeper is refused
// before the parser sees it.
constexpr std::size_t kMaxText = 8192;
// The deepest path uses all five: the record, its history, the list of exchanges, one exchange and
// that exchange's list of cards.
constexpr int kMaxDepth = 5;
// The position of a name is cast to and from SavedRound::Phase, so the order here must match the
// enum's.
constexpr std::array<const char*, 4> kPhases{"staked", "trumped", "exchange", "play"};

// Suit 3 with rank 12 becomes 312, and cardOf splits it into 312 / 100 = 3 and 312 % 100 = 12.
// This reverses only while ranks stay within 0 to 99.
int cardCode(CardValue card) {
    return card.suit * 100 + card.rank;
}
CardValue cardOf(int code) {
    return {code / 100, code % 100};
}
// The seat goes in front of the card code: seat 2 playing 312 gives 2312. moveOf gets both back as
// long as card codes stay below 1000.
int moveCode(const Move& move) {
    return move.playerID * 1000 + cardCode(move.cardValue);
}
Move moveOf(int code) {
    return {cardOf(code % 1000), code / 1000};
}

// Writes the record's JSON straight into one string, as compact as the parser's own output with
// its keys in the same (sorted) order: the record is written at every card, and building a tree
// of values to print cost more than the store's write of it.
class RecordWriter {
  public:
    std::string take() { return std::move(out_); }

    // No comma is written here, so an object may only start the text or follow a key; it cannot be
    // a later item of a list.
    RecordWriter& open() {
        out_ += '{';
        fresh_ = true;
        return *this;
    }
    RecordWriter& close() {
        out_ += '}';
        // The object just closed counts as a value, so whatever follows it at the outer level
        // needs a comma.
        fresh_ = false;
        return *this;
    }
    RecordWriter& key(std::string_view name) {
        comma();
        out_ += '"';
        out_ += name;
        out_ += "\":";
        // The value belongs right after the colon, so the next comma is held back.
        fresh_ = true;
        return *this;
    }
    template <typename Number>
    RecordWriter& number(Number value) {
        comma();
        // The longest 64-bit integers take 20 characters, sign included, so 24 are enough.
        // to_chars adds no terminator, hence the append up to end.
        std::array<char, 24> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        out_.append(digits.data(), end);
        return *this;
    }
    RecordWriter& boolean(bool value) {
        comma();
        out_ += value ? "true" : "false";
        return *this;
    }
    RecordWriter& text(std::string_view value) {
        comma();
        // Text of plain ASCII without quotes, backslashes or control characters needs no escaping
        // and skips the JSON library.
        const bool plain = std::all_of(value.begin(), value.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
        });
        if (plain) {
            out_ += '"';
            out_ += value;
            out_ += '"';
        } else {
            out_ += json(std::string(value)).dump();  // its escapes, and its refusal of bad UTF-8
        }
        return *this;
    }
    // A list whose items `fill` writes.
    template <typename Fill>
    RecordWriter& group(Fill fill) {
        // The comma goes before the bracket, and fresh_ is then set so that the first item has
        // none. Afterwards the whole list counts as one written value, even when it was empty,
        // which gives [].
        comma();
        out_ += '[';
        fresh_ = true;
        fill(*this);
        out_ += ']';
        fresh_ = false;
        return *this;
    }
    template <typename List, typename Each>
    RecordWriter& list(const List& items, Each each) {
        return group([&](RecordWriter& w) {
            for (const auto& item : items) {
                each(w, item);
            }
        });
    }
    template <typename List>
    RecordWriter& numbers(const List& items) {
        return list(items, [](RecordWriter& w, auto n) { w.number(n); });
    }
    template <typename List>
    RecordWriter& cards(const List& items) {
        return list(items, [](RecordWriter& w, CardValue c) { w.number(cardCode(c)); });
    }
    RecordWriter& moves(const std::vector<Move>& items) {
        return list(items, [](RecordWriter& w, const Move& m) { w.number(moveCode(m)); });
    }
    template <typename Lists>
    RecordWriter& numberLists(const Lists& lists) {
        return list(lists, [](RecordWriter& w, const auto& l) { w.numbers(l); });
    }

  private:
    // Writes the separator before a key or value unless fresh_ says that nothing precedes it at
    // this place. Clearing the flag makes the next item bring its own comma.
    void comma() {
        if (!fresh_) {
            out_ += ',';
        }
        fresh_ = false;
    }

    std::string out_;
    bool fresh_ = true;
};

// Only what the rest of the record does not already say: the deal number and the steps.
void writeHistory(RecordWriter& w, const RoundRecord& h) {
    w.open();
    w.key("chooser").number(h.trumpChooser);
    w.key("deal").number(h.dealNumber);
    w.key("deciding").cards(h.decidingCards);
    w.key("exchanges").list(h.exchanges, [](RecordWriter& v, const RoundRecord::Exchange& e) {
        v.group([&e](RecordWriter& x) {
            x.number(e.puller).number(e.giver).number(e.cards).cards(e.pulled).cards(e.given);
        });
    });
    w.key("naming").number(static_cast<int>(h.naming));
    w.key("tricks").list(h.tricks, [](RecordWriter& v, const RoundRecord::Trick& t) {
        // Leader and winner come first and the three cards after them in seat order; trickOf reads
        // the same positions.
        v.numbers(std::array{t.leader, t.winner, cardCode(t.cards[0]), cardCode(t.cards[1]),
                             cardCode(t.cards[2])});
    });
    w.close();
}

// Every number is read through whole() or count(), which throw on anything but a whole number
// in range (a fraction or a huge number converted to int would be undefined); the caller turns
// that into a refusal.
int whole(const json& value) {
    if (!value.is_number_integer()) {
        throw std::invalid_argument("a number that is not whole");
    }
    // The parser stores numbers from 0 up as unsigned and negative ones as signed, so each kind is
    // compared in its own type before narrowing. 3000000000 is refused here, and 4.0 was already
    // refused above as a floating-point value.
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
// Keeps the full unsigned 64-bit range, which deal numbers, seeds and draw counts need and whole()
// would cut off at the largest int.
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
    // The length is checked before indexing, so each entry read below exists and no extra one is
    // silently dropped.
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

RoundRecord::Exchange exchangeOf(const json& in) {
    if (!in.is_array() || in.size() != 5) {
        throw std::invalid_argument("an exchange out of shape");
    }
    // The values follow the field order of Exchange: puller, giver, cards, pulled, given.
    return {whole(in[0]), whole(in[1]), whole(in[2]), cardList(in[3]), cardList(in[4])};
}
RoundRecord::Trick trickOf(const json& in) {
    if (!in.is_array() || in.size() != 5) {
        throw std::invalid_argument("a trick out of shape");
    }
    // The winner is second in the text but last in the struct, so the indexes are not in sequence.
    return {whole(in[0]),
            {cardOf(whole(in[2])), cardOf(whole(in[3])), cardOf(whole(in[4]))},
            whole(in[1])};
}

// Reads back what writeHistory wrote; decode fills in sevens, targets, round numbers and trump
// from the rest of the record.
RoundRecord historyOf(const json& in) {
    RoundRecord h;
    h.dealNumber = count(in.at("deal"));
    const int naming = whole(in.at("naming"));
    // The cast below would accept any number, so values outside the three enumerators are stopped
    // first.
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

// Counts open brackets without parsing, so nesting is bounded before the parser runs. Whether
// brackets match is left to the parser.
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
    // The version is checked first, so a record in another layout is refused for that reason and
    // not for some missing key. at() throws on an absent key, which makes every field read through
    // it mandatory.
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
    // The scores hold one entry for each round already finished, so two entries make this round 3.
    r.history.roundOfGame = static_cast<int>(r.scores[0].size()) + 1;
    r.history.rounds = r.rounds;
    // In the Staked phase trump is not yet named, so the history keeps 0 whatever the record's
    // trump field says.
    r.history.trumpSuit = r.phase == SavedRound::Phase::Staked ? 0 : r.trump;
    // The random position is optional, but its two halves go together: a seed without draws makes
    // at() throw and the record is refused.
    if (in.contains("seed")) {
        r.random = RandomPosition{count(in.at("seed")), count(in.at("draws"))};
    }
    return r;
}

}  // namespace

std::string SavedRound::toText() const {
    RecordWriter w;
    // Keys are written by hand in alphabetical order, which the writer does not check; a new key
    // has to be put in its sorted place.
    w.open();
    w.key("bet").number(bet);
    w.key("carries").numbers(carries);
    w.key("counts").numbers(counts);
    w.key("deck").cards(deck);
    // Draws and seed come from the same optional but are written apart to keep the order. Both are
    // left out when there is no random position, and decode then leaves it empty.
    if (random) {
        w.key("draws").number(random->draws);
    }
    w.key("faces").numbers(opponentFaces);
    w.key("hands").list(hands, [](RecordWriter& v, const auto& hand) { v.cards(hand); });
    writeHistory(w.key("history"), history);
    w.key("lastTrick").moves(lastTrick);
    w.key("lastWinner").number(lastWinner);
    w.key("names").list(opponentNames, [](RecordWriter& v, const auto& n) { v.text(n); });
    w.key("pastTargets").numberLists(pastTargets);
    w.key("phase").text(kPhases[static_cast<std::size_t>(phase)]);
    w.key("piles").numbers(piles);
    w.key("remaining").numberLists(remaining);
    w.key("rounds").number(rounds);
    w.key("scores").numberLists(scores);
    if (random) {
        w.key("seed").number(random->seed);
    }
    w.key("sevensHigh").boolean(sevensHigh);
    w.key("steps").number(stepsDone);
    w.key("targets").numbers(targets);
    w.key("tip").number(tip);
    w.key("toMove").number(toMove);
    w.key("trick").moves(trick);
    w.key("trump").number(trump);
    w.key("v").number(kVersion);
    w.key("voids").numberLists(voids);
    w.close();
    return w.take();
}

std::optional<SavedRound> SavedRound::fromText(std::string_view text, std::string* why) {
    std::string reason;
    std::optional<SavedRound> record;
    // Parser errors, missing keys, wrong types and the helpers' own refusals all derive from
    // std::exception, so a bad text never throws out of this function.
    try {
        if (text.size() > kMaxText || !shallow(text)) {
            throw std::invalid_argument("a text too long or too deep for a round");
        }
        record = decode(json::parse(text));
        // A text can decode well and still describe an impossible round, so the record judges
        // itself; an empty reason means it is accepted.
        reason = record->fault();
    } catch (const std::exception& e) {
        reason = e.what();
    }
    // The reason decides, not the optional, because a record with a fault is already stored in it
    // at this point.
    if (reason.empty()) {
        return record;
    }
    if (why != nullptr) {
        *why = reason;
    }
    return std::nullopt;
}

}  // namespace th

// Validation of the probe's requests, with one clear message per fault.
#include "tools/rules/ProbeInput.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "table/TableState.h"
#include "tools/rules/ProbeJson.h"

namespace th {
namespace {

// A whole number as the request wrote it, and its value when it lies in the range asked for.
struct Whole {
    // Three outcomes: false means not a whole number, true without a value means out of range, and
    // true with a value means usable. The text is filled for both whole cases, so messages can
    // quote the number.
    bool whole = false;
    std::optional<int> value;
    std::string text;
};

// Sorts a value into unsigned, signed or beyond 64 bits. The unsigned test must come first,
// because is_number_integer() is true for unsigned values too, and reading 18446744073709551615 as
// signed would give -1.
Whole wholeIn(const ProbeInput::Json& v, int minimum, int maximum) {
    Whole out;
    if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        out = {true, std::nullopt, std::to_string(n)};
        // The comparison is done unsigned, so a negative minimum is raised to 0 and a negative
        // maximum rules the number out. For the range -24 to 24, n = 5 is tested against 0 and 24
        // and accepted.
        if (maximum >= 0 && n >= static_cast<std::uint64_t>(std::max(minimum, 0)) &&
            n <= static_cast<std::uint64_t>(maximum)) {
            out.value = static_cast<int>(n);
        }
    } else if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        out = {true, std::nullopt, std::to_string(n)};
        if (n >= minimum && n <= maximum) {
            out.value = static_cast<int>(n);
        }
    } else if (ProbeJson::isHugeWhole(v)) {
        // No int range can hold such a number, so the value stays empty and only the digits are
        // kept for the message.
        out = {true, std::nullopt, ProbeJson::hugeWholeText(v)};
    }
    return out;
}

// Counts oversized numbers as whole, so they are reported as out of range and not as the wrong
// type.
bool isWhole(const ProbeInput::Json& v) {
    return v.is_number_integer() || ProbeJson::isHugeWhole(v);
}

}  // namespace

// The reference points into the request. A null member counts as present, and a request that is
// not an object has no members, so it is reported as a missing field.
const ProbeInput::Json& ProbeInput::field(const Json& request, const char* name) {
    auto it = request.find(name);
    if (it == request.end()) {
        throw ProbeError(std::string("missing field: ") + name);
    }
    return *it;
}

// Both bounds are inclusive. A number written as 3.0 is a float to the reader and is refused as
// not an integer.
int ProbeInput::integer(const Json& request, const char* name, int minimum, int maximum) {
    const Whole n = wholeIn(field(request, name), minimum, maximum);
    if (!n.whole) {
        throw ProbeError(std::string(name) + " must be an integer");
    }
    if (!n.value) {
        throw ProbeError(std::string(name) + " out of range: " + n.text);
    }
    return *n.value;
}

// Takes only JSON true and false; 0 and 1 are refused.
bool ProbeInput::boolean(const Json& request, const char* name) {
    const Json& value = field(request, name);
    if (!value.is_boolean()) {
        throw ProbeError(std::string(name) + " must be true or false");
    }
    return value.get<bool>();
}

// The shape is checked first, then the suit, then the rank, so [5,20] is reported for its suit.
// The message shows both numbers as the request wrote them.
CardValue ProbeInput::card(const Json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 2 || !isWhole(value[0]) || !isWhole(value[1])) {
        throw ProbeError(where + ": a card must be [suit, rank]");
    }
    const Whole suit = wholeIn(value[0], 1, 4);
    const Whole rank = wholeIn(value[1], 7, 16);
    const std::string shown = "[" + suit.text + "," + rank.text + "]";
    if (!suit.value) {
        throw ProbeError(where + ": suit out of range: " + shown);
    }
    // A rank outside 7 to 16 becomes 0 and is left to isRealCard(), which also judges the suit and
    // rank together. One check and one message then serve for every bad rank.
    const CardValue c{*suit.value, rank.value.value_or(0)};
    if (!isRealCard(c)) {
        throw ProbeError(where + ": rank out of range: " + shown);
    }
    return c;
}

// Keeps the request's order and accepts an empty list. Repeated cards pass here; requireDistinct()
// looks for them across all the lists together.
std::vector<CardValue> ProbeInput::cards(const Json& request, const char* name) {
    const Json& list = field(request, name);
    if (!list.is_array()) {
        throw ProbeError(std::string(name) + " must be a list of cards");
    }
    std::vector<CardValue> out;
    for (const Json& value : list) {
        out.push_back(card(value, name));
    }
    return out;
}

// Neither the number of moves nor the leading seat is checked here, as both depend on what the
// caller knows of the round.
std::vector<Move> ProbeInput::trick(const Json& request, const char* name) {
    const Json& list = field(request, name);
    if (!list.is_array()) {
        throw ProbeError(std::string(name) + " must be a list of [seat, [suit, rank]]");
    }
    std::vector<Move> moves;
    for (const Json& entry : list) {
        if (!entry.is_array() || entry.size() != 2 || !isWhole(entry[0])) {
            throw ProbeError(std::string(name) + ": a move must be [seat, [suit, rank]]");
        }
        const Whole seat = wholeIn(entry[0], 1, 3);
        if (!seat.value) {
            throw ProbeError(std::string(name) + ": seat out of range: " + seat.text);
        }
        const int pID = *seat.value;
        // The first move has no predecessor, so any seat may open. Each later one must come from
        // the seat that nextPlayer() gives for the move before.
        if (!moves.empty() && TableState::nextPlayer(moves.back().playerID) != pID) {
            throw ProbeError(std::string(name) + ": seat " + std::to_string(pID) +
                             " plays out of turn");
        }
        moves.emplace_back(card(entry[1], name), pID);
    }
    return moves;
}

// Entry 0 of the result belongs to seat 1. An empty inner list is valid, and repeated suits are
// kept as given.
std::array<std::vector<int>, 3> ProbeInput::noCards(const Json& request, const char* name) {
    const Json& list = field(request, name);
    if (!list.is_array() || list.size() != 3) {
        throw ProbeError(std::string(name) + " must hold three lists of suits, one per seat");
    }
    std::array<std::vector<int>, 3> out;
    for (std::size_t seat = 0; seat < 3; ++seat) {
        if (!list[seat].is_array()) {
            throw ProbeError(std::string(name) + " must hold three lists of suits, one per seat");
        }
        for (const Json& suit : list[seat]) {
            const Whole n = wholeIn(suit, 1, 4);
            if (!n.whole) {
                throw ProbeError(std::string(name) + ": a suit must be an integer");
            }
            if (!n.value) {
                throw ProbeError(std::string(name) + ": suit out of range: " + n.text);
            }
            out[seat].push_back(*n.value);
        }
    }
    return out;
}

void ProbeInput::requireCount(const std::vector<CardValue>& list, const char* name,
                              std::size_t expected) {
    if (list.size() != expected) {
        throw ProbeError(std::string(name) + ": " + std::to_string(expected) +
                         " cards expected, got " + std::to_string(list.size()));
    }
}

void ProbeInput::requireDistinct(const std::vector<CardValue>& all) {
    bool lowSeven = false;
    bool highSeven = false;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The search starts one past the card itself, so it cannot match itself and each pair is
        // compared once. For the last card the range is empty.
        if (std::find(all.begin() + static_cast<std::ptrdiff_t>(i) + 1, all.end(), all[i]) !=
            all.end()) {
            throw ProbeError("card held twice: " + cardText(all[i]));
        }
        // Rank 7 is the low seven, ranks 15 and up are high ones. [1,7] together with [2,15] is
        // refused after the loop, though no card repeats.
        lowSeven = lowSeven || all[i].rank == 7;
        highSeven = highSeven || all[i].rank >= 15;
    }
    if (lowSeven && highSeven) {
        throw ProbeError("low and high sevens in the same game");
    }
}

ProbeInput::Json ProbeInput::cardJson(CardValue card) {
    return Json::array({card.suit, card.rank});
}

// Gives the compact form a request uses, such as [1,7].
std::string ProbeInput::cardText(CardValue card) {
    return cardJson(card).dump();
}

}  // namespace th

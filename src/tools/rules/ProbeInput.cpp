// Validation of the probe's requests, with one clear message per fault.
#include "tools/rules/ProbeInput.h"

#include <algorithm>

#include "table/TableState.h"

namespace th {

// Turns members of a JSON request into typed values for the rules probe and throws ProbeError at
// the first fault. The readers that take a request fetch their member through field, check its
// JSON type and then convert it; cards and trick pass each card on to card. requireCount and
// requireDistinct judge whole lists once they are read, and the caller must ask for those checks.
// The reference field returns points into the request, so it lasts no longer than the request
// does.
const ProbeInput::Json& ProbeInput::field(const Json& request, const char* name) {
    auto it = request.find(name);
    if (it == request.end()) {
        throw ProbeError(std::string("missing field: ") + name);
    }
    return *it;
}

int ProbeInput::integer(const Json& request, const char* name, int minimum, int maximum) {
    const Json& value = field(request, name);
    // A number written as 3.0 is refused too, since the library stores it as floating point.
    if (!value.is_number_integer()) {
        throw ProbeError(std::string(name) + " must be an integer");
    }
    // Read wide and narrowed only after the range check, so 4294967297 is refused instead of
    // wrapping to 1.
    const auto n = value.get<long long>();
    if (n < minimum || n > maximum) {
        throw ProbeError(std::string(name) + " out of range: " + std::to_string(n));
    }
    return static_cast<int>(n);
}

bool ProbeInput::boolean(const Json& request, const char* name) {
    const Json& value = field(request, name);
    if (!value.is_boolean()) {
        throw ProbeError(std::string(name) + " must be true or false");
    }
    return value.get<bool>();
}

CardValue ProbeInput::card(const Json& value, const std::string& where) {
    // The size test comes before the element tests, so value[0] and value[1] exist when they are
    // read.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() ||
        !value[1].is_number_integer()) {
        throw ProbeError(where + ": a card must be [suit, rank]");
    }
    const auto suit = value[0].get<long long>();
    const auto rank = value[1].get<long long>();
    if (suit < 1 || suit > 4) {
        throw ProbeError(where + ": suit out of range: " + value.dump());
    }
    // The clamp makes the cast to int fit before isRealCard judges the rank: 4294967303 becomes 99
    // rather than 7. The error message quotes the value as it was sent.
    const CardValue c{static_cast<int>(suit), static_cast<int>(std::clamp(rank, -1LL, 99LL))};
    if (!isRealCard(c)) {
        throw ProbeError(where + ": rank out of range: " + value.dump());
    }
    return c;
}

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

// Checks the seats, their order and each card, but neither the number of moves nor repeated cards;
// callers add those checks, since a finished trick and an open one need different lengths.
std::vector<Move> ProbeInput::trick(const Json& request, const char* name) {
    const Json& list = field(request, name);
    if (!list.is_array()) {
        throw ProbeError(std::string(name) + " must be a list of [seat, [suit, rank]]");
    }
    std::vector<Move> moves;
    for (const Json& entry : list) {
        if (!entry.is_array() || entry.size() != 2 || !entry[0].is_number_integer()) {
            throw ProbeError(std::string(name) + ": a move must be [seat, [suit, rank]]");
        }
        const auto seat = entry[0].get<long long>();
        if (seat < 1 || seat > 3) {
            throw ProbeError(std::string(name) + ": seat out of range: " + entry[0].dump());
        }
        const int pID = static_cast<int>(seat);
        // The first move may come from any of the three seats, and the empty test also guards
        // back().
        if (!moves.empty() && TableState::nextPlayer(moves.back().playerID) != pID) {
            throw ProbeError(std::string(name) + ": seat " + std::to_string(pID) +
                             " plays out of turn");
        }
        moves.emplace_back(card(entry[1], name), pID);
    }
    return moves;
}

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
            // The type is tested first because || stops at the first true operand, so get runs on
            // integers only. An empty list for a seat is accepted, and a repeated suit is kept.
            if (!suit.is_number_integer() || suit.get<long long>() < 1 ||
                suit.get<long long>() > 4) {
                throw ProbeError(std::string(name) + ": suit out of range: " + suit.dump());
            }
            out[seat].push_back(suit.get<int>());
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
        // Searches only behind position i, so a card is not matched with itself and each pair is
        // compared once.
        if (std::find(all.begin() + static_cast<std::ptrdiff_t>(i) + 1, all.end(), all[i]) !=
            all.end()) {
            throw ProbeError("card held twice: " + cardText(all[i]));
        }
        // Rank 7 counts as the low seven and 15 or more as the high form. The flags gather over
        // the whole list, so [1,7] together with [2,15] is refused although the cards differ. A
        // card held twice is reported ahead of this clash, which is thrown only after the loop.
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

std::string ProbeInput::cardText(CardValue card) {
    // The JSON form shows a card in messages the way requests write it, such as [1,7].
    return cardJson(card).dump();
}

}  // namespace th

// Reading and checking the rules probe's questions: cards, hands, tricks and the void record.
#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "cards/CardValue.h"
#include "cards/Move.h"

namespace th {

// A question the probe cannot answer; the message names what is wrong.
class ProbeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ProbeInput {
  public:
    using Json = nlohmann::json;

    // The member `name` of the request; a ProbeError when it is absent.
    static const Json& field(const Json& request, const char* name);
    static int integer(const Json& request, const char* name, int minimum, int maximum);
    static bool boolean(const Json& request, const char* name);
    static CardValue card(const Json& value, const std::string& where);
    static std::vector<CardValue> cards(const Json& request, const char* name);
    // Moves in play order; each seat must follow the one before it round the table.
    static std::vector<Move> trick(const Json& request, const char* name);
    static std::array<std::vector<int>, 3> noCards(const Json& request, const char* name);

    static void requireCount(const std::vector<CardValue>& list, const char* name,
                             std::size_t expected);
    // No card may appear twice, nor both sevens rules at once.
    static void requireDistinct(const std::vector<CardValue>& all);

    static Json cardJson(CardValue card);
    static std::string cardText(CardValue card);
};

}  // namespace th

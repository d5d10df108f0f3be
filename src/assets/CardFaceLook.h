// The look of one face set: paper, ink colours, border and lettering of the indices.
#pragma once

#include <string_view>

#include "text/Colour.h"

namespace th {

enum class CourtStyle { Classic = 0, Flat = 1, Engraved = 2 };

struct CardFaceLook {
    std::string_view name;
    Colour paperTop;
    Colour paperBottom;
    Colour border;
    Colour red;     // Hearts and Diamonds
    Colour black;   // Clubs and Spades
    Colour accent;  // the court cards' second robe colour and trims
    Colour gold;
    float indexSize = 1.0F;   // scale of the corner indices; jumbo sets read from across the table
    bool innerFrame = false;  // a printed line inside the border
    CourtStyle court = CourtStyle::Classic;
    // Where the pips of the number cards go: symbol height, distance of the side columns from
    // the middle, and the centres of the top and bottom rows.
    float pipSize = 34.0F;
    float pipColumn = 38.0F;
    float pipTop = 50.0F;
    float pipBottom = 230.0F;
    // A four-colour deck prints Clubs and Diamonds in inks of their own, so no two suits share
    // one; the others print Diamonds with Hearts and Clubs with Spades.
    bool fourColour = false;
    Colour clubs{};
    Colour diamonds{};

    [[nodiscard]] Colour ink(int suit) const {
        if (fourColour && (suit == 1 || suit == 2)) {
            return suit == 1 ? clubs : diamonds;
        }
        return suit == 2 || suit == 3 ? red : black;
    }

    // The face sets the shop offers, by id: Classic, Jumbo, Vintage, Four Colour, Large Index.
    static constexpr int count = 5;
    [[nodiscard]] static const CardFaceLook& get(int id);
};

}  // namespace th

// The face sets.
#include "assets/CardFaceLook.h"

#include <algorithm>

namespace th {

// No set's corner index is under 1.4 times the printed size: on the smallest card the table
// shows, in a phone's window, it is still 11 pixels tall.
const CardFaceLook& CardFaceLook::get(int id) {
    static const CardFaceLook looks[count] = {
        {"Classic",
         hexColour(0xFFFFFF),
         hexColour(0xF4F4F0),
         hexColour(0x9A9A9A),
         hexColour(0xD0102A),
         hexColour(0x141414),
         hexColour(0x1F4FA0),
         hexColour(0xE9B530),
         1.4F,
         false,
         CourtStyle::Classic,
         31.0F,
         33.0F,
         62.0F,
         218.0F,
         false,
         {},
         {}},
        {"Jumbo",
         hexColour(0xFFFFFF),
         hexColour(0xF2F5F8),
         hexColour(0x8896A6),
         hexColour(0xE0182D),
         hexColour(0x0E0E10),
         hexColour(0x2B7A78),
         hexColour(0xF2C230),
         1.45F,
         false,
         CourtStyle::Flat,
         30.0F,
         30.0F,
         62.0F,
         218.0F,
         false,
         {},
         {}},
        {"Vintage",
         hexColour(0xFBF3DF),
         hexColour(0xF0E2C0),
         hexColour(0x8C7A5B),
         hexColour(0xA8161C),
         hexColour(0x231C14),
         hexColour(0x2F5A3A),
         hexColour(0xC8962E),
         1.4F,
         true,
         CourtStyle::Engraved,
         31.0F,
         33.0F,
         62.0F,
         218.0F,
         false,
         {},
         {}},
        // Green Clubs, blue Diamonds, red Hearts, black Spades: a suit is told by colour alone.
        {"Four Colour", hexColour(0xFFFFFF), hexColour(0xF3F5F2), hexColour(0x9A9A9A),
         hexColour(0xD0102A), hexColour(0x141414), hexColour(0x6B3FA0), hexColour(0xE9B530), 1.4F,
         false, CourtStyle::Classic, 31.0F, 33.0F, 62.0F, 218.0F, true, hexColour(0x127A34),
         hexColour(0x1450D2)},
        // Corner indices at 1.85 times: rank and suit read from a phone held at arm's length;
        // the pips draw in close to the middle to leave the corners free.
        {"Large Index",
         hexColour(0xFFFFFF),
         hexColour(0xF5F3EE),
         hexColour(0x7E8794),
         hexColour(0xD81B2C),
         hexColour(0x0A0A0C),
         hexColour(0x2B5C9A),
         hexColour(0xF0BE2C),
         1.85F,
         false,
         CourtStyle::Flat,
         22.0F,
         22.0F,
         80.0F,
         200.0F,
         false,
         {},
         {}},
    };
    return looks[std::clamp(id, 0, count - 1)];
}

}  // namespace th

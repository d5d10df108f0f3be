// The face sets.
#include "assets/CardFaceLook.h"

#include <algorithm>

namespace th {

// Turns a face set id into its look by indexing a table whose rows list their values in the field
// order of CardFaceLook.
const CardFaceLook& CardFaceLook::get(int id) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const CardFaceLook looks[count] = {
        {"Classic", hexColour(0xFFFFFF), hexColour(0xF4F4F0), hexColour(0x9A9A9A),
         hexColour(0xD0102A), hexColour(0x141414), hexColour(0x1F4FA0), hexColour(0xE9B530), 1.0F,
         false, CourtStyle::Classic, 34.0F, 38.0F, 50.0F, 230.0F},
        {"Jumbo", hexColour(0xFFFFFF), hexColour(0xF2F5F8), hexColour(0x8896A6),
         hexColour(0xE0182D), hexColour(0x0E0E10), hexColour(0x2B7A78), hexColour(0xF2C230), 1.45F,
         false, CourtStyle::Flat, 30.0F, 30.0F, 62.0F, 218.0F},
        {"Vintage", hexColour(0xFBF3DF), hexColour(0xF0E2C0), hexColour(0x8C7A5B),
         hexColour(0xA8161C), hexColour(0x231C14), hexColour(0x2F5A3A), hexColour(0xC8962E), 1.0F,
         true, CourtStyle::Engraved, 32.0F, 37.0F, 54.0F, 226.0F},
    };
    // An id of -1 gives Classic, 7 gives Vintage.
    return looks[std::clamp(id, 0, count - 1)];
}

}  // namespace th

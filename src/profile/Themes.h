// One article of the theme shop: its id within its category, price and tile picture.
#pragma once

#include "cards/Enums.h"
#include "platform/Picture.h"

namespace th {

// In each category's list the article at position k has id k: the id is the list position,
// the tile's position in its grid and the stored selection.
struct Themes {
    int id = 0;
    Enums::ThemeItem themeItem = Enums::ThemeItem::CardFace;
    bool isBuyable = false;  // true: bought once before it can be selected
    int price = 0;           // coins
    PictureRef sprite;       // the article itself, drawn at tile size
};

}  // namespace th

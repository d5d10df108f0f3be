// The table's pictures, drawn when first shown and shared by every table screen.
#pragma once

#include <vector>

#include "platform/Picture.h"
#include "platform/PictureList.h"

namespace th {

class TableArt {
  public:
    [[nodiscard]] static PictureRef background();
    [[nodiscard]] static PictureRef cloth();
    // The 30 faces in the card model's order, and the common back.
    [[nodiscard]] static std::vector<PictureRef> cardFaces();
    [[nodiscard]] static PictureRef cardBack();
    // A card showing a trick target (5, 3 or 2).
    [[nodiscard]] static PictureRef target(int tricks);
    // Suit symbols 1..4, and 5 for "the next cards decide".
    [[nodiscard]] static PictureRef suitSymbol(int suit);
    // A round portrait of avatar number i.
    [[nodiscard]] static PictureRef avatar(int i);
    [[nodiscard]] static int avatarCount();
    // Every face set by id; only the selected one is drawn (set 0 for an unknown choice), the
    // others are left empty.
    [[nodiscard]] static std::vector<std::vector<PictureRef>> faceSets(int selected);
    // A card as the faces the player wears show it (set 0 for an unknown choice); null for a
    // card that has no face.
    [[nodiscard]] static PictureRef wornFace(int suit, int rank);
    // The same card as a small face (rank and suit alone), for lists of cards shown small.
    [[nodiscard]] static PictureRef smallFace(int suit, int rank);
    // Every back, background and table cloth by theme id, each drawn when first shown.
    [[nodiscard]] static PictureList backs();
    [[nodiscard]] static PictureList backgrounds();
    [[nodiscard]] static PictureList cloths();
    [[nodiscard]] static PictureRef dealer();
    [[nodiscard]] static PictureRef chipStack();
    // Rounded plates: dark for labels, bright for buttons, and the speech bubble.
    [[nodiscard]] static PictureRef plate();
    [[nodiscard]] static PictureRef buttonPlate();
    [[nodiscard]] static PictureRef bubble();
    // The glow around a seat whose turn it is.
    [[nodiscard]] static PictureRef turnGlow();
    // A gold frame drawn round what the keyboard would press.
    [[nodiscard]] static PictureRef keyHighlight();
    [[nodiscard]] static PictureRef soundIcon(bool on);
};

}  // namespace th

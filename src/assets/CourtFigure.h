// The Jack, Queen and King: a half-length figure drawn twice, the second turned a half turn.
#pragma once

#include "assets/CardFaceLook.h"

namespace th {

class Canvas;

class CourtFigure {
  public:
    // Fills the frame (x, y, w, h) of a court card with the double-headed figure of the rank
    // (11 Jack, 12 Queen, 13 King) in the suit's colours.
    static void paint(Canvas& canvas, const CardFaceLook& look, int suit, int rank, float x,
                      float y, float w, float h);
};

}  // namespace th

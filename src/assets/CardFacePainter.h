// Draws one card face: paper, border, corner indices, and the pips, Ace or court figure.
#pragma once

#include "assets/CardFaceLook.h"
#include "platform/Picture.h"

namespace th {

class Canvas;

class CardFacePainter {
  public:
    static constexpr int width = 200;
    static constexpr int height = 280;
    static constexpr float cornerRadius = 13.0F;

    // A face of the given look for suit 1..4 and rank 7..14.
    [[nodiscard]] static Picture paint(const CardFaceLook& look, int suit, int rank);
    // The size of the corner index's lettering on a face of the look, in picture pixels.
    [[nodiscard]] static float indexLettering(const CardFaceLook& look);

    // A card shown a few pixels tall (a list of tricks): its rank and suit alone, filling the
    // face, so they read where a printed corner index could not.
    static constexpr int smallWidth = 120;
    static constexpr int smallHeight = 168;
    [[nodiscard]] static Picture paintSmall(const CardFaceLook& look, int suit, int rank);
    // The rank's lettering on a small face, in picture pixels.
    [[nodiscard]] static float smallIndexLettering();
    // The blank card every face, back and target picture starts from: rounded paper and border.
    static void paintBlank(Canvas& canvas, Colour top, Colour bottom, Colour border);

  private:
    static void paintIndices(Canvas& canvas, const CardFaceLook& look, int suit, int rank);
    static void paintPips(Canvas& canvas, const CardFaceLook& look, int suit, int rank);
    static void paintAce(Canvas& canvas, const CardFaceLook& look, int suit);
    static void paintCourt(Canvas& canvas, const CardFaceLook& look, int suit, int rank);
};

}  // namespace th

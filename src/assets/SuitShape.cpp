// Suit outlines drawn in a unit box (-1..1) and placed by a transform.
#include "assets/SuitShape.h"

#include <numbers>

namespace th {

namespace {

// Draws each suit around the origin and relies on the path's transform to place it, so one set of
// coordinates serves all sizes. The public entry point sets that transform, picks the outline by
// suit number and restores the transform. Overlapping pieces, such as a spade's body and stem, are
// traced in the same direction so that they merge instead of cutting holes.
void heart(Path& p) {
    p.moveTo(0.0F, 1.0F);
    p.cubicTo(-0.45F, 0.62F, -1.02F, 0.2F, -1.0F, -0.34F);
    p.cubicTo(-0.97F, -0.86F, -0.3F, -1.05F, 0.0F, -0.56F);
    p.cubicTo(0.3F, -1.05F, 0.97F, -0.86F, 1.0F, -0.34F);
    p.cubicTo(1.02F, 0.2F, 0.45F, 0.62F, 0.0F, 1.0F);
    p.close();
}

void diamond(Path& p) {
    p.moveTo(0.0F, -1.0F);
    p.quadTo(0.34F, -0.38F, 0.76F, 0.0F);
    p.quadTo(0.34F, 0.38F, 0.0F, 1.0F);
    p.quadTo(-0.34F, 0.38F, -0.76F, 0.0F);
    p.quadTo(-0.34F, -0.38F, 0.0F, -1.0F);
    p.close();
}

void stem(Path& p, float topY) {
    p.moveTo(-0.07F, topY);
    p.lineTo(0.07F, topY);
    p.quadTo(0.1F, 0.82F, 0.46F, 1.0F);
    p.lineTo(-0.46F, 1.0F);
    p.quadTo(-0.1F, 0.82F, -0.07F, topY);
    p.close();
}

void spade(Path& p) {
    p.moveTo(0.0F, -1.0F);
    p.cubicTo(0.32F, -0.56F, 1.02F, -0.2F, 1.0F, 0.3F);
    p.cubicTo(0.98F, 0.76F, 0.36F, 0.84F, 0.04F, 0.5F);
    p.lineTo(-0.04F, 0.5F);
    p.cubicTo(-0.36F, 0.84F, -0.98F, 0.76F, -1.0F, 0.3F);
    p.cubicTo(-1.02F, -0.2F, -0.32F, -0.56F, 0.0F, -1.0F);
    p.close();
    // The stem starts at 0.3, above the body's lower edge at 0.5, so the overlap hides the join.
    stem(p, 0.3F);
}

void club(Path& p) {
    p.addCircle(0.0F, -0.5F, 0.45F);
    p.addCircle(-0.52F, 0.14F, 0.45F);
    p.addCircle(0.52F, 0.14F, 0.45F);
    // Plugs the gap left between the three leaves.
    p.addCircle(0.0F, 0.06F, 0.24F);
    stem(p, 0.1F);
}

}  // namespace

float SuitShape::aspect(int suit) {
    // Matches the diamond outline, whose side points lie at -0.76 and 0.76 against a height of -1
    // to 1.
    return suit == 2 ? 0.76F : 1.0F;
}

void SuitShape::add(Path& path, int suit, float cx, float cy, float size, bool upsideDown) {
    const Affine outer = path.transform();
    const float half = size / 2.0F;
    // The outlines are 2 units tall, hence half the size: 64 scales by 32 and spans cy - 32 to cy
    // + 32.
    Affine local = Affine::translate(cx, cy).after(Affine::scale(half, half));
    if (upsideDown) {
        // A half turn rather than a mirror, so the winding is unchanged.
        local = local.after(Affine::rotate(std::numbers::pi_v<float>));
    }
    // Must be set before drawing, because points are transformed and curve segments counted as
    // they are added.
    path.setTransform(outer.after(local));
    switch (suit) {
        case 1:
            club(path);
            break;
        case 2:
            diamond(path);
            break;
        case 3:
            heart(path);
            break;
        case 4:
            spade(path);
            break;
        default:
            break;
    }
    path.setTransform(outer);
}

}  // namespace th

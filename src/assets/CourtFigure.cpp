// Court figures drawn in a 128 × 104 half-frame whose bottom edge is the card's middle line.
#include "assets/CourtFigure.h"

#include <algorithm>
#include <cmath>

#include "assets/Canvas.h"
#include "assets/SuitShape.h"

namespace th {

namespace {

// Draws one half figure in fixed design coordinates and places it twice, upright and turned about
// the frame's centre. paint derives a palette from the look, then for each half sets the clip and
// transform and calls robe, one of king, queen or jack, and the corner pip. The figure functions
// build on arm and face and paint from back to front, so the order of their calls decides what
// hides what. Shapes may overrun the design box because the clip trims them.
constexpr float designW = 128.0F;
constexpr float designH = 106.0F;

// Filled by position in paletteFor, so the order of the fields matters there.
struct Palette {
    Colour robe;
    Colour second;
    Colour gold;
    Colour hair;
    Colour hat;  // the Jack's cap: a bright colour even on the black suits
    Colour line;
    float outline = 1.1F;  // 0: flat colour fields without ink lines
};

constexpr Colour skin = hexColour(0xF6CFAE);
constexpr Colour white = hexColour(0xFFFFFF);
constexpr Colour silver = hexColour(0xD3D9E0);
constexpr Colour wood = hexColour(0x7A5230);

// A negative amount darkens. The sum is clamped before the cast and alpha is kept: Classic red
// (208, 16, 42) gives (253, 61, 87) for 45 and (163, 0, 0) for -45.
Colour lighter(Colour c, int amount) {
    const auto shift = [amount](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::clamp(v + amount, 0, 255));
    };
    return {shift(c.r), shift(c.g), shift(c.b), c.a};
}

// Clubs and Hearts get the fair shades, Diamonds and Spades the dark ones, so courts of the same
// colour still differ.
Colour hairFor(int rank, int suit) {
    const bool fair = suit == 1 || suit == 3;
    switch (rank) {
        case 13:
            return fair ? hexColour(0xEAE4D6) : hexColour(0x6E4423);
        case 12:
            return fair ? hexColour(0xD39A38) : hexColour(0x5A3217);
        default:
            return fair ? hexColour(0x9A6431) : hexColour(0x3A2A1A);
    }
}

// Red suits wear red with an accent panel and cap; black suits wear the accent with a black panel
// and a red cap.
Palette paletteFor(const CardFaceLook& look, int suit, int rank) {
    const bool red = SuitShape::isRed(suit);
    Palette p{
        red ? look.red : look.accent, red ? look.accent : look.black, look.gold,
        hairFor(rank, suit),          red ? look.accent : look.red,   hexColour(0x2B211B, 235)};
    // Replaces the field's default according to the court style; the 0 for Flat is what inked
    // tests.
    p.outline = look.court == CourtStyle::Flat       ? 0.0F
                : look.court == CourtStyle::Engraved ? 1.4F
                                                     : 1.1F;
    return p;
}

// Fills a shape and, unless the style is flat, inks its outline.
void inked(Canvas& c, const Path& shape, const Paint& paint, const Palette& p) {
    // The fill goes first, otherwise it would cover the inner half of the ink line.
    c.fill(shape, paint);
    if (p.outline > 0.0F) {
        c.stroke(shape, p.outline, p.line);
    }
}

void robe(Canvas& c, const Palette& p, int rank) {
    Path body = c.path();
    // The shoulders run from -12 to 140, past both sides of the 128 wide design, so that a frame
    // wider than the figure's torso is still filled with cloth. The hem at 106 is the design's
    // bottom edge, where the turned half begins.
    body.moveTo(-12, 106);
    body.lineTo(-12, 88);
    body.cubicTo(0, 74, 18, 66, 40, 64);
    body.lineTo(88, 64);
    body.cubicTo(110, 66, 128, 74, 140, 88);
    body.lineTo(140, 106);
    body.close();
    inked(c, body, Paint::linear({0, 62}, {0, 104}, lighter(p.robe, 45), p.robe), p);
    const Colour stripe = lighter(p.robe, -45);
    for (float x : {10.0F, 24.0F, 33.0F, 95.0F, 104.0F, 118.0F}) {
        // Outer stripes start higher, following the slope of the shoulders: x = 10 is 54 from the
        // centre and starts at 96 - 24.3 = 71.7. They end at 108, just beyond the hem, and the
        // clip trims them.
        const float fromCentre = std::fabs(x - 64.0F);
        c.line(x, 96.0F - fromCentre * 0.45F, x, 108, 3.0F, stripe);
    }
    // Widens from 20 at the neck to 34 at the hem and covers the middle of the robe; the gold
    // lines below retrace its two slanted sides.
    const Vec2 panel[] = {{54, 65}, {74, 65}, {81, 106}, {47, 106}};
    Path front = c.path();
    front.addPolygon(panel);
    inked(c, front, p.second, p);
    c.line(54, 65, 47, 106, 2.6F, p.gold);
    c.line(74, 65, 81, 106, 2.6F, p.gold);
    for (float y : {76.0F, 86.0F, 96.0F}) {
        const Vec2 lozenge[] = {{64, y - 3.5F}, {67, y}, {64, y + 3.5F}, {61, y}};
        c.polygon(lozenge, p.gold);
    }
    // The neckline comes last because it hides the upper edge of the robe and panel at 64 and 65.
    if (rank == 13) {  // ermine
        c.roundedRect(35, 59, 58, 11, 5.5F, white);
        for (float x = 41; x < 90; x += 8) {
            c.ellipse(x, 64.5F, 1.2F, 2.4F, hexColour(0x151515));
        }
    } else if (rank == 12) {  // lace and a necklace
        // Nine circles from 40 to 89.6. Their radius of 3.7 exceeds half the step of 6.2, so they
        // overlap into a scalloped band.
        for (float x = 40; x < 90; x += 6.2F) {
            c.circle(x, 63, 3.7F, white);
        }
        const Vec2 chain[] = {{50, 67}, {57, 72}, {64, 74}, {71, 72}, {78, 67}};
        c.polyline(chain, 1.3F, p.gold);
        c.circle(64, 76.5F, 2.6F, p.second);
    } else {
        const Vec2 collar[] = {{42, 61}, {86, 61}, {79, 71}, {49, 71}};
        Path band = c.path();
        band.addPolygon(collar);
        inked(c, band, p.gold, p);
    }
}

// Sleeve from the shoulder to the hand, with a cuff and the hand itself.
void arm(Canvas& c, const Palette& p, Vec2 shoulder, Vec2 hand, Colour sleeve) {
    Path s = c.path();
    s.addCapsule(shoulder.x, shoulder.y, hand.x, hand.y, 13);
    inked(c, s, sleeve, p);
    const float dx = hand.x - shoulder.x;
    const float dy = hand.y - shoulder.y;
    // The lower bound of 1 avoids dividing by zero when shoulder and hand coincide.
    const float len = std::max(1.0F, std::hypot(dx, dy));
    // Four units back from the hand along the sleeve. The line below crosses it at a right angle,
    // using (-dy, dx) as the direction, with 6 units to each side. For the king's sword arm, from
    // (98, 98) to (106, 78), the centre is about (104.5, 81.7).
    const Vec2 cuff{hand.x - dx / len * 4, hand.y - dy / len * 4};
    c.line(cuff.x - dy / len * 6, cuff.y + dx / len * 6, cuff.x + dy / len * 6,
           cuff.y - dx / len * 6, 3.2F, p.gold);
    // Follows sleeve and cuff so that the hand covers the sleeve's rounded end.
    Path palm = c.path();
    palm.addCircle(hand.x, hand.y, 5.5F);
    inked(c, palm, skin, p);
}

void face(Canvas& c, const Palette& p, bool lips) {
    // The neck precedes the head, whose chin at 55 overlaps it and hides its upper edge.
    c.rect(57, 50, 14, 15, skin);
    Path head = c.path();
    head.addEllipse(64, 37, 15, 18);
    inked(c, head, skin, p);
    for (float x : {58.0F, 70.0F}) {
        c.ellipse(x, 36, 2.8F, 1.9F, white);
        c.circle(x, 36.2F, 1.45F, hexColour(0x2A1E16));
    }
    // Brows and nose use the ink colour directly, so they remain visible in the flat style, where
    // inked draws no outline.
    c.line(54.5F, 31.6F, 60.5F, 30.8F, 1.3F, p.line);
    c.line(67.5F, 30.8F, 73.5F, 31.6F, 1.3F, p.line);
    const Vec2 nose[] = {{64, 37}, {62.4F, 44}, {65.2F, 44.8F}};
    c.polyline(nose, 1.1F, p.line);
    c.circle(56, 43.5F, 3.0F, hexColour(0xF29A9A, 110));
    c.circle(72, 43.5F, 3.0F, hexColour(0xF29A9A, 110));
    if (lips) {
        c.ellipse(64, 50, 3.8F, 1.7F, hexColour(0xC0392B));
    } else {
        const Vec2 smile[] = {{60.5F, 49.2F}, {64, 50.8F}, {67.5F, 49.2F}};
        c.polyline(smile, 1.2F, hexColour(0x8B3A2B));
    }
}

// The sword precedes the arm that holds it, and the hair precedes the face so that only a rim
// shows. Beard and crown must follow the face they cover.
void king(Canvas& c, const Palette& p) {
    const Vec2 blade[] = {{103.8F, 68}, {108.2F, 68}, {108.2F, 24}, {106, 15}, {103.8F, 24}};
    Path sword = c.path();
    sword.addPolygon(blade);
    inked(c, sword, Paint::linear({103, 0}, {109, 0}, white, silver), p);
    c.rect(98, 66, 16, 4.2F, p.gold);
    arm(c, p, {98, 98}, {106, 78}, p.robe);
    arm(c, p, {24, 94}, {48, 101}, p.second);
    c.circle(64, 39, 19, p.hair);
    face(c, p, false);
    Path beard = c.path();
    beard.moveTo(49.5F, 40);
    beard.cubicTo(49, 58, 57, 67, 64, 68);
    beard.cubicTo(71, 67, 79, 58, 78.5F, 40);
    // The inner edge turns back at 53.5, below the mouth, which lies between 49.2 and 50.8 and so
    // stays visible.
    beard.cubicTo(76, 49, 71, 53, 64, 53.5F);
    beard.cubicTo(57, 53, 52, 49, 49.5F, 40);
    beard.close();
    inked(c, beard, p.hair, p);
    c.ellipse(59.4F, 47.4F, 5.0F, 2.0F, p.hair);
    c.ellipse(68.6F, 47.4F, 5.0F, 2.0F, p.hair);
    const Vec2 points[] = {{46, 25}, {44, 6}, {54, 15}, {64, 2.5F}, {74, 15}, {84, 6}, {82, 25}};
    Path crown = c.path();
    crown.addPolygon(points);
    inked(c, crown, Paint::linear({0, 3}, {0, 25}, lighter(p.gold, 50), p.gold), p);
    c.rect(45.5F, 19.5F, 37, 6, lighter(p.gold, -40));
    c.circle(64, 22.5F, 2.8F, p.robe);
    c.circle(53, 22.5F, 2.0F, p.second);
    c.circle(75, 22.5F, 2.0F, p.second);
    // The middle ball is centred at 3, not on the point at 2.5, and with radius 2.4 its top
    // reaches 0.6, just inside the frame.
    for (const Vec2 tip : {Vec2{44, 6}, Vec2{64, 3}, Vec2{84, 6}}) {
        c.circle(tip.x, tip.y, 2.4F, p.gold);
    }
}

void queen(Canvas& c, const Palette& p) {
    const Colour leaf = hexColour(0x3C8D3C);
    c.line(31, 80, 30, 64, 2.4F, leaf);
    c.ellipse(36, 72, 4.5F, 2.0F, leaf);
    for (int i = 0; i < 5; ++i) {
        // Five petals, 1.2566 radians or 72 degrees apart. The start at -90 degrees puts the first
        // one straight up, at (30, 55.6).
        const float a = static_cast<float>(i) * 1.2566F - 1.5708F;
        c.circle(30 + 4.4F * std::cos(a), 60 + 4.4F * std::sin(a), 3.8F, p.robe);
    }
    c.circle(30, 60, 2.6F, p.gold);
    // The hand at (31, 83) closes over the lower end of the stem, so the flower has to be drawn
    // before it.
    arm(c, p, {18, 98}, {31, 83}, p.second);
    c.ellipse(64, 41, 21, 23, p.hair);
    c.ellipse(46, 58, 7, 12, p.hair);
    c.ellipse(82, 58, 7, 12, p.hair);
    face(c, p, true);
    // A crescent over the forehead: the upper curve goes out and the flatter lower one returns. It
    // must follow the face and precede the crown resting on it.
    Path fringe = c.path();
    fringe.moveTo(49, 35);
    fringe.cubicTo(50, 17, 78, 17, 79, 35);
    fringe.cubicTo(72, 26, 56, 26, 49, 35);
    fringe.close();
    inked(c, fringe, p.hair, p);
    const Vec2 points[] = {{49, 21},    {51.5F, 9}, {56.5F, 17}, {64, 4.5F},
                           {71.5F, 17}, {76.5F, 9}, {79, 21}};
    Path crown = c.path();
    crown.addPolygon(points);
    inked(c, crown, Paint::linear({0, 5}, {0, 21}, lighter(p.gold, 50), p.gold), p);
    for (const Vec2 pearl : {Vec2{51.5F, 9}, Vec2{64, 4.5F}, Vec2{76.5F, 9}}) {
        c.circle(pearl.x, pearl.y, 2.5F, white);
    }
    c.circle(64, 17.5F, 2.2F, p.robe);
}

void jack(Canvas& c, const Palette& p) {
    // The shaft runs down to the hem and is drawn before the arm, so the hand appears to grip it.
    c.line(20, 106, 19, 14, 3.4F, wood);
    const Vec2 axe[] = {{19, 18}, {33, 9}, {31, 20}, {33, 32}, {19, 25}};
    Path head = c.path();
    head.addPolygon(axe);
    inked(c, head, Paint::linear({19, 0}, {33, 0}, white, silver), p);
    const Vec2 spike[] = {{17.4F, 14}, {20.6F, 14}, {19, 3}};
    c.polygon(spike, silver);
    arm(c, p, {30, 99}, {21, 83}, p.second);
    c.ellipse(64, 31, 17, 13, p.hair);
    c.ellipse(48.5F, 44, 4, 9, p.hair);
    c.ellipse(79.5F, 44, 4, 9, p.hair);
    face(c, p, false);
    // The quill starts at (77, 18), inside the cap's ellipse, so drawing the cap afterwards tucks
    // it in.
    Path feather = c.path();
    feather.moveTo(77, 18);
    feather.quadTo(90, 0, 108, 3);
    feather.quadTo(94, 8, 79, 22);
    feather.close();
    inked(c, feather, white, p);
    Path cap = c.path();
    cap.addEllipse(62, 19, 23, 8);
    inked(c, cap, p.hat, p);
    c.roundedRect(45, 19, 36, 5.5F, 2.7F, p.gold);
}

}  // namespace

void CourtFigure::paint(Canvas& canvas, const CardFaceLook& look, int suit, int rank, float x,
                        float y, float w, float h) {
    // Fitted to the height; the robe may run past the sides and is cut by the frame.
    const float scale = (h / 2) / designH;
    // Scales first, then moves the design's bottom centre (64, 106) to the frame's centre. A 128 ×
    // 212 frame gives scale 1; one of 88 × 220 gives about 1.04, so the figure is some 133 wide
    // and loses about 22 on each side.
    const Affine half =
        Affine::translate(x + w / 2 - designW / 2 * scale, y + h / 2 - designH * scale)
            .after(Affine::scale(scale, scale));
    const Palette palette = paletteFor(look, suit, rank);
    const Affine saved = canvas.transform();
    const int left = static_cast<int>(x);
    const int right = static_cast<int>(x + w);
    // Both clips share this rounded row, so the halves meet without a gap or overlap.
    const int middle = static_cast<int>(y + h / 2);
    bool lower = false;
    for (const Affine& placement :
         {half, Affine::halfTurnAbout(x + w / 2, y + h / 2).after(half)}) {
        const int top = lower ? middle : static_cast<int>(y);
        const int bottom = lower ? static_cast<int>(y + h) : middle;
        canvas.setClip(left, top, right - left, bottom - top);
        lower = true;
        // The caller's transform stays outermost; the placement only maps design units into the
        // frame.
        canvas.setTransform(saved.after(placement));
        robe(canvas, palette, rank);
        if (rank == 13) {
            king(canvas, palette);
        } else if (rank == 12) {
            queen(canvas, palette);
        } else {
            jack(canvas, palette);
        }
        Path pip = canvas.path();
        SuitShape::add(pip, suit, 12, 12, 15);
        canvas.fill(pip, look.ink(suit));
    }
    // The dividing line is given in the caller's coordinates and spans both halves, so transform
    // and clip have to be reset before it.
    canvas.setTransform(saved);
    canvas.clearClip();
    canvas.line(x + 2, y + h / 2, x + w - 2, y + h / 2, 1.2F, look.ink(suit).withAlpha(200));
}

}  // namespace th

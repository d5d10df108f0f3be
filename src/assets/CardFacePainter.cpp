// Card faces laid out like a printed deck: indices in two corners, pips in their usual rows.
#include "assets/CardFacePainter.h"

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include "assets/Canvas.h"
#include "assets/CourtFigure.h"
#include "assets/SuitShape.h"

namespace th {

namespace {

// Renders a playing card into a fresh picture, in layers from the paper upwards. A full-size face
// gets paper and border, an optional inner line, both corner indices, and then one of three
// middles chosen by rank: Ace, court figure or rows of pips. The small face skips all that and
// shows one rank above one suit symbol. No state is kept between calls; the look supplies colours
// and proportions, and later layers cover earlier ones, so the drawing order matters.
constexpr float cardW = static_cast<float>(CardFacePainter::width);
constexpr float cardH = static_cast<float>(CardFacePainter::height);
constexpr float pi = std::numbers::pi_v<float>;

// Within ranks 7 to 14 only "10" has two characters, which is what the callers test to decide
// whether to squeeze the lettering.
std::string rankText(int rank) {
    switch (rank) {
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        case 14:
            return "A";
        default:
            return std::to_string(rank);
    }
}

// Pip rows as fractions from the top row (0) to the bottom row (1), per column.
struct PipPlan {
    // Each entry here places two pips, one in each side column, while a centre entry places one.
    // The ten therefore has 4 * 2 + 2 = 10.
    std::vector<float> sides;   // rows of the two side columns
    std::vector<float> centre;  // rows of the middle column
};

// The default is the ten's layout, so any rank other than 7, 8 or 9 would show ten pips; paint
// sends only ranks below 11 here.
PipPlan pipPlan(int rank) {
    switch (rank) {
        case 7:
            return {{0.0F, 0.5F, 1.0F}, {0.25F}};
        case 8:
            return {{0.0F, 0.5F, 1.0F}, {0.25F, 0.75F}};
        case 9:
            return {{0.0F, 1.0F / 3, 2.0F / 3, 1.0F}, {0.5F}};
        default:
            return {{0.0F, 1.0F / 3, 2.0F / 3, 1.0F}, {1.0F / 6, 5.0F / 6}};
    }
}

}  // namespace

void CardFacePainter::paintBlank(Canvas& canvas, Colour top, Colour bottom, Colour border) {
    canvas.roundedRect(0, 0, cardW, cardH, cornerRadius,
                       Paint::linear({0, 0}, {0, cardH}, top, bottom));
    // Drawn after the paper and inside the same rectangle, so the line covers the paper's edge
    // without growing the card.
    canvas.roundedFrame(0, 0, cardW, cardH, cornerRadius, 2.0F, border);
}

Picture CardFacePainter::paint(const CardFaceLook& look, int suit, int rank) {
    Picture picture(width, height);
    Canvas canvas(picture);
    paintBlank(canvas, look.paperTop, look.paperBottom, look.border);
    if (look.innerFrame) {
        canvas.roundedFrame(7, 7, cardW - 14, cardH - 14, cornerRadius - 5, 1.2F,
                            look.border.withAlpha(170));
    }
    paintIndices(canvas, look, suit, rank);
    // The Ace must be tested first, because 14 would also pass the court test below.
    if (rank == 14) {
        paintAce(canvas, look, suit);
    } else if (rank >= 11) {
        paintCourt(canvas, look, suit, rank);
    } else {
        paintPips(canvas, look, suit, rank);
    }
    return picture;
}

// Cut down to whole pixels because LabelStyle takes an integer size: a scale of 1.4 gives 47.6,
// hence 47. paintIndices takes its size from here, so the reported and drawn sizes agree.
float CardFacePainter::indexLettering(const CardFaceLook& look) {
    return static_cast<float>(static_cast<int>(34.0F * look.indexSize));
}

void CardFacePainter::paintIndices(Canvas& canvas, const CardFaceLook& look, int suit, int rank) {
    const float k = look.indexSize;
    LabelStyle style;
    style.bold = true;
    style.sizePx = static_cast<int>(indexLettering(look));
    style.colour = look.ink(suit);
    const std::string text = rankText(rank);
    const float squeeze = text.size() > 1 ? 0.72F : 1.0F;
    // Positions and symbol size grow with the same factor, keeping the index's proportions. At 1.4
    // the centre is 29.4 from the side, with the rank 40.6 and the suit 84 from the top.
    const float cx = 21.0F * k;
    const float rankY = 29.0F * k;
    const float suitY = 60.0F * k;
    const float suitSize = 22.0F * k;
    // The second pass mirrors both positions through the card's centre and turns them half round,
    // so (29.4, 40.6) becomes (170.6, 239.4) and the card reads the same either way up.
    for (const bool turned : {false, true}) {
        const float x = turned ? cardW - cx : cx;
        canvas.text(text, x, turned ? cardH - rankY : rankY, style, turned ? pi : 0.0F, squeeze);
        Path pip = canvas.path();
        SuitShape::add(pip, suit, x, turned ? cardH - suitY : suitY, suitSize, turned);
        canvas.fill(pip, look.ink(suit));
    }
}

float CardFacePainter::smallIndexLettering() {
    return 64.0F;
}

// Paints its own paper and border, since paintBlank is tied to the full card size. The corner
// radius shrinks with the width: 13 * 120 / 200 = 7.8.
Picture CardFacePainter::paintSmall(const CardFaceLook& look, int suit, int rank) {
    constexpr auto w = static_cast<float>(smallWidth);
    constexpr auto h = static_cast<float>(smallHeight);
    constexpr float radius = cornerRadius * w / cardW;
    Picture picture(smallWidth, smallHeight);
    Canvas canvas(picture);
    canvas.roundedRect(0, 0, w, h, radius,
                       Paint::linear({0, 0}, {0, h}, look.paperTop, look.paperBottom));
    canvas.roundedFrame(0, 0, w, h, radius, 1.6F, look.border);
    LabelStyle style;
    style.bold = true;
    style.sizePx = static_cast<int>(smallIndexLettering());
    style.colour = look.ink(suit);
    const std::string text = rankText(rank);
    canvas.text(text, w / 2, h * 0.3F, style, 0.0F, text.size() > 1 ? 0.9F : 1.0F);
    Path pip = canvas.path();
    SuitShape::add(pip, suit, w / 2, h * 0.7F, h * 0.36F);
    canvas.fill(pip, look.ink(suit));
    return picture;
}

void CardFacePainter::paintPips(Canvas& canvas, const CardFaceLook& look, int suit, int rank) {
    const PipPlan plan = pipPlan(rank);
    // All pips gather in one path and are filled in a single call.
    Path pips = canvas.path();
    const float span = look.pipBottom - look.pipTop;
    const auto add = [&](float x, float row) {
        const float y = look.pipTop + row * span;
        // Rows below the middle are turned upside down; a row at exactly 0.5 stays upright. With
        // rows from 62 to 218, the row at 1/3 lands at y 114 and the one at 0.5 at y 140.
        SuitShape::add(pips, suit, x, y, look.pipSize, row > 0.5F);
    };
    for (float row : plan.sides) {
        add(cardW / 2 - look.pipColumn, row);
        add(cardW / 2 + look.pipColumn, row);
    }
    for (float row : plan.centre) {
        add(cardW / 2, row);
    }
    canvas.fill(pips, look.ink(suit));
}

void CardFacePainter::paintAce(Canvas& canvas, const CardFaceLook& look, int suit) {
    const float cx = cardW / 2;
    const float cy = cardH / 2;
    const bool grand = suit == 4;  // the Ace of Spades carries the deck's flourish
    // Larger corner indices leave less room in the middle, so the symbol shrinks in steps as the
    // index scale passes 1.2 and 1.6.
    float size = look.indexSize > 1.6F ? 70.0F : look.indexSize > 1.2F ? 84.0F : 104.0F;
    if (grand) {
        size *= 1.12F;
        // The rings go down before the symbol, which is painted over them. They scale with the
        // enlarged size: 84 * 1.12 = 94.08 gives a gold radius of about 67.7.
        canvas.ring(cx, cy, size * 0.72F, 2.0F, look.gold);
        canvas.ring(cx, cy, size * 0.72F + 5.0F, 0.8F, look.black.withAlpha(140));
    }
    if (look.court == CourtStyle::Engraved) {
        canvas.ring(cx, cy, size * 0.78F, 1.0F, look.ink(suit).withAlpha(120));
    }
    Path pip = canvas.path();
    SuitShape::add(pip, suit, cx, cy, size);
    const Colour ink = look.ink(suit);
    // Each channel is capped before narrowing, as a byte would wrap: a red of 208 + 60 = 268 would
    // turn into 12 instead of 255.
    const Colour light{static_cast<std::uint8_t>(std::min(255, ink.r + 60)),
                       static_cast<std::uint8_t>(std::min(255, ink.g + 50)),
                       static_cast<std::uint8_t>(std::min(255, ink.b + 50)), 255};
    canvas.fill(pip, Paint::radial({cx - size * 0.2F, cy - size * 0.25F}, size * 0.9F, light, ink));
    if (grand) {
        Path shine = canvas.path();
        SuitShape::add(shine, suit, cx, cy - 2.0F, size * 0.34F);
        canvas.fill(shine, look.gold);
    }
}

void CardFacePainter::paintCourt(Canvas& canvas, const CardFaceLook& look, int suit, int rank) {
    const float k = look.indexSize;
    // The frame narrows as the indices grow. At a scale of 1.4 it is 200 - 2 * 56 = 88 wide and
    // 280 - 2 * 30 = 220 high.
    const float left = k > 1.6F ? 64.0F : k > 1.2F ? 56.0F : 36.0F;
    const float top = k > 1.2F ? 30.0F : 34.0F;
    const float frameW = cardW - 2 * left;
    const float frameH = cardH - 2 * top;
    // The gradient ends at half the frame's height; below that the paint holds its last colour, so
    // the lower half is plain paperBottom.
    canvas.rect(left, top, frameW, frameH,
                Paint::linear({0, top}, {0, top + frameH / 2}, look.paperTop, look.paperBottom));
    CourtFigure::paint(canvas, look, suit, rank, left, top, frameW, frameH);
    // Outlined last, so the line lies over the edges of the figure and its background.
    canvas.roundedFrame(left, top, frameW, frameH, 3.0F, 1.6F, look.ink(suit).withAlpha(220));
}

}  // namespace th

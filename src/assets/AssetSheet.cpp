// Laying the catalog out in labelled sections.
#include "assets/AssetSheet.h"

#include <algorithm>
#include <string>
#include <vector>

#include "assets/ArtCatalog.h"
#include "assets/Canvas.h"
#include "assets/FaceLayout.h"
#include "text/TextRenderer.h"

namespace th {

namespace {

// The width is fixed and the height follows from the sections, so wider cells mean fewer columns
// and a taller sheet.
constexpr int sheetWidth = 1560;
constexpr int gap = 12;
constexpr int headingHeight = 48;
constexpr int labelHeight = 22;

// A section is a run of count ids starting at first, so one category can be split over several
// sections, as the face sets are.
struct Section {
    std::string title;
    ArtCategory category;
    int first = 0;
    int count = 0;
    int cellW = 0;
    int cellH = 0;
};

// Each cell takes its width plus a gap, after one gap at the left: 140 wide cells give (1560 - 12)
// / 152 = 10 columns. The lower limit of 1 keeps callers from dividing by zero when a cell is
// wider than the sheet.
int columns(const Section& s) {
    return std::max(1, (sheetWidth - gap) / (s.cellW + gap));
}

int heightOf(const Section& s) {
    // Rounds up so a part-filled row counts: 30 faces in 10 columns make 3 rows, 31 would make 4.
    const int rows = (s.count + columns(s) - 1) / columns(s);
    return headingHeight + rows * (s.cellH + labelHeight + gap);
}

std::vector<Section> sections() {
    std::vector<Section> list;
    for (int set = 0; set < ArtCatalog::faceSetCount(); ++set) {
        // The look is the part of the first face's name before the first space, so "Vintage 7 of
        // Clubs" gives "Vintage".
        const std::string look = ArtCatalog::name(ArtCategory::CardFace, set * FaceLayout::count);
        list.push_back(
            {"Card faces, set " + std::to_string(set) + ": " + look.substr(0, look.find(' ')),
             ArtCategory::CardFace, set * FaceLayout::count, FaceLayout::count, 140, 196});
    }
    const auto all = [](ArtCategory c) { return ArtCatalog::count(c); };
    list.push_back({"Card backs", ArtCategory::CardBack, 0, all(ArtCategory::CardBack), 140, 196});
    list.push_back({"Target pictures", ArtCategory::TargetPicture, 0,
                    all(ArtCategory::TargetPicture), 140, 196});
    list.push_back(
        {"Trump symbols", ArtCategory::TrumpSymbol, 0, all(ArtCategory::TrumpSymbol), 128, 128});
    list.push_back({"Chip stack", ArtCategory::ChipStack, 0, 1, 160, 160});
    list.push_back({"Backgrounds (960 x 540)", ArtCategory::Background, 0,
                    all(ArtCategory::Background), 288, 162});
    list.push_back({"Table cloths (960 x 540)", ArtCategory::TableCloth, 0,
                    all(ArtCategory::TableCloth), 288, 162});
    list.push_back(
        {"Avatars (0-3 the player's)", ArtCategory::Avatar, 0, all(ArtCategory::Avatar), 128, 128});
    list.push_back({"Icons", ArtCategory::Icon, 0, all(ArtCategory::Icon), 104, 104});
    return list;
}

void drawSection(Canvas& c, const Section& s, int top) {
    LabelStyle heading;
    heading.sizePx = 26;
    heading.bold = true;
    heading.colour = hexColour(0xFFE9A8);
    TextRenderer::drawInto(c.picture(), gap, top + 10, s.title, heading);
    LabelStyle label;
    label.sizePx = 13;
    label.colour = hexColour(0xE8E8E8);
    label.align = HAlign::Centre;
    // The box is one gap wider than the cell and is drawn half a gap further left, which keeps the
    // text centred under the picture.
    label.boxWidth = s.cellW + gap;
    const int perRow = columns(s);
    for (int i = 0; i < s.count; ++i) {
        const int x = gap + (i % perRow) * (s.cellW + gap);
        // The row step must match the one in heightOf, or sections would overlap. With 140 by 196
        // cells, item 11 sits in column 1 of row 1, at x = 164 and y = top + 278.
        const int y = top + headingHeight + (i / perRow) * (s.cellH + labelHeight + gap);
        const int id = s.first + i;
        // A missing picture leaves its cell empty, but the label is still drawn.
        if (const PictureRef picture = ArtCatalog::get(s.category, id)) {
            c.blitFitted(*picture, static_cast<float>(x), static_cast<float>(y),
                         static_cast<float>(s.cellW), static_cast<float>(s.cellH));
        }
        std::string text = ArtCatalog::name(s.category, id);
        // The heading already names the look, so the first word is dropped and the number restarts
        // in each set: with 30 faces to a set, id 31 is labelled 1.
        if (s.category == ArtCategory::CardFace) {
            text = std::to_string(id % FaceLayout::count) + ": " + text.substr(text.find(' ') + 1);
        } else {
            text = std::to_string(id) + ": " + text;
        }
        TextRenderer::drawInto(c.picture(), x - gap / 2, y + s.cellH + 3, text, label);
    }
}

}  // namespace

Picture AssetSheet::compose() {
    const std::vector<Section> list = sections();
    // The heights are added up first because the picture needs its full size before drawing
    // starts.
    int height = gap;
    for (const Section& s : list) {
        height += heightOf(s);
    }
    Picture sheet(sheetWidth, height, "asset sheet");
    Canvas c(sheet);
    c.clear(hexColour(0x22303A));
    int top = gap;
    for (const Section& s : list) {
        drawSection(c, s, top);
        top += heightOf(s);
    }
    return sheet;
}

}  // namespace th

// The table's pictures: the art catalog's, and the plates, bubble and glow of the table itself.
#include "screens/game/TableArt.h"

#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "assets/ArtCatalog.h"
#include "assets/Canvas.h"
#include "assets/CardFaceLook.h"
#include "assets/CardFacePainter.h"
#include "assets/FaceLayout.h"
#include "profile/UserPrefs.h"

namespace th {
namespace {

using Draw = void (*)(Canvas&);

// Paints a new picture of w by h pixels once through `draw` and hands over shared ownership. Draw
// is a plain function pointer, so the lambdas passed in cannot capture anything.
PictureRef make(int w, int h, const char* name, Draw draw) {
    auto picture = std::make_shared<Picture>(w, h, name);
    Canvas canvas(*picture);
    draw(canvas);
    return picture;
}

constexpr int kDefaultBackground = 12;

// The face set bought and chosen in the shop; set 0 for an unknown choice.
int wornSet() {
    const int selected = UserPrefs::CardFace();
    return selected >= 0 && selected < ArtCatalog::faceSetCount() ? selected : 0;
}

}  // namespace

PictureRef TableArt::background() {
    return ArtCatalog::get(ArtCategory::Background, kDefaultBackground);
}

PictureRef TableArt::cloth() {
    return ArtCatalog::get(ArtCategory::TableCloth, 0);
}

// Takes set 0 whatever the player has chosen; wornFace, smallFace and faceSets are the ones that
// follow a choice.
std::vector<PictureRef> TableArt::cardFaces() {
    return ArtCatalog::faceSet(0);
}

PictureRef TableArt::cardBack() {
    // The opponents' fans and the card spots wear the back bought in the shop too.
    int chosen = 0;
    try {
        chosen = UserPrefs::CardBack();
    } catch (const std::logic_error&) {
        // A layout drawn with no store (the asset tools) wears back 0.
    }
    // Ids run from 0 to count - 1, so a stored id equal to the count already falls back to back 0.
    const bool known = chosen >= 0 && chosen < ArtCatalog::count(ArtCategory::CardBack);
    return ArtCatalog::get(ArtCategory::CardBack, known ? chosen : 0);
}

PictureRef TableArt::target(int tricks) {
    // 5 tricks give picture 0 and 3 give picture 1; every other number, not just 2, gives picture
    // 2.
    return ArtCatalog::get(ArtCategory::TargetPicture, tricks == 5 ? 0 : tricks == 3 ? 1 : 2);
}

PictureRef TableArt::suitSymbol(int suit) {
    // Suits count from 1 and catalog entries from 0: suit 1 takes entry 0. A suit outside 1..5,
    // such as 0 or 7, is treated as 5 and takes entry 4.
    return ArtCatalog::get(ArtCategory::TrumpSymbol, (suit >= 1 && suit <= 5 ? suit : 5) - 1);
}

PictureRef TableArt::avatar(int i) {
    const int count = ArtCatalog::count(ArtCategory::Avatar);
    // Numbers past the end wrap round: with 8 portraits, number 10 shows portrait 2. The count is
    // tested first because a remainder by zero is undefined; a negative number asks for portrait
    // 0.
    return ArtCatalog::get(ArtCategory::Avatar, count > 0 && i >= 0 ? i % count : 0);
}

int TableArt::avatarCount() {
    return ArtCatalog::count(ArtCategory::Avatar);
}

std::vector<std::vector<PictureRef>> TableArt::faceSets(int selected) {
    // One entry per set, so a set's id is its index here even though just one entry gets filled.
    // The catalog must hold at least one set, since entry 0 is written for an unknown choice.
    std::vector<std::vector<PictureRef>> sets(static_cast<std::size_t>(ArtCatalog::faceSetCount()));
    // Only the set the cards wear is drawn and held; set 0 stands in for an unknown choice.
    const bool known = selected >= 0 && selected < ArtCatalog::faceSetCount();
    const int shown = known ? selected : 0;
    sets[static_cast<std::size_t>(shown)] = ArtCatalog::faceSet(shown);
    return sets;
}

PictureRef TableArt::wornFace(int suit, int rank) {
    const int set = wornSet();
    const int index = FaceLayout::index(suit, rank);
    // A negative index is how the layout reports a suit and rank without a face.
    return index < 0 ? nullptr : ArtCatalog::cardFace(set, index);
}

PictureRef TableArt::smallFace(int suit, int rank) {
    const int set = wornSet();
    const int index = FaceLayout::index(suit, rank);
    if (index < 0) {
        return nullptr;
    }
    // Shared while shown, drawn again when next wanted: a few small pictures, quick to paint.
    static std::map<int, std::weak_ptr<const Picture>> shown;
    // Set and index make one key: index stays below FaceLayout::count, so two sets cannot collide.
    // A key seen for the first time gets an empty weak pointer, whose lock() fails below and leads
    // to painting.
    std::weak_ptr<const Picture>& kept = shown[set * FaceLayout::count + index];
    if (PictureRef face = kept.lock()) {
        return face;
    }
    // When the catalog is blank, an unpainted picture of the same small size stands in, so no face
    // is painted.
    PictureRef face = std::make_shared<Picture>(
        ArtCatalog::blank()
            ? Picture(CardFacePainter::smallWidth, CardFacePainter::smallHeight)
            : CardFacePainter::paintSmall(CardFaceLook::get(set), FaceLayout::suit(index),
                                          FaceLayout::rank(index)));
    // The map keeps only a weak reference, so the callers own the picture. Once the last of them
    // lets go it is freed, and the next request paints it anew and refills this same entry.
    kept = face;
    return face;
}

PictureList TableArt::backs() {
    // The list gets a count and a function that fetches by id, so building it asks the catalog for
    // no picture. The count is read now, at the call.
    return PictureList(ArtCatalog::count(ArtCategory::CardBack),
                       [](int id) { return ArtCatalog::get(ArtCategory::CardBack, id); });
}

PictureList TableArt::backgrounds() {
    return PictureList(ArtCatalog::count(ArtCategory::Background),
                       [](int id) { return ArtCatalog::get(ArtCategory::Background, id); });
}

PictureList TableArt::cloths() {
    return PictureList(ArtCatalog::count(ArtCategory::TableCloth),
                       [](int id) { return ArtCatalog::get(ArtCategory::TableCloth, id); });
}

PictureRef TableArt::dealer() {
    // The static is set on the first call and every later call returns the same picture. Later
    // shapes cover earlier ones: the 82 radius disc over the 88 one leaves a rim 6 pixels wide.
    static const PictureRef art = make(180, 180, "dealer", [](Canvas& c) {
        c.circle(90, 90, 88, Paint(hexColour(0xf5d37a)));
        c.circle(90, 90, 82,
                 Paint::radial({90, 70}, 100, hexColour(0x7a1f2b), hexColour(0x2b0a10)));
        c.circle(90, 70, 30, Paint(hexColour(0xe8b98f)));
        c.ellipse(90, 146, 52, 34, Paint(hexColour(0x1b1b1b)));
        c.polygon(std::array<Vec2, 3>{Vec2{78, 116}, Vec2{102, 116}, Vec2{90, 134}},
                  Paint(hexColour(0xc8102e)));
    });
    return art;
}

PictureRef TableArt::chipStack() {
    return ArtCatalog::get(ArtCategory::ChipStack, 0);
}

PictureRef TableArt::plate() {
    static const PictureRef art = make(120, 60, "plate", [](Canvas& c) {
        c.roundedRect(0, 0, 120, 60, 22, Paint(hexColour(0x000000, 150)));
        c.roundedFrame(0, 0, 120, 60, 22, 2, Paint(hexColour(0xf5d37a, 160)));
    });
    return art;
}

PictureRef TableArt::buttonPlate() {
    static const PictureRef art = make(120, 60, "button", [](Canvas& c) {
        c.roundedRect(0, 0, 120, 60, 24,
                      Paint::linear({0, 0}, {0, 60}, hexColour(0xf9c74f), hexColour(0xd98e04)));
        c.roundedFrame(0, 0, 120, 60, 24, 2, Paint(hexColour(0x7a4b00)));
    });
    return art;
}

PictureRef TableArt::bubble() {
    static const PictureRef art = make(240, 90, "speech bubble", [](Canvas& c) {
        c.roundedRect(14, 0, 226, 80, 30, Paint(hexColour(0xfffdf5)));
        // The tail starts at the picture's left edge and runs into the body, which begins at x =
        // 14. Both need the same colour, or the overlap would show.
        c.polygon(std::array<Vec2, 3>{Vec2{0, 70}, Vec2{40, 50}, Vec2{44, 76}},
                  Paint(hexColour(0xfffdf5)));
    });
    return art;
}

PictureRef TableArt::turnGlow() {
    static const PictureRef art = make(200, 200, "turn glow", [](Canvas& c) {
        // The gradient's radius equals the circle's, so the colour reaches full transparency just
        // at the rim and no hard edge shows. The fade runs from 0.75 of 98, about 73 pixels out,
        // to 98.
        c.circle(100, 100, 98,
                 Paint::radial({100, 100}, 98,
                               {{0.0F, hexColour(0xffe066, 255)},
                                {0.75F, hexColour(0xffd000, 200)},
                                {1.0F, hexColour(0xffd000, 0)}}));
    });
    return art;
}

PictureRef TableArt::keyHighlight() {
    static const PictureRef art = make(160, 212, "key highlight", [](Canvas& c) {
        // The wide faint frame goes first and the narrow opaque one over it, which gives a soft
        // border. The middle stays unpainted, so the object under the frame remains visible.
        c.roundedFrame(2, 2, 156, 208, 18, 9, Paint(hexColour(0xffd23f, 110)));
        c.roundedFrame(6, 6, 148, 200, 14, 5, Paint(hexColour(0xffe066, 255)));
    });
    return art;
}

PictureRef TableArt::soundIcon(bool on) {
    return ArtCatalog::icon(on ? MenuIcon::SoundOn : MenuIcon::SoundOff);
}

}  // namespace th

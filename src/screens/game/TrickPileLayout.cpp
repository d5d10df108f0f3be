// Laying out the trick piles: two card backs askew and a count plate over their corner.
#include "screens/game/TrickPileLayout.h"

#include <string>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "screens/ScreenKit.h"
#include "screens/game/TableArt.h"

namespace th {
namespace {

// Builds one pile for each of the three seats on the main canvas and leaves its node, count label
// and button in refs under the seat's index. Each pile is made from the bottom up: tilted card,
// pressable card, plate, count.
constexpr Color kGold = ScreenKit::rgb(245, 211, 122);

}  // namespace

void TrickPileLayout::build(ScreenKit& kit, TableRefs& refs) {
    const Vec2 card{kCardWidth, kCardHeight};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject& pile = kit.node("Trick Pile " + n, refs.mainCanvas, kPlaces[i], card);
        Image& under =
            kit.picture("Pile Under " + n, &pile, {-5.0F, -4.0F, 0.0F}, card, TableArt::cardBack());
        under.gameObject().setRotationZ(-9.0F);
        // The lower card sticks out from under the upper one; letting taps through leaves the
        // upper card as the pile's one button.
        under.setRaycastTarget(false);
        Button& top = kit.button("Pile Top " + n, &pile, {}, card, TableArt::cardBack());
        top.gameObject().setRotationZ(4.0F);
        kit.picture("Pile Plate " + n, &pile, {30.0F, -40.0F, 0.0F}, {60.0F, 44.0F},
                    TableArt::plate())
            .setRaycastTarget(false);
        // Shares the plate's place and size and is made after it, so the number lies over the
        // plate.
        refs.pileText[i] = &kit.label("Pile Count " + n, &pile, {30.0F, -40.0F, 0.0F},
                                      {60.0F, 44.0F}, "0", 31.0F, kGold);
        refs.trickPiles[i] = &pile;
        refs.pileButtons[i] = &top;
    }
}

}  // namespace th

// The table's middle: felt, the pot, the trump symbol, the round counter; then the cards in play
// and the message line, drawn over the seats.
#include "screens/game/TableLayout.h"

#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "screens/ScreenKit.h"
#include "screens/game/TableArt.h"
#include "shell/Card.h"
#include "shell/SceneController.h"
#include "table/GameData.h"

namespace th {
namespace {

constexpr Color kGold = ScreenKit::rgb(245, 211, 122);
// Where each seat's card lands in the trick.
// The trick sits left of the middle so that the trump symbol rests beside it.
constexpr std::array<Vec3, 3> kTrickPlaces{
    {{-250.0F, 50.0F, 0.0F}, {-30.0F, 50.0F, 0.0F}, {-140.0F, -60.0F, 0.0F}}};
constexpr std::array<float, 3> kTrickTurns{8.0F, -8.0F, 0.0F};
constexpr Vec3 kTableMiddle{0.0F, 0.0F, 0.0F};

}  // namespace

void TableLayout::build(ScreenKit& kit, TableRefs& refs) {
    GameObject& canvas =
        kit.node(std::string(GameData::kMainCanvas), nullptr, {}, {1920.0F, 1080.0F});
    refs.mainCanvas = &canvas;
    // The room fills the window whatever its shape; the controls on the canvas's edges keep to
    // the window's.
    ScreenKit::fillView(canvas);
    Image& room =
        kit.picture("Background", &canvas, {}, {1920.0F, 1080.0F}, TableArt::background());
    room.gameObject().setTag(SceneController::BackTag);
    room.setCovers(true);
    ScreenKit::fillView(room.gameObject());
    Image& cloth = kit.picture("Table Cloth", &canvas, {0.0F, -10.0F, 0.0F}, {1560.0F, 820.0F},
                               TableArt::cloth());
    cloth.gameObject().setTag(SceneController::TableTag);
    buildPot(kit, refs);
    buildTrumpSymbol(kit, refs);
    buildRoundCounter(kit, refs);
}

void TableLayout::buildCardsInPlay(ScreenKit& kit, TableRefs& refs) {
    buildTrickPlaces(kit, refs);
    buildMessageLine(kit, refs);
}

void TableLayout::buildTrickPlaces(ScreenKit& kit, TableRefs& refs) {
    for (std::size_t i = 0; i < 3; ++i) {
        Image& place =
            kit.picture("Trick Card " + std::to_string(i + 1), refs.mainCanvas, kTrickPlaces[i],
                        {kTrickCardWidth, kTrickCardHeight}, TableArt::cardBack());
        place.gameObject().setRotationZ(kTrickTurns[i]);
        place.gameObject().addComponent<Card>();
        refs.trickCards[i] = &place.gameObject();
    }
}

void TableLayout::buildPot(ScreenKit& kit, TableRefs& refs) {
    // Beside the dealer's pile, which hangs below the dealer under the banner.
    GameObject& pot = kit.node("Pot", refs.mainCanvas, {200.0F, 235.0F, 0.0F}, {120.0F, 120.0F});
    kit.picture("Pot Chips", &pot, {-90.0F, 0.0F, 0.0F}, {90.0F, 90.0F}, TableArt::chipStack());
    kit.picture("Pot Plate", &pot, {40.0F, 0.0F, 0.0F}, {170.0F, 56.0F}, TableArt::plate());
    refs.chipsText =
        &kit.label("Pot Text", &pot, {40.0F, 0.0F, 0.0F}, {170.0F, 56.0F}, "$ 0", 32.0F, kGold);
    refs.pot = &pot;
}

void TableLayout::buildTrumpSymbol(ScreenKit& kit, TableRefs& refs) {
    // The trump panel and symbol hang from the middle of the table; the symbol first shows up
    // there and rests at the controller's trump place, beside the trick.
    refs.trumpAnchor = &kit.node("Table Middle", refs.mainCanvas, kTableMiddle);
}

void TableLayout::buildRoundCounter(ScreenKit& kit, TableRefs& refs) {
    Image& plate = kit.picture("Round Plate", refs.mainCanvas, {-800.0F, 480.0F, 0.0F},
                               {230.0F, 64.0F}, TableArt::plate());
    ScreenKit::pinToEdge(plate.gameObject(), {0.0F, 1.0F});
    refs.roundText = &kit.label("Round Text", refs.mainCanvas, {-800.0F, 480.0F, 0.0F},
                                {230.0F, 64.0F}, "Round 1/3", 32.0F, Color::white());
    ScreenKit::pinToEdge(refs.roundText->gameObject(), {0.0F, 1.0F});
}

void TableLayout::buildMessageLine(ScreenKit& kit, TableRefs& refs) {
    Label& message = kit.label("Message Text", refs.mainCanvas, {0.0F, 120.0F, 0.0F},
                               {900.0F, 120.0F}, "", 44.0F, ScreenKit::rgb(255, 236, 160));
    message.gameObject().setActive(false);
    refs.messageText = &message;
}

}  // namespace th

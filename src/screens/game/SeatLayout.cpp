// The seats around the opponents' and player's own panels: count labels, card and chip spots.
#include "screens/game/SeatLayout.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "players/Bot.h"
#include "players/User.h"
#include "screens/ScreenKit.h"
#include "screens/game/HandRowLayout.h"
#include "screens/game/OpponentHandFan.h"
#include "screens/game/OpponentSeatLayout.h"
#include "screens/game/TableArt.h"
#include "screens/game/TableLayout.h"
#include "shell/UserDP.h"

namespace th {
namespace {

// Builds both opponents and the player and records their objects in refs, where index seat - 1
// holds what belongs to a seat. The canvas, table context and shell must be in refs beforehand,
// because the builders read them. The opponents share one routine mirrored by side, while the
// player's seat gets the hand row instead of a fan. Score labels are children of their seats;
// fans, chip spots and card spots hang on the canvas and use its coordinates.
constexpr Color kGold = ScreenKit::rgb(245, 211, 122);
constexpr float kOpponentX = 770.0F;
constexpr float kOpponentY = 90.0F;
constexpr Vec3 kPlayerSeat{0.0F, -400.0F, 0.0F};
constexpr Vec2 kFanCardSize{72.0F, 101.0F};
constexpr float kFanX = 600.0F;

// Joins the name and seat with a space, as in "Chip Spot 2".
std::string numbered(const char* name, int seat) {
    return std::string(name) + " " + std::to_string(seat);
}

Label& countLabel(ScreenKit& kit, GameObject& parent, int seat, Vec3 position) {
    // The plate goes in before the text at the same position, so the text is drawn over it.
    kit.picture(numbered("Score Plate", seat), &parent, position, {130.0F, 52.0F},
                TableArt::plate());
    return kit.label(numbered("Score Text", seat), &parent, position, {130.0F, 52.0F}, "0/0", 31.0F,
                     kGold);
}

}  // namespace

void SeatLayout::build(ScreenKit& kit, TableRefs& refs) {
    buildOpponent(kit, refs, 1);
    buildOpponent(kit, refs, 2);
    buildPlayer(kit, refs);
}

void SeatLayout::buildOpponent(ScreenKit& kit, TableRefs& refs, int seat) {
    // Seat 1 is mirrored to the left and seat 2 to the right, so the seats stand at x = -770 and
    // 770.
    const float side = seat == 1 ? -1.0F : 1.0F;
    const std::size_t i = static_cast<std::size_t>(seat - 1);
    GameObject& root = kit.node(numbered("Seat", seat), refs.mainCanvas,
                                {side * kOpponentX, kOpponentY, 0.0F}, {260.0F, 320.0F});
    Bot& bot = OpponentSeatLayout::build(root, seat, TableArt::avatar);
    // The fan needs the Bot made just above, as it reads its card count from it.
    buildFan(kit, refs, bot, seat);
    refs.seats[i] = &root;
    refs.scoreText[i] = &countLabel(kit, root, seat, {0.0F, -170.0F, 0.0F});
    refs.chipSpots[i] =
        &kit.node(numbered("Chip Spot", seat), refs.mainCanvas, {side * 560.0F, 260.0F, 0.0F});
    buildCardSpot(kit, refs, seat, {side * 560.0F, kOpponentY, 0.0F});
}

void SeatLayout::buildPlayer(ScreenKit& kit, TableRefs& refs) {
    GameObject& root = kit.node("Seat 3", refs.mainCanvas, kPlayerSeat, {1920.0F, 240.0F});
    // The lambda copies the shell handle rather than holding on to refs, so picture lookups can
    // happen after the layout has finished.
    HandRowLayout::build(root, refs.table, [shell = refs.shell](int dp) {
        return UserDP::playerPicture(*shell, dp);
    });
    refs.seats[2] = &root;
    // This offset counts from the seat, which is at y = -400, so the label stands at -480 on the
    // canvas. The chip spot below is given in canvas coordinates directly.
    refs.scoreText[2] = &countLabel(kit, root, 3, {-560.0F, -80.0F, 0.0F});
    refs.chipSpots[2] = &kit.node("Chip Spot 3", refs.mainCanvas, {-560.0F, -250.0F, 0.0F});
    buildCardSpot(kit, refs, 3, {0.0F, -330.0F, 0.0F});
}

void SeatLayout::buildFan(ScreenKit& kit, TableRefs& refs, Bot& bot, int seat) {
    const float side = seat == 1 ? -1.0F : 1.0F;
    GameObject& fan =
        kit.node(numbered("Hand Fan", seat), refs.mainCanvas, {side * kFanX, kOpponentY, 0.0F});
    // The cards point towards the middle of the table.
    fan.setRotationZ(side * 90.0F);
    OpponentHandFan& cards = fan.addComponent<OpponentHandFan>(refs.table);
    cards.bot = &bot;
    for (int k = 0; k < OpponentHandFan::kCards; ++k) {
        // The cards start hidden at the fan's origin; the fan's first update spreads and shows as
        // many as the bot holds. Names run from "Fan Card 1.0" to "Fan Card 1.9" for seat 1.
        Image& back = kit.picture(numbered("Fan Card", seat) + "." + std::to_string(k), &fan, {},
                                  kFanCardSize, TableArt::cardBack());
        back.gameObject().setActive(false);
        cards.cards[static_cast<std::size_t>(k)] = &back.gameObject();
    }
}

void SeatLayout::buildCardSpot(ScreenKit& kit, TableRefs& refs, int seat, Vec3 position) {
    // The spot is a card back at 0.8 of the trick card's size in both directions, which keeps the
    // card's proportions.
    Image& spot =
        kit.picture(numbered("Card Spot", seat), refs.mainCanvas, position,
                    {TableLayout::kTrickCardWidth * 0.8F, TableLayout::kTrickCardHeight * 0.8F},
                    TableArt::cardBack());
    refs.cardSpots[static_cast<std::size_t>(seat - 1)] = &spot.gameObject();
}

}  // namespace th

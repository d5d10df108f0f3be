// Builds an opponent's seat: the turn light behind the picture, and the name below it.
#include "screens/game/OpponentSeatLayout.h"

#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "players/Bot.h"
#include "screens/FittedName.h"
#include "screens/game/TableArt.h"

namespace th {
namespace {

// Adds the Bot to the seat and hangs the light, picture and name under it, storing a pointer to
// each in the Bot so that it can update them during play. The light and picture share the seat's
// origin, and the name is placed from the picture's size.
constexpr float kPictureSize = 140.0F;
constexpr float kGlowMargin = 46.0F;

}  // namespace

// Seat 1 and "Name" give "Seat1Name", so the two opponents' parts have different names.
std::string OpponentSeatLayout::partName(int playerID, const std::string& part) {
    return "Seat" + std::to_string(playerID) + part;
}

Bot& OpponentSeatLayout::build(GameObject& seat, int playerID,
                               std::function<PictureRef(int)> avatars) {
    Engine& engine = seat.engine();
    Bot& bot = seat.addComponent<Bot>();
    bot.playerID = playerID;
    bot.avatarSprite = std::move(avatars);

    // Made before the picture so that it lies behind; at 186 against 140 it shows a rim of 23 on
    // each side.
    GameObject& turn = engine.createObject(partName(playerID, "Turn"), &seat);
    turn.setSize({kPictureSize + kGlowMargin, kPictureSize + kGlowMargin});
    Image& glow = turn.addComponent<Image>();
    glow.setPicture(TableArt::turnGlow());
    glow.setRaycastTarget(false);
    turn.setActive(false);
    bot.turnStatus = &turn;

    GameObject& picture = engine.createObject(partName(playerID, "Picture"), &seat);
    picture.setSize({kPictureSize, kPictureSize});
    bot.playerImage = &picture.addComponent<Image>();
    bot.playerImage->setPreserveAspect(true);

    GameObject& name = engine.createObject(partName(playerID, "Name"), &seat);
    // The name's middle is 70 + 26 = 96 below the picture's. Being 44 high, its box starts 4 under
    // the picture's lower edge.
    name.setLocalPosition({0.0F, -(kPictureSize / 2.0F + 26.0F), 0.0F});
    name.setSize({300.0F, 44.0F});
    bot.playerNameText = &name.addComponent<Label>();
    bot.playerNameText->setFontSize(31.0F);
    bot.playerNameText->setColor({1.0F, 1.0F, 1.0F, 1.0F});
    bot.playerNameText->setWrap(false);
    FittedName::attach(*bot.playerNameText);
    return bot;
}

}  // namespace th

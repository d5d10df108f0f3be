// The opponent's seat: name and picture for the table, and a hidden turn light when it opens.
#include "players/Bot.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"

namespace th {

void Bot::updatePlayer(const std::string& name, int dp) {
    playerName = name;
    playerDp = dp;
    if (playerNameText != nullptr) {
        playerNameText->setText(name);
    }
    if (playerImage != nullptr && avatarSprite) {
        playerImage->setPicture(avatarSprite(dp));
    }
}

void Bot::start() {
    if (turnStatus != nullptr) {
        turnStatus->setActive(false);
    }
}

void Bot::remapReferences(const ObjectMap& map) {
    map.remapInPlace(turnStatus);
    map.remapInPlace(playerImage);
    map.remapInPlace(playerNameText);
}

}  // namespace th

// A computer opponent's seat at the table: its rules, its name, picture and turn light.
#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Picture.h"
#include "players/BotStrategy.h"

namespace th {

class GameObject;
class Image;
class Label;

// Seats 1 and 2. The rules come from BotStrategy; the table seats it (playerID and gameManager)
// when the table opens, and the layout sets the scene fields.
class Bot final : public Cloneable<Bot>, public BotStrategy {
  public:
    GameObject* turnStatus = nullptr;  // shown while it is this seat's move
    Image* playerImage = nullptr;
    Label* playerNameText = nullptr;
    std::string playerName;
    int playerDp = 0;  // the avatar number shown in playerImage
    // Avatar pictures by number, from the art; an unset lookup leaves the picture as it is.
    std::function<PictureRef(int)> avatarSprite;

    // The opponent's name and avatar number for this table, shown on the seat.
    void updatePlayer(const std::string& name, int dp);

    void remapReferences(const ObjectMap& map) override;

  protected:
    void start() override;
};

}  // namespace th

// The avatar pictures, the avatar picker on the menu and the player's choice of picture.
#pragma once

#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Picture.h"
#include "platform/PictureList.h"

namespace th {

class GameObject;
struct ShellContext;

// Takes the shell's avatars place while it lives.
class UserDP final : public Cloneable<UserDP> {
  public:
    explicit UserDP(ShellContext& shell) : shell_(&shell) {}

    // Entries 0 to 3 are the player's avatars; entries from 4 on are drawn for the opponents.
    PictureList avatars;
    // A picker tile: a frame picture carrying an AvatarItem, with the avatar as its child.
    GameObject* avatarTemplate = nullptr;
    GameObject* addNewAvatarTemplate = nullptr;  // no operation here uses it
    GameObject* list = nullptr;                  // the picker's tiles, in order
    int avtarToDisplay = 4;
    Color selectedItemColor{0.2F, 1.0F, 0.2F, 1.0F};

    // Entry i; any i below 1 gives entry 0, and one beyond the list too.
    [[nodiscard]] PictureRef getSprite(int i) const;
    // Records choice i under "DP" and refreshes the profile.
    void setDp(int i);
    void SetupAvatars();
    // The stored choice's tile in the selected colour, the others white.
    void UpdateUi();

    // The picture for a stored "DP" on the player's seat: the player's own picture above 3,
    // else the avatar (avatar 0 with no UserDP on the screen).
    [[nodiscard]] static PictureRef playerPicture(const ShellContext& shell, int dp);

    void remapReferences(const ObjectMap& map) override;

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    ShellContext* shell_;
};

}  // namespace th

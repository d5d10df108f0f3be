// Handing out avatar pictures, building the avatar picker and recording the player's choice.
#include "shell/UserDP.h"

#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "profile/UserProfileManager.h"
#include "shell/AvatarItem.h"
#include "shell/MediaSelector.h"
#include "shell/ShellContext.h"

namespace th {

// Serves avatar pictures by index and builds a row of picker tiles from them on the menu. Waking
// registers the object in the shell context, where playerPicture looks it up, and onDestroy
// releases that place. The choice itself lives in the profile's store: setDp writes it, and
// UpdateUi reads it back to colour the tiles.
PictureRef UserDP::getSprite(int i) const {
    if (avatars.empty()) {
        return nullptr;
    }
    // The lower bound is tested before the cast, which would turn a negative number into a huge
    // one. With 10 entries, 9 gives the last picture, while -3, 0 and 10 give the first.
    if (i < 1 || static_cast<std::size_t>(i) >= avatars.size()) {
        return avatars.front();
    }
    return avatars[static_cast<std::size_t>(i)];
}

void UserDP::setDp(int i) {
    Log::line("Setting DP:" + std::to_string(i));
    // Stored before the refresh, so the profile can already read the new choice. The tiles are not
    // recoloured here; that takes a call to UpdateUi.
    UserProfileManager::store().setInt(UserProfileManager::DP, i);
    if (UserProfileManager* profile = shell_->profile.get()) {
        profile->UpdateProfile();
    }
}

void UserDP::awake() {
    shell_->avatars.fill(*this);
    if (engine().screens().currentName() == "Menu") {
        SetupAvatars();
    }
}

void UserDP::SetupAvatars() {
    if (list == nullptr || avatarTemplate == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < list->childCount(); ++i) {
        engine().destroy(list->child(i));
    }
    // Old tiles may still be children of the list while the new ones are added; UpdateUi skips
    // those marked destroyed.
    for (int i = 0; i < avtarToDisplay; ++i) {
        GameObject& tile = engine().instantiate(*avatarTemplate, list);
        tile.setName("AvatarTile" + std::to_string(i));
        tile.setActive(true);
        if (tile.childCount() > 0) {
            if (auto* picture = tile.child(0).getComponent<Image>()) {
                picture->setPicture(getSprite(i));
            }
        }
        if (auto* item = tile.getComponent<AvatarItem>()) {
            item->id = i;
            item->avatars = this;
        }
        // One row, centred in the list.
        const float step = tile.size().x + 40.0F;
        // With tiles 160 wide the step is 200, so four tiles sit at -300, -100, 100 and 300.
        tile.setLocalPosition(
            {step * (static_cast<float>(i) - static_cast<float>(avtarToDisplay - 1) / 2.0F), 0.0F,
             0.0F});
    }
    UpdateUi();
}

void UserDP::UpdateUi() {
    if (list == nullptr) {
        return;
    }
    const int chosen = UserProfileManager::store().getInt(UserProfileManager::DP);
    // Counts only live tiles, so it matches the avatar number even when destroyed tiles still come
    // first in the list. A stored choice above the last tile's number matches none, and all stay
    // white.
    int position = 0;
    for (std::size_t i = 0; i < list->childCount(); ++i) {
        GameObject& tile = list->child(i);
        if (tile.isDestroyed()) {
            continue;
        }
        if (auto* frame = tile.getComponent<Image>()) {
            frame->setColor(position == chosen ? selectedItemColor : Color::white());
        }
        ++position;
    }
}

PictureRef UserDP::playerPicture(const ShellContext& shell, int dp) {
    if (MediaSelector* media = shell.media.get(); dp > 3 && media != nullptr) {
        if (PictureRef own = media->ownPicture()) {
            return own;
        }
    }
    const UserDP* avatars = shell.avatars.get();
    // Reached with dp above 3 only when there is no picture of the player's own. It then becomes
    // 0, so an opponent's picture never stands for the player.
    return avatars != nullptr ? avatars->getSprite(dp > 3 ? 0 : dp) : nullptr;
}

void UserDP::remapReferences(const ObjectMap& map) {
    map.remapInPlace(avatarTemplate);
    map.remapInPlace(addNewAvatarTemplate);
    map.remapInPlace(list);
}

void UserDP::onDestroy() {
    shell_->avatars.release(*this);
}

}  // namespace th

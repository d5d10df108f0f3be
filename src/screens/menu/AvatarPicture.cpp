// Picking the player's avatar from the catalog.
#include "screens/menu/AvatarPicture.h"

#include "assets/ArtCatalog.h"
#include "platform/SettingsStore.h"
#include "profile/UserProfileManager.h"

namespace th {

// Turns the stored number "DP" into a catalog portrait: player() reads it, or takes 0 without a
// settings store, and byNumber() replaces anything outside 0 to 3 with 0.
PictureRef AvatarPicture::player() {
    return byNumber(UserProfileManager::hasStore() ? UserProfileManager::store().getInt("DP") : 0);
}

PictureRef AvatarPicture::byNumber(int dp) {
    if (dp < 0 || dp >= kBuiltIn) {
        dp = 0;
    }
    return ArtCatalog::get(ArtCategory::Avatar, dp);
}

}  // namespace th

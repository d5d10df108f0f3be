// Choosing an avatar from its picker tile.
#include "shell/AvatarItem.h"

#include "shell/UserDP.h"

namespace th {

void AvatarItem::onClick() {
    if (avatars != nullptr) {
        avatars->setDp(id);
        avatars->UpdateUi();
    }
}

}  // namespace th

// Choosing an avatar from its picker tile.
#include "shell/AvatarItem.h"

#include "shell/UserDP.h"

namespace th {

void AvatarItem::onClick() {
    if (UserDP::instance != nullptr) {
        UserDP::instance->setDp(id);
        UserDP::instance->UpdateUi();
    }
}

}  // namespace th

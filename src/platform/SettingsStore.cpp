// The settings store's out-of-line destructor, so its vtable lives in one unit.
#include "platform/SettingsStore.h"

namespace th {

SettingsStore::~SettingsStore() = default;

}  // namespace th

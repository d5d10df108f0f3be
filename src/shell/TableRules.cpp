// Stopping the table's clock under the rules and giving the chosen pace back when they close.
#include "shell/TableRules.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "shell/GameSpeed.h"

namespace th {

void TableRules::awake() {
    if (panel != nullptr) {
        panel->setActive(false);
    }
}

bool TableRules::isOpen() const {
    return panel != nullptr && panel->activeSelf();
}

void TableRules::open() {
    // A table already stopped (the quit question is up) is not the rules' to start again.
    if (panel == nullptr || isOpen() || engine().time().timeScale() == 0.0) {
        return;
    }
    engine().time().setTimeScale(0.0);
    panel->setActive(true);
}

void TableRules::close() {
    if (!isOpen()) {
        return;
    }
    panel->setActive(false);
    engine().time().setTimeScale(GameSpeed::tableRate(services().settings()));
}

}  // namespace th

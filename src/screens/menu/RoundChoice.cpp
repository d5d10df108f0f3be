// Passing a round toggle to the chooser and switching the other two off.
#include "screens/menu/RoundChoice.h"

#include "platform/Toggle.h"
#include "profile/CustomTableManager.h"

namespace th {

void RoundChoice::bind() {
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        if (toggles[i] == nullptr) {
            continue;
        }
        toggles[i]->setIsOn(table != nullptr && table->round == kRounds[i], false);
        toggles[i]->onChange.addFor(this, [i](RoundChoice& r, bool on) { r.changed(i, on); });
    }
}

void RoundChoice::changed(std::size_t index, bool on) {
    if (!on) {
        // Pressing the chosen one again keeps it chosen.
        toggles[index]->setIsOn(true, false);
        return;
    }
    if (table != nullptr) {
        table->ToggleRound(kRounds[index]);
    }
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        if (i != index && toggles[i] != nullptr) {
            toggles[i]->setIsOn(false, false);
        }
    }
}

void RoundChoice::remapReferences(const ObjectMap& map) {
    map.remapInPlace(table);
    for (Toggle*& t : toggles) {
        map.remapInPlace(t);
    }
}

}  // namespace th

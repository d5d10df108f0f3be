// The table's letter keys: each presses one of the table's buttons the way a tap does.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "platform/Component.h"
#include "platform/InputEvent.h"

namespace th {

class LastTrickView;
class WindowManager;

// H the hint, C the cards left, T the tip to the dealer, F1 or ? how to play (again to close
// it), M sound. The button's own guards decide, so a key does what a tap would do there; while
// the quit question or the last trick is up the keys wait.
class TableShortcuts final : public Cloneable<TableShortcuts> {
  public:
    static constexpr std::array<std::pair<Key, std::string_view>, 6> kKeys{{
        {Key::H, "HintButton"},
        {Key::C, "RemainingButton"},
        {Key::T, "Tip Button"},
        {Key::F1, "RulesButton"},
        {Key::Question, "RulesButton"},
        {Key::M, "SoundsManager"},
    }};
    static constexpr std::string_view kCloseRules = "CloseRules";

    WindowManager* quit = nullptr;
    LastTrickView* lastTrick = nullptr;

    void remapReferences(const ObjectMap& map) override;

  protected:
    void update() override;

  private:
    // Presses the named object's button if a tap could press it now; false when it could not.
    bool press(std::string_view name);
};

}  // namespace th

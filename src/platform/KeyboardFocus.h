// A keyboard focus over the controls a pointer could reach: Tab and the arrow keys move a visible
// highlight among them, Enter or Space presses the one it is on.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Vec2.h"

namespace th {

class Control;
class Engine;
class GameObject;

// The controls it moves among are the buttons, toggles, sliders and text fields that are shown,
// interactable and not covered where a tap would land: with a panel that blocks the pointer on
// what is beneath, only that panel's. They are taken in reading order, top row first. Tab, Right
// and Down go to the next one, Shift+Tab, Left and Up to the one before; on a slider Left and Right
// move the slider instead. The highlight shows from the first key on and hides when the pointer is
// pressed; Enter or Space before it shows presses the control the focus would start on.
//
// When the focused control goes (covered by a new panel, hidden, gone), the focus goes back to
// the last one the player had that can be reached again, else to the first of `preferred` that
// can, else to the first in reading order; it keeps looking while the screen settles, until the
// player moves it or presses.
class KeyboardFocus final : public Cloneable<KeyboardFocus> {
  public:
    static constexpr const char* kObjectName = "KeyboardFocus";
    static constexpr int kSortingOrder = 5000;
    static constexpr float kThickness = 6.0F;
    static constexpr float kMargin = 6.0F;

    // Makes the focus's root on the current screen, over everything else on it. `preferred`
    // names the controls the focus starts on, in order (a panel's default answer first).
    static KeyboardFocus& attach(Engine& engine, std::initializer_list<std::string_view> preferred);

    std::vector<std::string> preferred;
    // Only Tab and Shift+Tab move it, and Enter or Space press only while its frame shows: the
    // arrows and a bare Enter stay with the screen's own keys (the table's cards).
    bool tabOnly = false;

    [[nodiscard]] Control* focused() const;
    [[nodiscard]] bool highlightShown() const { return shown_; }
    // The highlight's frame (its four bars are children).
    GameObject* frame = nullptr;

    void remapReferences(const ObjectMap& map) override;

  protected:
    void start() override;
    void update() override;

  private:
    struct Held {
        Control* control = nullptr;
        std::weak_ptr<void> life;
        [[nodiscard]] bool alive() const { return control != nullptr && !life.expired(); }
    };

    void collect();
    [[nodiscard]] bool reachable(const Control* control) const;
    [[nodiscard]] Control* startingControl() const;
    void moveBy(int direction);
    void focusOn(Control* control);
    void pressFocused();
    void place();
    void show(bool on);

    std::vector<Control*> candidates_;
    std::vector<Held> preferredControls_;
    std::vector<Held> history_;
    Held current_;
    std::uint64_t seenRevision_ = 0;
    Vec2 lastPointer_{};
    bool shown_ = false;
    // The focus was put where it is for want of a better place, not by the player.
    bool autoChosen_ = false;
    // A press may have taken the focused control away; look again on the next frame.
    bool recheck_ = false;
};

}  // namespace th

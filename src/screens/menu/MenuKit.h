// The menu's builders: the shared ones, and the menu's faces, toggles, overlays and dialogs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Color.h"
#include "platform/Picture.h"
#include "platform/TextAlignment.h"
#include "platform/Vec2.h"
#include "platform/Vec3.h"
#include "screens/ScreenKit.h"
#include "screens/menu/MenuArt.h"

namespace th {

class Animator;
class Button;
class Engine;
class GameObject;
class Label;
class Toggle;

class MenuKit : public ScreenKit {
  public:
    static constexpr Color kGold{0.98F, 0.82F, 0.42F, 1.0F};
    static constexpr Color kCream{1.0F, 0.96F, 0.88F, 1.0F};
    static constexpr Color kMuted{0.78F, 0.74F, 0.86F, 1.0F};

    using ScreenKit::button;
    using ScreenKit::ScreenKit;

    // A face that can be pressed, with its caption on it.
    Button& button(const std::string& name, GameObject* parent, Vec3 position, Vec2 size,
                   MenuArt::Face face, const std::string& caption, float fontSize = 44.0F);
    // A round icon that can be pressed.
    Button& iconButton(const std::string& name, GameObject* parent, Vec3 position, float size,
                       PictureRef icon);
    // A box with a tick shown while on.
    Toggle& toggle(const std::string& name, GameObject* parent, Vec3 position);
    // A screen-wide root that dims what is beneath it and stops the pointer there.
    GameObject& overlay(const std::string& name, int sortingOrder);
    // A panel with its title along the top.
    GameObject& dialog(const std::string& name, GameObject* parent, Vec2 size,
                       const std::string& title);
    // A screen-high panel with its title that rests off one side and slides in while the
    // animation flag is set; the panel is the animator's object.
    // LeftToMiddle comes in from the left and stands in the middle of the screen.
    enum class Side : std::uint8_t { Left, Right, LeftToMiddle };
    Animator& slidingPanel(const std::string& name, GameObject* parent, float width, Side side,
                           std::string_view flag, const std::string& title);
};

}  // namespace th

// Small builders the menu's layouts are written with: placed objects, pictures, labels, controls.
#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Picture.h"
#include "platform/TextAlignment.h"
#include "platform/Vec2.h"
#include "platform/Vec3.h"
#include "screens/menu/MenuArt.h"

namespace th {

class Button;
class Engine;
class GameObject;
class Image;
class Label;
class Toggle;

class MenuKit {
  public:
    static constexpr Color kGold{0.98F, 0.82F, 0.42F, 1.0F};
    static constexpr Color kCream{1.0F, 0.96F, 0.88F, 1.0F};
    static constexpr Color kMuted{0.78F, 0.74F, 0.86F, 1.0F};

    explicit MenuKit(Engine& engine) : engine_(engine) {}

    [[nodiscard]] Engine& engine() const { return engine_; }

    GameObject& node(const std::string& name, GameObject* parent, Vec3 position, Vec2 size = {});
    Image& picture(const std::string& name, GameObject* parent, Vec3 position, Vec2 size,
                   PictureRef art);
    Label& label(const std::string& name, GameObject* parent, Vec3 position, Vec2 size,
                 const std::string& text, float fontSize, Color colour = kCream,
                 TextAlignment alignment = TextAlignment::Center);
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

  private:
    Engine& engine_;
};

}  // namespace th

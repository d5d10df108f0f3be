// Small builders every screen's layout is written with: placed objects, pictures, labels, buttons.
#pragma once

#include <functional>
#include <string>

#include "platform/Color.h"
#include "platform/Picture.h"
#include "platform/TextAlignment.h"
#include "platform/Vec2.h"
#include "platform/Vec3.h"

namespace th {

class Button;
class Engine;
class GameObject;
class Image;
class Label;

class ScreenKit {
  public:
    explicit ScreenKit(Engine& engine) : engine_(engine) {}

    [[nodiscard]] Engine& engine() const { return engine_; }

    // An empty object at a local position with a size for layout and taps.
    GameObject& node(const std::string& name, GameObject* parent, Vec3 position, Vec2 size = {});
    // An object showing a picture over its rectangle.
    Image& picture(const std::string& name, GameObject* parent, Vec3 position, Vec2 size,
                   PictureRef art, Color tint = Color::white());
    Label& label(const std::string& name, GameObject* parent, Vec3 position, Vec2 size,
                 const std::string& text, float fontSize, Color colour,
                 TextAlignment alignment = TextAlignment::Center);
    // A picture that can be pressed, with an optional caption on it named after the button.
    Button& button(const std::string& name, GameObject* parent, Vec3 position, Vec2 size,
                   PictureRef art, const std::string& caption = {}, float fontSize = 32.0F);

    // Measures the object's place from a point of its parent's rectangle ((0, 0) bottom-left,
    // (1, 1) top-right) instead of its middle, keeping it where it is on the 16:9 canvas. Under
    // a parent that fills the view it keeps to the window's edge there.
    static void pinToEdge(GameObject& object, Vec2 anchor);
    // The object covers the window whatever its shape: its size follows the view.
    static void fillView(GameObject& object);

    // Colours from 0-255 channels.
    [[nodiscard]] static constexpr Color rgb(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255.0F, static_cast<float>(g) / 255.0F,
                static_cast<float>(b) / 255.0F, static_cast<float>(a) / 255.0F};
    }

  private:
    Engine& engine_;
};

}  // namespace th

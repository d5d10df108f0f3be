// The builders the screens' layouts share.
#include "screens/ScreenKit.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/LayoutCanvas.h"

namespace th {

// The builders create objects through the engine and stack on one another: node places and sizes
// an object, picture and label add their component to a node, and button starts from a picture and
// may put a label on it as a child. They hand back references, so a layout can go on adjusting
// what it has just built.
void ScreenKit::pinToEdge(GameObject& object, Vec2 anchor) {
    const Vec3 at = object.localPosition();
    object.setAnchor(anchor);
    // The position counts from the parent's middle on the way in, so pinning one object twice
    // shifts it twice. An anchor of 0.5 changes nothing; with x = 1 half the canvas width comes
    // off, so an object 60 short of the right edge ends at -60.
    object.setLocalPosition({at.x - (anchor.x - 0.5F) * LayoutCanvas::kWidth,
                             at.y - (anchor.y - 0.5F) * LayoutCanvas::kHeight, at.z});
}

void ScreenKit::fillView(GameObject& object) {
    object.setFillsView(true);
}

GameObject& ScreenKit::node(const std::string& name, GameObject* parent, Vec3 position, Vec2 size) {
    GameObject& object = engine_.createObject(name, parent);
    object.setLocalPosition(position);
    object.setSize(size);
    return object;
}

Image& ScreenKit::picture(const std::string& name, GameObject* parent, Vec3 position, Vec2 size,
                          PictureRef art, Color tint) {
    GameObject& object = node(name, parent, position, size);
    Image& image = object.addComponent<Image>();
    image.setPicture(std::move(art));
    image.setColor(tint);
    // Pictures let presses through by default, so decoration cannot cover a button. The button
    // builder turns this back on for its own picture.
    image.setRaycastTarget(false);
    return image;
}

Label& ScreenKit::label(const std::string& name, GameObject* parent, Vec3 position, Vec2 size,
                        const std::string& text, float fontSize, Color colour,
                        TextAlignment alignment) {
    GameObject& object = node(name, parent, position, size);
    Label& label = object.addComponent<Label>();
    label.setText(text);
    label.setFontSize(fontSize);
    label.setColor(colour);
    label.setAlignment(alignment);
    return label;
}

Button& ScreenKit::button(const std::string& name, GameObject* parent, Vec3 position, Vec2 size,
                          PictureRef art, const std::string& caption, float fontSize) {
    Image& image = picture(name, parent, position, size, std::move(art));
    image.setRaycastTarget(true);
    GameObject& object = image.gameObject();
    if (!caption.empty()) {
        // Parented to the button and of its size, the caption moves with it and stays centred.
        label(name + " Caption", &object, {}, size, caption, fontSize, Color::white());
    }
    return object.addComponent<Button>();
}

}  // namespace th

// The menu's own builders: faces, icons, toggles, overlays and dialogs.
#include "screens/menu/MenuKit.h"

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Toggle.h"

namespace th {

// Builds the menu's controls as a node plus components and hands back the part its caller goes on
// to wire or fill. Faces and panels of a caller's size get a picture source that runs later, while
// icons, toggles and the dimmer get their picture at once. No handler is attached and nothing is
// hidden here, so both are left to the layouts that call these builders.
Button& MenuKit::button(const std::string& name, GameObject* parent, Vec3 position, Vec2 size,
                        MenuArt::Face face, const std::string& caption, float fontSize) {
    GameObject& object = node(name, parent, position, size);
    // Most buttons wait on panels that open later: each face is painted when first shown.
    object.addComponent<Image>().setPictureSource([face, size] {
        // Runs after button() has returned, so face and size are captured by value; references
        // would dangle.
        return MenuArt::button(face, static_cast<int>(size.x), static_cast<int>(size.y));
    });
    // An empty caption makes no "Caption" child, so code that looks the child up by that name
    // needs a caption here.
    if (!caption.empty()) {
        label("Caption", &object, {0.0F, 4.0F, 0.0F}, {size.x - 24.0F, size.y - 16.0F}, caption,
              fontSize, Color::white());
    }
    return object.addComponent<Button>();
}

Button& MenuKit::iconButton(const std::string& name, GameObject* parent, Vec3 position, float size,
                            PictureRef icon) {
    GameObject& object = node(name, parent, position, {size, size});
    object.addComponent<Image>().setPicture(std::move(icon));
    return object.addComponent<Button>();
}

Toggle& MenuKit::toggle(const std::string& name, GameObject* parent, Vec3 position) {
    GameObject& object = node(name, parent, position, {96.0F, 96.0F});
    object.addComponent<Image>().setPicture(MenuArt::toggleBox());
    Image& tick = picture("Tick", &object, {}, {96.0F, 96.0F}, MenuArt::toggleTick());
    auto& toggle = object.addComponent<Toggle>();
    toggle.setGraphic(&tick.gameObject());
    return toggle;
}

GameObject& MenuKit::overlay(const std::string& name, int sortingOrder) {
    // The null parent makes this a root of its own, ordered against other roots by sortingOrder.
    GameObject& root = node(name, nullptr, {}, {Canvas::kWidth, Canvas::kHeight});
    root.setSortingOrder(sortingOrder);
    fillView(root);
    root.addComponent<Image>().setPicture(MenuArt::dimmer(170));
    return root;
}

GameObject& MenuKit::dialog(const std::string& name, GameObject* parent, Vec2 size,
                            const std::string& title) {
    GameObject& panel = node(name, parent, {}, size);
    // Dialogs open hidden: their plates are drawn when first shown.
    panel.addComponent<Image>().setPictureSource(
        [size] { return MenuArt::panel(static_cast<int>(size.x), static_cast<int>(size.y)); });
    label("Title", &panel, {0.0F, size.y / 2.0F - 70.0F, 0.0F}, {size.x - 80.0F, 90.0F}, title,
          60.0F, kGold);
    return panel;
}

Animator& MenuKit::slidingPanel(const std::string& name, GameObject* parent, float width, Side side,
                                std::string_view flag, const std::string& title) {
    // Left and LeftToMiddle share the minus sign, so both start off the left side and differ just
    // in where they stop.
    const float sign = side == Side::Right ? 1.0F : -1.0F;
    // Half the canvas plus half the panel puts the inner edge on the screen's border, and the last
    // 20 units push it clear.
    const Vec3 off{sign * (Canvas::kWidth / 2.0F + width / 2.0F + 20.0F), 0.0F, 0.0F};
    // A side panel rests flush with its border: its centre stands half its own width inside.
    // LeftToMiddle rests at zero, the centre.
    const Vec3 on = side == Side::LeftToMiddle
                        ? Vec3{}
                        : Vec3{sign * (Canvas::kWidth / 2.0F - width / 2.0F), 0.0F, 0.0F};
    GameObject& panel = node(name, parent, off, {width, Canvas::kHeight});
    panel.addComponent<Image>().setPictureSource([width] {
        return MenuArt::panel(static_cast<int>(width), static_cast<int>(Canvas::kHeight));
    });
    auto& animator = panel.addComponent<Animator>();
    Tween slide;
    slide.kind = Tween::Kind::Slide;
    // Copies the view's characters, so the tween does not depend on the caller's string.
    slide.parameter = std::string(flag);
    slide.seconds = 0.3F;
    slide.positionOff = off;
    slide.positionOn = on;
    animator.addTween(slide);
    label("Title", &panel, {0.0F, 420.0F, 0.0F}, {width - 80.0F, 90.0F}, title, 64.0F, kGold);
    return animator;
}

}  // namespace th

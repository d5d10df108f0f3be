// A picture drawn over the object's rectangle, tinted; it also catches the pointer by default.
#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Picture.h"

namespace th {

class Image final : public Cloneable<Image> {
  public:
    [[nodiscard]] const PictureRef& picture() const { return picture_; }
    void setPicture(PictureRef picture);
    [[nodiscard]] Color color() const { return color_; }
    void setColor(Color c);
    // Draw the picture at its own aspect ratio, fitted inside the rectangle.
    [[nodiscard]] bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on);
    // Whether the pointer stops here (and goes to the nearest control above it in the tree).
    [[nodiscard]] bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

  protected:
    void onEnable() override { markVisualChange(); }
    void onDisable() override { markVisualChange(); }

  private:
    PictureRef picture_;
    Color color_ = Color::white();
    bool preserveAspect_ = false;
    bool raycastTarget_ = true;
};

}  // namespace th

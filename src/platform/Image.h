// A picture drawn over the object's rectangle, tinted; it also catches the pointer by default.
#pragma once

#include <functional>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Picture.h"

namespace th {

class Image final : public Cloneable<Image> {
  public:
    // The picture; a source set with setPictureSource is asked for it now if not yet.
    [[nodiscard]] const PictureRef& picture() const;
    void setPicture(PictureRef picture);
    // The picture is fetched the first time it is asked for (when the image is first drawn),
    // so art on a panel that stays hidden is never painted or held.
    void setPictureSource(std::function<PictureRef()> source);
    [[nodiscard]] Color color() const { return color_; }
    void setColor(Color c);
    // Draw the picture at its own aspect ratio, fitted inside the rectangle.
    [[nodiscard]] bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on);
    // Draw the picture at its own aspect ratio, covering the rectangle; what spills is cut off.
    [[nodiscard]] bool covers() const { return covers_; }
    void setCovers(bool on);
    // Whether the pointer stops here (and goes to the nearest control above it in the tree).
    [[nodiscard]] bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

  protected:
    void onEnable() override { markVisualChange(); }
    void onDisable() override { markVisualChange(); }

  private:
    mutable PictureRef picture_;
    mutable std::function<PictureRef()> source_;
    Color color_ = Color::white();
    bool preserveAspect_ = false;
    bool covers_ = false;
    bool raycastTarget_ = true;
};

}  // namespace th

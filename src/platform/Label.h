// A text label. The text may carry colour markup "<#rrggbb>...</color>" and '\t' tab stops
// (see LabelMarkup); back ends re-render it only when revision() changes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/TextAlignment.h"

namespace th {

class Label final : public Cloneable<Label> {
  public:
    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text);
    [[nodiscard]] float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    [[nodiscard]] Color color() const { return color_; }
    void setColor(Color c);
    [[nodiscard]] TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment a);
    // Distance between tab stops in canvas units; 0 means four times the font size.
    [[nodiscard]] float tabWidth() const { return tabWidth_ > 0.0F ? tabWidth_ : 4.0F * fontSize_; }
    void setTabWidth(float width);
    [[nodiscard]] bool wrap() const { return wrap_; }
    void setWrap(bool on);
    [[nodiscard]] bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    // Changes only when the text or its style changes.
    [[nodiscard]] std::uint64_t revision() const { return revision_; }

  protected:
    void onEnable() override { markVisualChange(); }
    void onDisable() override { markVisualChange(); }

  private:
    void changed();

    std::string text_;
    float fontSize_ = 36.0F;
    float tabWidth_ = 0.0F;
    Color color_ = Color::black();
    TextAlignment alignment_ = TextAlignment::Center;
    bool wrap_ = true;
    bool raycastTarget_ = false;
    std::uint64_t revision_ = 1;
};

}  // namespace th

// Keeps a name on one line inside its label's box: a smaller size for a long name, then an
// ellipsis for one that is longer still.
#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"

namespace th {

class Label;

class FittedName final : public Cloneable<FittedName> {
  public:
    // An average letter's advance as a share of the size, on the generous side so that a
    // name of wide letters still fits.
    static constexpr float kAdvance = 0.56F;
    // A long name shrinks to this share of the designed size before it is cut.
    static constexpr float kSmallest = 0.7F;
    // Nor below this: 11 pixels on an 844x390 phone, whose height fits the canvas.
    static constexpr float kReadable = 30.5F;

    struct Fit {
        std::string text;
        float size = 0.0F;
    };
    // How `name` is shown in a box `width` wide whose text is designed at `size`.
    [[nodiscard]] static Fit fit(std::string_view name, float width, float size);

    // Fits the label on the same object from now on, whoever sets its text.
    static FittedName& attach(Label& label);

  protected:
    void update() override;

  private:
    Label* label_ = nullptr;
    float designedSize_ = 0.0F;
    std::string shown_;
    bool fitted_ = false;
};

}  // namespace th

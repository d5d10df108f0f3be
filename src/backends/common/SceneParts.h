// What one object of the scene asks a window back end to draw, read the same way by each.
#pragma once

#include <optional>

#include "platform/Color.h"
#include "platform/Picture.h"
#include "platform/Rect.h"

namespace th {

class GameObject;
class Label;

struct ImagePart {
    // Null for a plain rectangle in the tint (an image without a picture).
    PictureRef picture;
    Rect rect{};  // in the object's own space; fitted to the picture when it keeps its aspect
    Color tint{};
};

// The object's enabled image, if it has one.
[[nodiscard]] std::optional<ImagePart> imagePart(const GameObject& object);
// The object's enabled label with text to show, or null.
[[nodiscard]] const Label* labelPart(const GameObject& object);

}  // namespace th

/*
 * Reads an object's image and label components into what is to be drawn, answering with nothing
 * when the component is absent or disabled, or the label's text is empty.
 */
#include "backends/common/SceneParts.h"

#include "backends/common/DrawGeometry.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"

namespace th {

std::optional<ImagePart> imagePart(const GameObject& object) {
    const Image* image = object.getComponent<Image>();
    if (image == nullptr || !image->enabled()) {
        return std::nullopt;
    }
    ImagePart part{image->picture(), object.localRect(), image->color()};
    // Covering wins when both flags are set. A 200 × 100 picture in a 100 × 100 box becomes 100 ×
    // 50 when fitted, 200 × 100 when covering.
    if (part.picture && (image->preserveAspect() || image->covers())) {
        part.rect = fitted(part.rect, part.picture->width, part.picture->height, image->covers());
    }
    return part;
}

const Label* labelPart(const GameObject& object) {
    const Label* label = object.getComponent<Label>();
    if (label == nullptr || !label->enabled() || label->text().empty()) {
        return nullptr;
    }
    return label;
}

}  // namespace th

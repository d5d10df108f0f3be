// Scroll views place their content from the vertical position.
#include "platform/ScrollView.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace th {

void ScrollView::setContent(GameObject* content) {
    content_ = content;
    place();
}

void ScrollView::setVerticalNormalizedPosition(float position) {
    vertical_ = std::clamp(position, 0.0F, 1.0F);
    place();
}

void ScrollView::place() {
    if (content_ == nullptr || !hasOwner()) {
        return;
    }
    const GameObject& view = gameObject();
    const float viewTop = (1.0F - view.pivot().y) * view.size().y;
    const float contentHeight = content_->size().y;
    const float overflow = std::max(0.0F, contentHeight - view.size().y);
    // At 1 the content's top edge sits on the view's top edge; at 0 its bottom edge on the
    // view's bottom edge.
    const float top = viewTop + (1.0F - vertical_) * overflow;
    Vec3 p = content_->localPosition();
    p.y = top - (1.0F - content_->pivot().y) * contentHeight;
    content_->setLocalPosition(p);
}

}  // namespace th

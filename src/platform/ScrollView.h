// A scroll view: clips a content object to this object's rectangle and scrolls it vertically.
#pragma once

#include "platform/Component.h"

namespace th {

class GameObject;

class ScrollView final : public Cloneable<ScrollView> {
  public:
    [[nodiscard]] GameObject* content() const { return content_; }
    void setContent(GameObject* content);
    // 1 shows the top of the content, 0 its bottom (as far as the content is taller than the
    // view); clamped to [0, 1].
    [[nodiscard]] float verticalNormalizedPosition() const { return vertical_; }
    void setVerticalNormalizedPosition(float position);

    void remapReferences(const ObjectMap& map) override { content_ = map.remap(content_); }

  protected:
    void start() override { place(); }

  private:
    void place();

    GameObject* content_ = nullptr;
    float vertical_ = 1.0F;
};

}  // namespace th

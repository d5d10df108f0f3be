// The demo screen's behaviour: a deal counter, a sound switch and the back key, shown on a label.
#pragma once

#include "platform/Component.h"

namespace th {

class Label;

class DemoController final : public Cloneable<DemoController> {
  public:
    Label* status = nullptr;

    void deal();
    void soundChanged(bool on);
    [[nodiscard]] int dealt() const { return dealt_; }

    void remapReferences(const ObjectMap& map) override { map.remapInPlace(status); }

  protected:
    void update() override;

  private:
    void show(const std::string& text);

    int dealt_ = 0;
};

}  // namespace th

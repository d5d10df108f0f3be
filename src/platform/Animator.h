// An animation controller: boolean parameters that drive fades and slides in game time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Tween.h"

namespace th {

class Animator final : public Cloneable<Animator> {
  public:
    Animator() = default;
    // A copy starts at rest; it is not moving until its own update says so.
    Animator(const Animator& other);
    ~Animator() override;
    void addTween(Tween tween);
    [[nodiscard]] const std::vector<Tween>& tweens() const { return tweens_; }

    // Unknown names read false; setting one that no tween uses is kept and does nothing.
    void setBool(std::string_view name, bool value);
    [[nodiscard]] bool getBool(std::string_view name) const;
    // Some tween is on its way to the end its parameter asks for.
    [[nodiscard]] bool isMoving() const { return moving_; }

  protected:
    void start() override;
    void update() override;
    void onDisable() override;

  private:
    struct Parameter {
        std::string name;
        bool value = false;
    };
    void apply(const Tween& t) const;
    void refreshMoving();

    std::vector<Parameter> parameters_;
    std::vector<Tween> tweens_;
    bool moving_ = false;
};

}  // namespace th

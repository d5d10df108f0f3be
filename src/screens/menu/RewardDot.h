// The small dot on a menu icon while something behind it can be claimed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace th {

class GameObject;
class MenuKit;

class RewardDot final : public Cloneable<RewardDot> {
  public:
    // Whether a reward waits behind the icon; read from the store, so cheap enough to ask
    // whenever something may have changed, but never every frame.
    std::function<bool()> claimable;
    GameObject* dot = nullptr;

    // A dot in the icon's top-right corner, shown while `claimable` holds.
    static RewardDot& attach(MenuKit& kit, GameObject& icon, std::function<bool()> claimable);

    // Asks again; a claim, a spin, the clock moving or the app coming back calls it.
    void refresh();
    // Every dot of the open screen.
    static void refreshAll();

    void remapReferences(const ObjectMap& map) override;

  protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

  private:
    void paused(bool background);

    inline static std::vector<RewardDot*> live_;
};

}  // namespace th

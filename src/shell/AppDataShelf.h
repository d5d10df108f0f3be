// The row of promoted-app tiles on the leave question, made from the stored "App_Data" list.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace th {

class GameObject;
struct PromotedApp;

// Each time the question opens, the tiles are made afresh from the stored list; with no list
// (or no app in it) the row stays hidden.
class AppDataShelf final : public Cloneable<AppDataShelf> {
  public:
    static constexpr int kTilesShown = 4;

    GameObject* tileTemplate = nullptr;  // inactive; carries an AppData
    GameObject* row = nullptr;           // the tiles' parent, shown only with tiles in it
    float tileSpacing = 230.0F;
    // The question's panel, raised this far while tiles are shown so both fit above the toasts.
    GameObject* raised = nullptr;
    float raiseBy = 0.0F;

    void refresh();
    [[nodiscard]] const std::vector<GameObject*>& tiles() const { return tiles_; }

    void remapReferences(const ObjectMap& map) override;

  protected:
    void onEnable() override { refresh(); }

  private:
    [[nodiscard]] std::vector<PromotedApp> storedApps() const;

    std::vector<GameObject*> tiles_;
};

}  // namespace th

// Loads screens behind a loading panel and dresses every new screen in the chosen background.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Picture.h"
#include "platform/PictureList.h"
#include "platform/Sequence.h"

namespace th {

class Engine;
class GameObject;
struct ShellContext;

// One controller lives for the whole run, in the shell's scene loader place; copies carried by
// later screens remove themselves. While it lives, it answers every screen change asked for.
class SceneController final : public Cloneable<SceneController> {
  public:
    explicit SceneController(ShellContext& shell) : shell_(&shell) {}

    static constexpr const char* BackTag = "Background";
    static constexpr const char* TableTag = "Table";
    static constexpr const char* GAME = "Game";
    static constexpr const char* MAINMENU = "Menu";
    static constexpr const char* CREATETABLE = "PrivateTable";  // defined, never loaded
    static constexpr const char* SCOREBOARD = "Scorecard";

    GameObject* loadingScreen = nullptr;  // a child of the controller, so it survives loads
    PictureList BackgroundSprite;         // by background id, fetched when shown
    bool loading = false;

    void LoadLevel(const std::string& name);
    Sequence LoadLevelWithName(std::string levelName);
    void OnSceneLoded(const std::string& scene);
    void ChangeBackground();
    void ChangeTable();

    // Through the live controller, or straight through the engine when a screen has none.
    static void Navigate(Engine& engine, const std::string& name);

    void remapReferences(const ObjectMap& map) override { map.remapInPlace(loadingScreen); }

  protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

  private:
    [[nodiscard]] bool live() const;

    ShellContext* shell_;
    bool subscribed_ = false;
};

}  // namespace th

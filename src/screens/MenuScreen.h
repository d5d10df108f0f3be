// The "Menu" screen: the player's badge, Play, the private table, settings and exit, and the
// keyboard's way through them.
#pragma once

namespace th {

class Engine;
class MenuKit;
struct MenuRefs;
struct ShellContext;

class MenuScreen {
  public:
    static constexpr const char* kName = "Menu";

    static void registerWith(Engine& engine, ShellContext& shell);
    static void build(Engine& engine, ShellContext& shell);

  private:
    static void buildManager(MenuKit& kit, MenuRefs& refs);
    static void buildTitle(MenuKit& kit, MenuRefs& refs);
    static void buildPlayButtons(MenuKit& kit, MenuRefs& refs);
    static void buildTopBar(MenuKit& kit, MenuRefs& refs);
    static void buildQuestions(MenuKit& kit, MenuRefs& refs);
    // The panels the back key closes, topmost first.
    static void buildPanels(Engine& engine, MenuRefs& refs);
};

}  // namespace th

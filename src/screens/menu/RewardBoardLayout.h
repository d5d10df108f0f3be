// The achievements and daily quest boards: their icons on the menu's left, the boards with their
// rows, and the reward notice a claim brings up.
#pragma once

namespace th {

class AchievementInterface;
class GameObject;
class MenuKit;
struct MenuRefs;

class RewardBoardLayout {
  public:
    // Both boards start hidden; their icons open them and carry a dot while a row can be claimed.
    static void build(MenuKit& kit, MenuRefs& refs);

    // What tells one board from the other.
    struct Board {
        const char* name;        // the board's root, e.g. "AchievementBoard"
        const char* title;       // shown along the dialog's top
        const char* subtitle;    // a line under the title; empty for none
        const char* contentTag;  // "Achievement" or "DailyQuest"
        const char* close;       // the close button
        const char* reward;      // the reward notice's root
        float height;            // of the dialog
    };

  private:
    static void buildBoard(MenuKit& kit, AchievementInterface& board, const Board& look);
    static GameObject& buildRowTemplate(MenuKit& kit, GameObject& dialog, float firstRowY);
    static void buildRewardNotice(MenuKit& kit, AchievementInterface& board, const Board& look);
    static void buildIcons(MenuKit& kit, MenuRefs& refs, AchievementInterface& achievements,
                           AchievementInterface& quests);
};

}  // namespace th

// Laying out the quit question and wiring its answers.
#include "screens/table_panels/QuitQuestionPanel.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/OpacityGroup.h"
#include "platform/Services.h"
#include "screens/menu/MenuKit.h"
#include "shell/WindowManager.h"
#include "table/DealReplay.h"
#include "table/RoundSave.h"

namespace th {

// Builds the question about leaving the table and hands its parts to a WindowManager on the same
// root. The root stays active and is hidden through its opacity group, which the window receives
// together with the stake text. Yes and No call the window's two confirm methods, and two
// callbacks let it ask about a replay and leave the round.
WindowManager& QuitQuestionPanel::build(Engine& engine) {
    MenuKit kit(engine);
    GameObject& root = kit.node("QuitCanvas", nullptr, {}, {Canvas::kWidth, Canvas::kHeight});
    root.setSortingOrder(kSortingOrder);
    auto& group = root.addComponent<OpacityGroup>();
    // Hidden from the start, also when built on a table that is already running.
    group.setAlpha(0.0F);
    // Zero opacity alone would leave an invisible screen in front of the table, so presses and
    // raycasts are switched off as well.
    group.setInteractable(false);
    group.setBlocksRaycasts(false);
    ScreenKit::fillView(
        kit.picture("Dim", &root, {}, {Canvas::kWidth, Canvas::kHeight}, MenuArt::dimmer(170))
            .gameObject());
    GameObject& dialog = kit.dialog("Dialog", &root, {900.0F, 460.0F}, "Leave the table?");
    Label& text = kit.label("Text", &dialog, {0.0F, 30.0F, 0.0F}, {780.0F, 120.0F},
                            WindowManager::kStakeLost, 40.0F, MenuKit::kCream);
    auto& window = root.addComponent<WindowManager>();
    window.QuitCanvas = &group;
    window.stakeText = &text;
    // A callback, so the answer is the state at the time of asking and not at the time of
    // building.
    window.replaying = [] { return DealReplay::playing(); };
    // Holds the engine by reference, so the engine must outlive this window.
    window.leaveRound = [&engine] { RoundSave::leave(engine.services().settings()); };
    Button& yes = kit.button("QuitYes", &dialog, {-180.0F, -130.0F, 0.0F}, {290.0F, 104.0F},
                             MenuArt::Face::Red, "Yes");
    yes.onPress.addFor(&window, [](WindowManager& w) { w.DoConfirmQuitYes(); });
    Button& no = kit.button("QuitNo", &dialog, {180.0F, -130.0F, 0.0F}, {290.0F, 104.0F},
                            MenuArt::Face::Green, "No");
    no.onPress.addFor(&window, [](WindowManager& w) { w.DoConfirmQuitNo(); });
    return window;
}

}  // namespace th

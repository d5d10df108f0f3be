// Laying out the table's rules and the button that opens them.
#include "screens/table_panels/RulesPanel.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/LayoutCanvas.h"
#include "screens/menu/HowToPlayPanelLayout.h"
#include "screens/menu/MenuKit.h"
#include "shell/TableRules.h"

namespace th {

// Builds the rules window and the button that opens it, both driven by one TableRules component on
// the window's root. The dialog hangs under a full-view dim, which is the object stored as the
// panel. It starts inactive, while the root and its component stay active.
TableRules& RulesPanel::build(Engine& engine, GameObject* parent) {
    MenuKit kit(engine);
    GameObject& root =
        kit.node("RulesCanvas", nullptr, {}, {LayoutCanvas::kWidth, LayoutCanvas::kHeight});
    root.setSortingOrder(kSortingOrder);
    auto& rules = root.addComponent<TableRules>();
    // The whole screen takes the tap that closes the rules, so nothing beneath is pressed.
    Image& dim = kit.picture("RulesDim", &root, {}, {LayoutCanvas::kWidth, LayoutCanvas::kHeight},
                             MenuArt::dimmer(170));
    ScreenKit::fillView(dim.gameObject());
    // Makes the dim itself a button with the same action as Close, so either one shuts the rules.
    dim.gameObject().addComponent<Button>().onPress.addFor(&rules,
                                                           [](TableRules& r) { r.close(); });
    GameObject& dialog = kit.dialog("RulesDialog", &dim.gameObject(),
                                    {HowToPlayPanelLayout::kWidth, 1000.0F}, "How to play");
    // The rows come from the shared how-to-play layout, and the dialog takes that layout's width
    // to match them.
    HowToPlayPanelLayout::buildRows(kit, dialog);
    Button& close = kit.button(kCloseName, &dialog, {0.0F, -420.0F, 0.0F}, {320.0F, 104.0F},
                               MenuArt::Face::Blue, "Close");
    close.onPress.addFor(&rules, [](TableRules& r) { r.close(); });
    rules.panel = &dim.gameObject();
    dim.gameObject().setActive(false);

    // Lives under the caller's parent, outside the panel, so it is there while the rules are
    // closed.
    Button& open = kit.button(kButtonName, parent, {-560.0F, 480.0F, 0.0F}, {230.0F, 76.0F},
                              MenuArt::Face::Blue, "How to play", 32.0F);
    open.onPress.addFor(&rules, [](TableRules& r) { r.open(); });
    return rules;
}

}  // namespace th

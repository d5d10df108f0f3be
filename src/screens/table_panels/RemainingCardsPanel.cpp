// Laying out the remaining-cards button and panel and wiring them to the table state.
#include "screens/table_panels/RemainingCardsPanel.h"

#include <array>

#include "assets/ArtCatalog.h"
#include "displays/RemainingCards.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/LayoutCanvas.h"
#include "screens/menu/MenuKit.h"

namespace th {

// Builds the "Cards left" button and its panel, and connects both to a RemainingCards component
// that reads the given table. The component sits on the button, so it stays active while the panel
// is switched off. A press toggles the panel, which starts inactive just beyond the right edge.
RemainingCards& RemainingCardsPanel::build(Engine& engine, GameObject* parent, TableState& table) {
    MenuKit kit(engine);
    Button& button = kit.button("RemainingButton", parent, {690.0F, 480.0F, 0.0F}, {230.0F, 76.0F},
                                MenuArt::Face::Blue, "Cards left", 34.0F);
    ScreenKit::pinToEdge(button.gameObject(), {1.0F, 1.0F});
    auto& cards = button.gameObject().addComponent<RemainingCards>();
    button.onPress.addFor(&cards, [](RemainingCards& r) { r.togglePanel(); });
    cards.gameManager = &table;

    // Half the canvas plus half the panel puts the panel's left edge exactly on the canvas's right
    // edge.
    const float closedX = LayoutCanvas::kWidth / 2.0F + kWidth / 2.0F;
    GameObject& panel =
        kit.node("RemainingPanel", nullptr, {closedX, 20.0F, 0.0F}, {kWidth, kHeight});
    panel.setSortingOrder(kSortingOrder);
    // Off screen until asked for: its plate is drawn when it first slides in.
    kit.picture("Plate", &panel, {}, {kWidth, kHeight}, nullptr).setPictureSource([] {
        return MenuArt::panel(static_cast<int>(kWidth), static_cast<int>(kHeight));
    });
    kit.label("Title", &panel, {0.0F, kHeight / 2.0F - 70.0F, 0.0F}, {kWidth - 60.0F, 80.0F},
              "Cards left", 52.0F, MenuKit::kGold);
    // Line i belongs to trump symbol i, so the component must fill the texts in that same order.
    // The lines go down in steps of 110: 120, 10, -100 and so on.
    for (std::size_t i = 0; i < cards.textObjects.size(); ++i) {
        const float y = 120.0F - 110.0F * static_cast<float>(i);
        kit.picture("RemainingSuit" + std::to_string(i + 1), &panel,
                    {-kWidth / 2.0F + 62.0F, y, 0.0F}, {60.0F, 60.0F},
                    ArtCatalog::get(ArtCategory::TrumpSymbol, static_cast<int>(i)));
        // The text is 426 wide around 45 and so starts at -168, clear of the symbol, which ends at
        // -196.
        cards.textObjects[i] =
            &kit.label("RemainingLine" + std::to_string(i + 1), &panel, {45.0F, y, 0.0F},
                       {kWidth - 150.0F, 90.0F}, "", 36.0F, MenuKit::kCream, TextAlignment::Left);
    }
    panel.setActive(false);
    cards.panel = &panel;
    return cards;
}

}  // namespace th

// Builds the exchange panel: the instruction line over the opponent's ten face-down cards.
#include "screens/game/SwapPanelLayout.h"

#include <utility>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "players/CardSwap.h"
#include "shell/Card.h"

namespace th {
namespace {

// The hand's card size, so a face's corner reads as well; they overlap a little as in the hand.
constexpr float kSlotSpacing = 118.0F;
// Wider than kSlotSpacing by 14, so each card covers a strip of its neighbour; a spacing above
// this width would open gaps.
constexpr float kSlotWidth = 132.0F;
constexpr float kSlotHeight = 185.0F;
constexpr Color kPanelColour{0.05F, 0.12F, 0.08F, 0.88F};
constexpr Color kInfoColour{1.0F, 0.92F, 0.6F, 1.0F};

}  // namespace

std::string SwapPanelLayout::slotName(int index) {
    return "SwapSlot" + std::to_string(index);
}

// CardSwap sits on `holder` and not on the panel, so hiding the panel leaves the component itself
// untouched. The panel, labels and slots are handed to it as plain pointers.
CardSwap& SwapPanelLayout::build(GameObject& holder, GameObject& parent,
                                 std::shared_ptr<PlayersContext> table) {
    Engine& engine = holder.engine();
    // `table` is moved from here and must not be used further down.
    CardSwap& swap = holder.addComponent<CardSwap>(std::move(table));

    GameObject& panel = engine.createObject("SwapPanel", &parent);
    panel.setLocalPosition({0.0F, 70.0F, 0.0F});
    panel.setSize({1260.0F, 370.0F});
    panel.addComponent<Image>().setColor(kPanelColour);
    swap.cardListPanel = &panel;

    GameObject& line = engine.createObject("SwapInfo", &panel);
    line.setLocalPosition({0.0F, 140.0F, 0.0F});
    line.setSize({1180.0F, 56.0F});
    swap.info = &line.addComponent<Label>();
    swap.info->setFontSize(38.0F);
    swap.info->setColor(kInfoColour);

    GameObject& count = engine.createObject("SwapProgress", &panel);
    count.setLocalPosition({0.0F, -150.0F, 0.0F});
    count.setSize({400.0F, 44.0F});
    swap.progress = &count.addComponent<Label>();
    swap.progress->setFontSize(31.0F);
    swap.progress->setColor(kInfoColour);

    for (int k = 0; k < kSlots; ++k) {
        GameObject& slot = engine.createObject(slotName(k), &panel);
        // Centres the row: 4.5 is half of kSlots - 1, so slot 0 lies at -531 and slot 9 at +531.
        // With half a card added the row ends at 597, inside the panel's half width of 630. A
        // change of kSlots needs a new offset here.
        slot.setLocalPosition({(static_cast<float>(k) - 4.5F) * kSlotSpacing, -20.0F, 0.0F});
        slot.setSize({kSlotWidth, kSlotHeight});
        slot.addComponent<Image>().setPreserveAspect(true);
        slot.addComponent<Card>();
        // `k` is captured by value because the handler runs long after the loop has ended; the
        // exchange arrives as an argument instead of being captured.
        slot.addComponent<Button>().onPress.addFor(
            &swap, [k](CardSwap& exchange) { exchange.OnSelectCard(k); });
        swap.cardList[static_cast<std::size_t>(k)] = &slot;
    }
    panel.setActive(false);
    return swap;
}

}  // namespace th

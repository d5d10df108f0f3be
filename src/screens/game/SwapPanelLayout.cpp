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

constexpr float kSlotSpacing = 112.0F;
constexpr float kSlotWidth = 106.0F;
constexpr float kSlotHeight = 149.0F;
constexpr Color kPanelColour{0.05F, 0.12F, 0.08F, 0.88F};
constexpr Color kInfoColour{1.0F, 0.92F, 0.6F, 1.0F};

}  // namespace

std::string SwapPanelLayout::slotName(int index) {
    return "SwapSlot" + std::to_string(index);
}

CardSwap& SwapPanelLayout::build(GameObject& holder, GameObject& parent,
                                 std::shared_ptr<PlayersContext> table) {
    Engine& engine = holder.engine();
    CardSwap& swap = holder.addComponent<CardSwap>(std::move(table));

    GameObject& panel = engine.createObject("SwapPanel", &parent);
    panel.setLocalPosition({0.0F, 70.0F, 0.0F});
    panel.setSize({1220.0F, 330.0F});
    panel.addComponent<Image>().setColor(kPanelColour);
    swap.cardListPanel = &panel;

    GameObject& line = engine.createObject("SwapInfo", &panel);
    line.setLocalPosition({0.0F, 125.0F, 0.0F});
    line.setSize({1180.0F, 56.0F});
    swap.info = &line.addComponent<Label>();
    swap.info->setFontSize(38.0F);
    swap.info->setColor(kInfoColour);

    GameObject& count = engine.createObject("SwapProgress", &panel);
    count.setLocalPosition({0.0F, -135.0F, 0.0F});
    count.setSize({400.0F, 44.0F});
    swap.progress = &count.addComponent<Label>();
    swap.progress->setFontSize(30.0F);
    swap.progress->setColor(kInfoColour);

    for (int k = 0; k < kSlots; ++k) {
        GameObject& slot = engine.createObject(slotName(k), &panel);
        slot.setLocalPosition({(static_cast<float>(k) - 4.5F) * kSlotSpacing, -30.0F, 0.0F});
        slot.setSize({kSlotWidth, kSlotHeight});
        slot.addComponent<Image>().setPreserveAspect(true);
        slot.addComponent<Card>();
        slot.addComponent<Button>().onPress.addFor(
            &swap, [k](CardSwap& exchange) { exchange.OnSelectCard(k); });
        swap.cardList[static_cast<std::size_t>(k)] = &slot;
    }
    panel.setActive(false);
    return swap;
}

}  // namespace th

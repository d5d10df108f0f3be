// Laying out the tip bubble and choosing, for each tip, a place beside what it is about that
// covers nothing the player may press at that step.
#include "screens/game/TipBubbleLayout.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "players/CardSwap.h"
#include "players/TableHint.h"
#include "players/TrumpSelection.h"
#include "players/User.h"
#include "screens/game/TableRefs.h"
#include "screens/game/TableTips.h"
#include "screens/menu/MenuKit.h"

namespace th {
namespace {

using Tip = TableTips::Tip;

constexpr std::array<Vec3, TableTips::kTips> kPlaces = [] {
    std::array<Vec3, TableTips::kTips> p{};
    // In the middle of the felt, before any card is dealt.
    p[static_cast<std::size_t>(Tip::Target)] = {0.0F, -120.0F, 0.0F};
    // Between the trump panel and the hand, so the panel's title and the five cards show.
    p[static_cast<std::size_t>(Tip::NameTrump)] = {0.0F, -210.0F, 0.0F};
    // Below and right of the trump symbol, clear of the trick and the right seat's count.
    p[static_cast<std::size_t>(Tip::TrumpNamed)] = {345.0F, -200.0F, 0.0F};
    // Between the exchange's panel and the hand.
    p[static_cast<std::size_t>(Tip::Exchange)] = {0.0F, -212.0F, 0.0F};
    // Beside the trick, above the hand's right end.
    p[static_cast<std::size_t>(Tip::Follow)] = {345.0F, -200.0F, 0.0F};
    return p;
}();

}  // namespace

TableTips& TipBubbleLayout::build(Engine& engine, GameObject& manager, const TableRefs& refs) {
    MenuKit kit(engine);
    auto& tips = manager.addComponent<TableTips>(refs.table);
    GameObject& root = kit.node("Tips", nullptr, {}, {Canvas::kWidth, Canvas::kHeight});
    root.setSortingOrder(kSortingOrder);
    Image& plate = kit.picture(kBubbleName, &root, kPlaces[0], {kWidth, kHeight},
                               MenuArt::panel(static_cast<int>(kWidth), static_cast<int>(kHeight)));
    GameObject& bubble = plate.gameObject();
    bubble.addComponent<Button>().onPress.addFor(&tips, [](TableTips& t) { t.dismiss(); });
    Label& text =
        kit.label(kTextName, &bubble, {0.0F, 14.0F, 0.0F}, {kWidth - 60.0F, kHeight - 56.0F}, "",
                  31.0F, MenuKit::kCream, TextAlignment::TopLeft);
    text.setWrap(true);
    text.setRaycastTarget(false);
    // Clear of the bubble's frame, in its bottom-right corner.
    Label& hint = kit.label(
        "TipHint", &bubble, {kWidth / 2.0F - 160.0F, -kHeight / 2.0F + 33.0F, 0.0F},
        {240.0F, 38.0F}, TableTips::kTapToClose, 31.0F, MenuKit::kMuted, TextAlignment::Right);
    hint.setRaycastTarget(false);
    tips.closeHint = &hint;
    bubble.setActive(false);

    tips.bubble = &bubble;
    if (const auto* asked = manager.getComponent<TableHint>()) {
        tips.hintPlate = asked->plate;
    }
    tips.text = &text;
    tips.places = kPlaces;
    tips.trump = manager.getComponent<TrumpSelection>();
    tips.swap = manager.getComponent<CardSwap>();
    tips.user = refs.seats[2] != nullptr ? refs.seats[2]->getComponent<User>() : nullptr;
    tips.pot = refs.chipsText;
    return tips;
}

}  // namespace th

// The hint's objects: a button beside the hand, the estimate above it, a gold frame to lay over
// the chosen card or suit.
#include "screens/table_panels/HintPanel.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "players/CardSwap.h"
#include "players/TableHint.h"
#include "players/TrumpSelection.h"
#include "players/User.h"
#include "screens/game/TableArt.h"
#include "screens/game/TableRefs.h"
#include "screens/menu/MenuKit.h"

namespace th {
namespace {

// Unlike the keyboard's gold frame, so the two never read as one.
constexpr Color kGlowTint{0.45F, 0.95F, 1.0F, 1.0F};

}  // namespace

TableHint& HintPanel::build(Engine& engine, const TableRefs& refs) {
    MenuKit kit(engine);
    TableHint& hint = refs.manager->addComponent<TableHint>(refs.table);
    hint.user = refs.seats[2]->getComponent<User>();
    hint.trump = refs.manager->getComponent<TrumpSelection>();
    hint.swap = refs.manager->getComponent<CardSwap>();

    Button& button = kit.button("HintButton", refs.mainCanvas, {740.0F, -330.0F, 0.0F},
                                {200.0F, 76.0F}, MenuArt::Face::Blue, "Hint", 34.0F);
    ScreenKit::pinToEdge(button.gameObject(), {1.0F, 0.5F});
    button.onPress.addFor(&hint, [](TableHint& h) { h.OnClickHint(); });
    hint.button = &button.gameObject();

    Image& plate = kit.picture("HintPlate", refs.mainCanvas, {0.0F, -232.0F, 0.0F},
                               {1080.0F, 58.0F}, TableArt::plate());
    plate.setRaycastTarget(false);
    hint.plate = &plate.gameObject();
    hint.text = &kit.label("HintText", &plate.gameObject(), {}, {1040.0F, 58.0F}, "", 32.0F,
                           MenuKit::kCream);

    Image& glow = kit.picture("HintGlow", refs.mainCanvas, {}, {150.0F, 200.0F},
                              TableArt::keyHighlight(), kGlowTint);
    glow.setRaycastTarget(false);
    hint.glow = &glow.gameObject();
    return hint;
}

}  // namespace th

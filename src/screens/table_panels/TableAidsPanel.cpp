// The claim's button above the hint's, and the two components that act for the player's seat.
#include "screens/table_panels/TableAidsPanel.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "players/ForcedCardPlay.h"
#include "players/TableClaim.h"
#include "players/User.h"
#include "screens/game/TableRefs.h"
#include "screens/menu/MenuKit.h"

namespace th {

// Adds the forced card play and the claim to the table's controller, both acting for the same User
// at seat 2. That User must be on the seat before this runs, as it is looked up once.
TableClaim& TableAidsPanel::build(Engine& engine, const TableRefs& refs) {
    MenuKit kit(engine);
    User* user = refs.seats[2]->getComponent<User>();
    refs.manager->addComponent<ForcedCardPlay>().user = user;
    TableClaim& claim = refs.manager->addComponent<TableClaim>();
    claim.user = user;
    Button& button = kit.button("ClaimButton", refs.mainCanvas, {740.0F, -240.0F, 0.0F},
                                {200.0F, 76.0F}, MenuArt::Face::Green, "Claim", 34.0F);
    // Pinned to the same edge point as the hint button, which keeps the 14 unit gap between them.
    ScreenKit::pinToEdge(button.gameObject(), {1.0F, 0.5F});
    button.onPress.addFor(&claim, [](TableClaim& c) { c.OnClickClaim(); });
    claim.button = &button.gameObject();
    // Starts hidden; the claim holds the object to show it.
    button.gameObject().setActive(false);
    return claim;
}

}  // namespace th

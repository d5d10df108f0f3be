// Laying out the shelf: a strip below the dialog, tiles of an icon over a name.
#include "screens/menu/PromoShelfLayout.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "screens/menu/MenuKit.h"
#include "shell/AppData.h"
#include "shell/AppDataShelf.h"

namespace th {
namespace {

// Builds the parts of the app shelf without filling it: a hidden tile to copy from, an empty
// hidden row, and the component that receives both. The tile's own AppData holds its icon and name
// labels and takes its press. The question's dialog must already exist, because build() looks it
// up by name.
constexpr float kTileWidth = 210.0F;
constexpr float kTileHeight = 230.0F;
constexpr float kIconSide = 150.0F;

GameObject& buildTile(MenuKit& kit, GameObject& parent) {
    Button& face =
        kit.button("AppTile", &parent, {}, {kTileWidth, kTileHeight},
                   MenuArt::panel(static_cast<int>(kTileWidth), static_cast<int>(kTileHeight)));
    GameObject& tile = face.gameObject();
    auto& app = tile.addComponent<AppData>();
    Image& icon = kit.picture("AppIcon", &tile, {0.0F, 25.0F, 0.0F}, {kIconSide, kIconSide}, {});
    icon.setPreserveAspect(true);
    // Lets the pointer through to the tile's button; the name below does the same.
    icon.setRaycastTarget(false);
    icon.setEnabled(false);  // until the icon is in
    Label& name = kit.label("AppName", &tile, {0.0F, -82.0F, 0.0F}, {kTileWidth - 20.0F, 44.0F}, "",
                            31.0F, MenuKit::kCream);
    name.setRaycastTarget(false);
    app.appIcon = &icon;
    app.appName = &name;
    face.onPress.addFor(&app, [](AppData& a) { a.OnClick(); });
    tile.setActive(false);
    return tile;
}

}  // namespace

void PromoShelfLayout::build(MenuKit& kit, GameObject& questionRoot) {
    GameObject& shelf = kit.node("PromoShelf", &questionRoot, {0.0F, -235.0F, 0.0F});
    GameObject& row = kit.node("PromoRow", &shelf, {});
    auto& shelfComponent = shelf.addComponent<AppDataShelf>();
    shelfComponent.tileTemplate = &buildTile(kit, shelf);
    shelfComponent.row = &row;
    // Measured from centre to centre: 210 of tile and 24 of gap make 234.
    shelfComponent.tileSpacing = kTileWidth + 24.0F;
    // Handed over with raiseBy so the shelf can lift the dialog by 125 to make room.
    shelfComponent.raised = questionRoot.findChild("Dialog");
    shelfComponent.raiseBy = 125.0F;
    row.setActive(false);
}

}  // namespace th

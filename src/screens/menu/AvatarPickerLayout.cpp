// Laying out the avatar picker and the picture chooser, and wiring them to UserDP and
// MediaSelector.
#include "screens/menu/AvatarPickerLayout.h"

#include <string>

#include "assets/ArtCatalog.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "screens/menu/MenuKit.h"
#include "screens/menu/MenuRefs.h"
#include "screens/menu/ShopArt.h"
#include "shell/AvatarItem.h"
#include "shell/MediaSelector.h"
#include "shell/PictureFolderChooser.h"
#include "shell/PicturesFolder.h"
#include "shell/UserDP.h"

namespace th {
namespace {
// Builds two overlays, the avatar picker and the chooser for a picture of the player's own, and
// returns the picker hidden. UserDP receives the avatar pictures, a tile template and the list
// node; MediaSelector receives the way to open the chooser. Control goes from the picker's gold
// button to MediaSelector, whose openOwnChooser opens the chooser on the pictures folder, and the
// chooser holds a pointer back to the same MediaSelector.
constexpr float kTile = 240.0F;
constexpr float kAvatar = 210.0F;

GameObject& avatarTemplate(MenuKit& kit, GameObject& parent) {
    GameObject& tile = kit.node("AvatarTemplate", &parent, {}, {kTile, kTile});
    tile.addComponent<Image>().setPicture(ShopArt::ring(static_cast<int>(kTile), 12));
    // Has no picture yet. At 210 inside a tile of 240 it leaves 15 of the ring's tile on each
    // side, and it ignores taps so that they reach the tile's button.
    Image& face = kit.picture("Avatar", &tile, {}, {kAvatar, kAvatar}, nullptr);
    face.setRaycastTarget(false);
    auto& item = tile.addComponent<AvatarItem>();
    tile.addComponent<Button>().onPress.addFor(&item, [](AvatarItem& a) { a.onClick(); });
    return tile;
}
}  // namespace

GameObject& AvatarPickerLayout::build(MenuKit& kit, MenuRefs& refs) {
    GameObject& root = kit.overlay("AvatarPicker", kSortingOrder);
    GameObject& dialog = kit.dialog("Dialog", &root, {1240.0F, 700.0F}, "Your picture");
    GameObject& templates = kit.node("Templates", &dialog, {});
    // Keeps the template tile out of sight, as it is a child of this node.
    templates.setActive(false);

    auto& avatars = refs.manager->addComponent<UserDP>(*refs.shell);
    avatars.avatars = PictureList(ArtCatalog::count(ArtCategory::Avatar),
                                  [](int i) { return ArtCatalog::get(ArtCategory::Avatar, i); });
    avatars.avatarTemplate = &avatarTemplate(kit, templates);
    avatars.list = &kit.node("AvatarList", &dialog, {0.0F, 60.0F, 0.0F}, {1100.0F, kTile});

    auto& media = refs.manager->addComponent<MediaSelector>(*refs.shell);
    Button& own = kit.button("OwnPicture", &dialog, {-200.0F, -200.0F, 0.0F}, {460.0F, 100.0F},
                             MenuArt::Face::Gold, "A picture of your own", 38.0F);
    own.onPress.addFor(&media, [](MediaSelector& m) { m.OnClickLoadImage(); });
    Button& close = kit.button("CloseAvatars", &dialog, {260.0F, -200.0F, 0.0F}, {300.0F, 100.0F},
                               MenuArt::Face::Blue, "Close");
    // Captures the overlay object itself, which the button lies inside, so the handler stays valid
    // after build() returns.
    close.onPress.add([&root] { root.setActive(false); });

    // Cannot come back null, because buildChooser() adds the component to the root it returns.
    PictureFolderChooser* chooser = buildChooser(kit).getComponent<PictureFolderChooser>();
    chooser->media = &media;
    // The folder is located at each opening rather than once here, so the chooser starts from
    // where it is at that moment.
    media.openOwnChooser = [chooser] { chooser->Open(PicturesFolder::locate()); };
    root.setActive(false);
    return root;
}

// Sits 10 above the picker in sorting order, so it covers the picker it is opened from.
GameObject& AvatarPickerLayout::buildChooser(MenuKit& kit) {
    GameObject& root = kit.overlay("PictureChooser", kSortingOrder + 10);
    GameObject& dialog = kit.dialog("Dialog", &root, {1400.0F, 940.0F}, "Choose a picture");
    auto& chooser = root.addComponent<PictureFolderChooser>();
    chooser.folderText = &kit.label("ChooserFolder", &dialog, {0.0F, 300.0F, 0.0F},
                                    {1240.0F, 60.0F}, "", 34.0F, MenuKit::kMuted);
    for (int k = 0; k < PictureFolderChooser::kPageSize; ++k) {
        // Fills two columns row by row: entry 3 is odd, so x is 320, and 3 / 2 = 1 puts it in the
        // second row at y = 90. Columns 640 apart leave 40 between entries 600 wide, and rows 110
        // apart leave 18 between heights of 92.
        const float x = k % 2 == 0 ? -320.0F : 320.0F;
        const float y = 200.0F - 110.0F * static_cast<float>(k / 2);
        Button& entry = kit.button("ChooserEntry" + std::to_string(k), &dialog, {x, y, 0.0F},
                                   {600.0F, 92.0F}, MenuArt::Face::Grey, " ", 34.0F);
        entry.onPress.addFor(&chooser, [k](PictureFolderChooser& c) { c.Choose(k); });
        // Both lists grow together, so index k means the same entry in each and in Choose(k).
        chooser.entryButtons.push_back(&entry.gameObject());
        chooser.entryLabels.push_back(
            entry.gameObject().findChild("Caption")->getComponent<Label>());
    }
    chooser.pageText = &kit.label("ChooserPage", &dialog, {0.0F, -250.0F, 0.0F}, {600.0F, 56.0F},
                                  "", 34.0F, MenuKit::kMuted);
    // One row per button along the bottom, so a new action needs only a row here and a member
    // function without arguments or result. Centres 320 apart leave 40 between buttons 280 wide.
    struct Action {
        const char* name;
        const char* caption;
        float x;
        void (PictureFolderChooser::*act)();
    };
    for (const Action& c :
         {Action{"ChooserUp", "Up", -480.0F, &PictureFolderChooser::Up},
          Action{"ChooserPrev", "Previous", -160.0F, &PictureFolderChooser::PreviousPage},
          Action{"ChooserNext", "Next", 160.0F, &PictureFolderChooser::NextPage},
          Action{"ChooserCancel", "Cancel", 480.0F, &PictureFolderChooser::Cancel}}) {
        Button& b = kit.button(c.name, &dialog, {c.x, -360.0F, 0.0F}, {280.0F, 96.0F},
                               MenuArt::Face::Blue, c.caption, 38.0F);
        b.onPress.add(&chooser, c.act);
    }
    root.setActive(false);
    return root;
}

}  // namespace th

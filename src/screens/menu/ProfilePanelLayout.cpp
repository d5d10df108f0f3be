// Laying out the profile panel and wiring it and its name editor to the profile.
#include "screens/menu/ProfilePanelLayout.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/TextInput.h"
#include "profile/UserProfileManager.h"
#include "screens/menu/AvatarPicture.h"
#include "screens/menu/InputMirror.h"
#include "screens/menu/MenuKit.h"
#include "screens/menu/MenuRefs.h"

namespace th {
namespace {
// The profile panel is built hidden: an overlay, a dialog, the picture, the name with its editor,
// four statistics lines and a Close button. The pointers to the labels, picture and field go into
// refs.profile, and the texts start empty. Edit, OK and the end of typing all call methods of that
// same profile object. refs.profile and refs.manager must be set before build, since both are
// dereferenced.
constexpr float kColumn = 170.0F;
// The name label, the Edit button and the input node share this row, so the field appears exactly
// where the name stood.
constexpr float kNameRow = 150.0F;
}  // namespace

void ProfilePanelLayout::build(MenuKit& kit, MenuRefs& refs) {
    GameObject& root = kit.overlay("ProfilePanel", 500);
    refs.profilePanel = &root;
    GameObject& dialog = kit.dialog("Dialog", &root, {1120.0F, 720.0F}, "Profile");
    refs.profile->myProfile = &kit.picture("Avatar", &dialog, {-340.0F, 30.0F, 0.0F},
                                           {280.0F, 280.0F}, AvatarPicture::player());
    buildNameEditor(kit, refs, dialog);
    buildStatistics(kit, refs, dialog);
    Button& close = kit.button("CloseProfile", &dialog, {0.0F, -270.0F, 0.0F}, {300.0F, 104.0F},
                               MenuArt::Face::Blue, "Close");
    // The capture refers to the panel object itself, not to the local name, so the handler stays
    // valid after build returns for as long as the panel exists.
    close.onPress.add([&root] { root.setActive(false); });
    root.setActive(false);
}

void ProfilePanelLayout::buildNameEditor(MenuKit& kit, MenuRefs& refs, GameObject& dialog) {
    Label& name = kit.label("NameText", &dialog, {kColumn, kNameRow, 0.0F}, {520.0F, 80.0F}, "",
                            58.0F, MenuKit::kCream, TextAlignment::Left);
    UserProfileManager& profile = *refs.profile;
    profile.nameText = &name;
    Button& edit = kit.button("EditName", &dialog, {450.0F, kNameRow, 0.0F}, {150.0F, 80.0F},
                              MenuArt::Face::Grey, "Edit", 36.0F);
    edit.onPress.addFor(&profile, [](UserProfileManager& p) { p.OnClickNameEdit(); });

    // Field and OK button are children of this one node, so switching it shows or hides both
    // together. OK lies at 170 + 280 = 450, the same place and size as Edit.
    GameObject& input = kit.node("NameInput", &dialog, {kColumn, kNameRow, 0.0F});
    GameObject& fieldObject = kit.node("Field", &input, {0.0F, 0.0F, 0.0F}, {520.0F, 88.0F});
    fieldObject.addComponent<Image>().setPicture(MenuArt::badge(520, 88));
    auto& field = fieldObject.addComponent<TextInput>();
    Label& typed = kit.label("Typed", &fieldObject, {}, {490.0F, 80.0F}, "", 48.0F, MenuKit::kCream,
                             TextAlignment::Left);
    // Connects the field to the label that shows the typed text; the field's own object carries
    // only a background picture.
    auto& mirror = refs.manager->addComponent<InputMirror>();
    mirror.input = &field;
    mirror.label = &typed;
    Button& confirm = kit.button("ConfirmName", &input, {280.0F, 0.0F, 0.0F}, {150.0F, 80.0F},
                                 MenuArt::Face::Green, "OK", 36.0F);
    confirm.onPress.addFor(&profile, [](UserProfileManager& p) { p.EditName(); });
    // OK and the end of typing both lead to EditName, so it must cope with being called twice for
    // one edit.
    field.onEndEdit.addFor(&profile,
                           [](UserProfileManager& p, const std::string&) { p.EditName(); });
    profile.nameInput = &input;
    profile.nameField = &field;
}

void ProfilePanelLayout::buildStatistics(MenuKit& kit, MenuRefs& refs, GameObject& dialog) {
    UserProfileManager& profile = *refs.profile;
    // Pointers to the profile's label members, so the loop can fill them in. The order must match
    // names, and a new row needs an entry in both arrays and a higher loop bound.
    Label** rows[] = {&profile.totalCoins, &profile.totalMatchs, &profile.totalWins,
                      &profile.totalCollectedCoin};
    const char* names[] = {"TotalCoins", "TotalMatches", "TotalWins", "TotalCollected"};
    for (std::size_t i = 0; i < 4; ++i) {
        // Rows go down in steps of 72: 50, -22, -94 and -166. The first one, the coins, is gold
        // and the rest are muted.
        const float y = 50.0F - 72.0F * static_cast<float>(i);
        *rows[i] =
            &kit.label(names[i], &dialog, {kColumn + 60.0F, y, 0.0F}, {640.0F, 60.0F}, "", 42.0F,
                       i == 0 ? MenuKit::kGold : MenuKit::kMuted, TextAlignment::Left);
    }
}

}  // namespace th

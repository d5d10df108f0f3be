// Laying out the profile panel and wiring it and its name editor to the profile.
#include "screens/menu/ProfilePanelLayout.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/TextInput.h"
#include "profile/UserProfileManager.h"
#include "screens/menu/AvatarPickerLayout.h"
#include "screens/menu/AvatarPicture.h"
#include "screens/menu/InputMirror.h"
#include "screens/menu/MenuKit.h"
#include "screens/menu/MenuRefs.h"

namespace th {
namespace {
// Builds the profile panel and fills the profile manager's pointers to the picture, name label,
// name field and statistics, so that the manager can update them later. The name label and the
// input node share one position, because one takes the other's place during an edit. Edit, OK and
// the end of typing all lead to the manager, while the avatar picker and Close are switched here
// directly. refs.profile and refs.manager must be set first.
constexpr float kNameRow = 150.0F;
// The name row runs from beside the picture to the dialog's right edge: name, gap, button.
constexpr float kNameWidth = 500.0F;
// Positions are centres, so half the width is added to keep the left edge at -170: the centre is
// 80 and the right edge 330.
constexpr float kNameX = -170.0F + kNameWidth / 2.0F;
constexpr float kButtonWidth = 150.0F;
// Worked back from the right edge at 505: the centre is 430 and the left edge 355, which leaves a
// gap of 25 after the name.
constexpr float kButtonX = 505.0F - kButtonWidth / 2.0F;
constexpr float kNameFont = 48.0F;
}  // namespace

void ProfilePanelLayout::build(MenuKit& kit, MenuRefs& refs) {
    GameObject& root = kit.overlay("ProfilePanel", 500);
    refs.profilePanel = &root;
    GameObject& dialog = kit.dialog("Dialog", &root, {1120.0F, 720.0F}, "Profile");
    refs.profile->myProfile = &kit.picture("Avatar", &dialog, {-340.0F, 30.0F, 0.0F},
                                           {280.0F, 280.0F}, AvatarPicture::player());
    // Built before the Change button, whose handler needs the picker to open.
    GameObject& picker = AvatarPickerLayout::build(kit, refs);
    Button& change = kit.button("ChangeAvatar", &dialog, {-340.0F, -158.0F, 0.0F}, {280.0F, 76.0F},
                                MenuArt::Face::Gold, "Change", 36.0F);
    // The capture binds to the object itself, not to a local variable, so the handler can run
    // after build() has returned.
    change.onPress.add([&picker] { picker.setActive(true); });
    buildNameEditor(kit, refs, dialog);
    buildStatistics(kit, refs, dialog);
    Button& close = kit.button("CloseProfile", &dialog, {0.0F, -270.0F, 0.0F}, {300.0F, 104.0F},
                               MenuArt::Face::Blue, "Close");
    close.onPress.add([&root] { root.setActive(false); });
    root.setActive(false);
}

void ProfilePanelLayout::buildNameEditor(MenuKit& kit, MenuRefs& refs, GameObject& dialog) {
    // The name and the field end short of their button, so a long name never runs under it.
    Label& name = kit.label("NameText", &dialog, {kNameX, kNameRow, 0.0F}, {kNameWidth, 80.0F}, "",
                            kNameFont, MenuKit::kCream, TextAlignment::Left);
    name.setWrap(false);
    UserProfileManager& profile = *refs.profile;
    profile.nameText = &name;
    // On the name, so it goes with it while the field is open.
    Button& edit = kit.button("EditName", &name.gameObject(), {kButtonX - kNameX, 0.0F, 0.0F},
                              {kButtonWidth, 80.0F}, MenuArt::Face::Grey, "Edit", 36.0F);
    edit.onPress.addFor(&profile, [](UserProfileManager& p) { p.OnClickNameEdit(); });

    // The confirm button below uses the same offset from this node as Edit does from the name, so
    // OK appears exactly where Edit was.
    GameObject& input = kit.node("NameInput", &dialog, {kNameX, kNameRow, 0.0F});
    GameObject& fieldObject = kit.node("Field", &input, {}, {kNameWidth, 88.0F});
    fieldObject.addComponent<Image>().setPicture(MenuArt::badge(static_cast<int>(kNameWidth), 88));
    auto& field = fieldObject.addComponent<TextInput>();
    // The limit is applied while typing and comes from the profile manager's own constant.
    field.setCharacterLimit(UserProfileManager::kNameLimit);
    Label& typed = kit.label("Typed", &fieldObject, {}, {kNameWidth - 36.0F, 80.0F}, "", kNameFont,
                             MenuKit::kCream, TextAlignment::Left);
    typed.setWrap(false);
    // Joins the field to the label that shows its text. It lives on the manager object, outside
    // the panel that gets hidden.
    auto& mirror = refs.manager->addComponent<InputMirror>();
    mirror.input = &field;
    mirror.label = &typed;
    Button& confirm = kit.button("ConfirmName", &input, {kButtonX - kNameX, 0.0F, 0.0F},
                                 {kButtonWidth, 80.0F}, MenuArt::Face::Green, "OK", 36.0F);
    confirm.onPress.addFor(&profile, [](UserProfileManager& p) { p.EditName(); });
    // Ending the edit and pressing OK both arrive at EditName, so it has to cope with a second
    // call for the same edit.
    field.onEndEdit.addFor(&profile,
                           [](UserProfileManager& p, const std::string&) { p.EditName(); });
    profile.nameInput = &input;
    profile.nameField = &field;
}

void ProfilePanelLayout::buildStatistics(MenuKit& kit, MenuRefs& refs, GameObject& dialog) {
    UserProfileManager& profile = *refs.profile;
    // Holds the addresses of the manager's label pointers, so the loop can store each new label
    // straight into its field. The order must match names, and the loop's count of 4 must follow
    // both arrays.
    Label** rows[] = {&profile.totalCoins, &profile.totalMatchs, &profile.totalWins,
                      &profile.totalCollectedCoin};
    const char* names[] = {"TotalCoins", "TotalMatches", "TotalWins", "TotalCollected"};
    for (std::size_t i = 0; i < 4; ++i) {
        // Rows step down by 72: 50, -22, -94, -166. Their centre at 150 and width of 640 put the
        // left edge at -170, in line with the name.
        const float y = 50.0F - 72.0F * static_cast<float>(i);
        *rows[i] =
            &kit.label(names[i], &dialog, {-170.0F + 320.0F, y, 0.0F}, {640.0F, 60.0F}, "", 42.0F,
                       i == 0 ? MenuKit::kGold : MenuKit::kMuted, TextAlignment::Left);
    }
}

}  // namespace th

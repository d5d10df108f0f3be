// Laying out the badge and wiring its labels to the profile.
#include "screens/menu/BadgeLayout.h"

#include "assets/ArtCatalog.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "profile/UserProfileManager.h"
#include "screens/FittedName.h"
#include "screens/menu/AvatarPicture.h"
#include "screens/menu/MenuKit.h"
#include "screens/menu/MenuRefs.h"

namespace th {

// Builds the badge as one pressable plate on the main canvas and hands its picture and two labels
// to the profile. The labels start empty, and this code puts no text in them: the profile gets
// pointers to them instead. refs.mainCanvas, refs.profile and refs.profilePanel are read during
// the build, so they must be filled in before it runs.
void BadgeLayout::build(MenuKit& kit, MenuRefs& refs) {
    GameObject& badge =
        kit.node("Badge", refs.mainCanvas, {-690.0F, 462.0F, 0.0F}, {480.0F, 124.0F});
    // The corner {0, 1} is left and top, matching the badge's place at x -690, y 462.
    ScreenKit::pinToEdge(badge, {0.0F, 1.0F});
    badge.addComponent<Image>().setPicture(MenuArt::badge(480, 124));
    auto& press = badge.addComponent<Button>();
    // The pointer is copied out of refs, so the press does not depend on refs living on.
    GameObject* panel = refs.profilePanel;
    press.onPress.add([panel] { panel->setActive(true); });

    refs.profile->MainCanvas_myProfile = &kit.picture("Avatar", &badge, {-178.0F, 0.0F, 0.0F},
                                                      {108.0F, 108.0F}, AvatarPicture::player());
    Label& name = kit.label("BadgeName", &badge, {50.0F, 24.0F, 0.0F}, {300.0F, 56.0F}, "", 42.0F,
                            MenuKit::kCream, TextAlignment::Left);
    FittedName::attach(name);
    kit.picture("CoinIcon", &badge, {-90.0F, -28.0F, 0.0F}, {48.0F, 48.0F},
                ArtCatalog::icon(MenuIcon::Coins));
    Label& coins = kit.label("BadgeCoins", &badge, {70.0F, -28.0F, 0.0F}, {260.0F, 52.0F}, "",
                             40.0F, MenuKit::kGold, TextAlignment::Left);
    refs.profile->MainCanvas_UserName = &name;
    refs.profile->MainCanvas_totalCoins = &coins;
}

}  // namespace th

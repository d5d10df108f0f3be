// Laying out the shop: tabs, grids, the tile templates and the purchase popup.
#include "screens/menu/ShopPanelLayout.h"

#include <array>
#include <string>

#include "assets/ArtCatalog.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "profile/BuyItemManager.h"
#include "profile/ThemeItem.h"
#include "profile/ThemeManager.h"
#include "screens/menu/MenuKit.h"
#include "screens/menu/MenuRefs.h"
#include "screens/menu/ShopArt.h"
#include "screens/menu/ShopArticles.h"
#include "shell/AdManager.h"
#include "shell/CardSpriteHolder.h"
#include "shell/SceneController.h"
#include "shell/ShellContext.h"

namespace th {
namespace {
// Builds the menu's theme shop as a hidden overlay, together with the icon that opens it and a
// popup for buying. A ThemeManager on the menu's manager object is the hub: the layout gives it
// the article lists, two tile templates, a grid for each tab and the popup, and its callback
// passes the player's choice on to the card pictures and the background. The lists start without
// pictures, and the icon's handler paints them before the panel is shown. The handlers keep
// references to the panel, the shop and the shell, so those must outlive the buttons.
constexpr Vec2 kDialog{1800.0F, 1030.0F};
constexpr float kTabsY = 350.0F;
constexpr Vec2 kGrid{1660.0F, 660.0F};
constexpr float kGridY = -45.0F;

// The screen's card pictures and background follow what the player picks.
void showChosen(const ShellContext& shell, Enums::ThemeItem ti, int id) {
    // Both services are looked up at the moment of the choice and either may be absent, in which
    // case its part is skipped. The card pictures are told of a choice in any category, the scene
    // controller only of a background.
    if (CardSpriteHolder* pictures = shell.pictures.get()) {
        pictures->choose(ti, id);
    }
    if (SceneController* scenes = shell.scenes.get();
        scenes != nullptr && ti == Enums::ThemeItem::Background) {
        scenes->ChangeBackground();
    }
}

// The rewarded video that pays coins, from the ad controller that lives for the run.
std::function<void()> coinVideo(const ShellContext& shell) {
    // The shell is held by reference and the ad controller is fetched at each press, so one that
    // appears after the menu was built is still found. The shell itself must outlive the callback.
    return [&shell] {
        if (AdManager* adverts = shell.adverts.get()) {
            adverts->ShowAd(AdManager::kForChips);
        } else {
            Log::line("No ad controller to show the coin video");
        }
    };
}
// Stops at the first article without a picture. An empty list counts as painted, so a category
// with no articles does not cause repainting at every opening.
bool painted(const ThemeManager& shop) {
    for (const auto* articles : {&shop.CardFaces, &shop.CardBack, &shop.Background, &shop.Tables}) {
        for (const Themes& article : *articles) {
            if (article.sprite == nullptr) {
                return false;
            }
        }
    }
    return true;
}
}  // namespace

ThemeManager& ShopPanelLayout::build(MenuKit& kit, MenuRefs& refs) {
    GameObject& root = kit.overlay("ShopPanel", kSortingOrder);
    GameObject& dialog = kit.dialog("Dialog", &root, kDialog, "Theme Shop");
    // The shop lives on the manager object and not on the panel's root, so hiding the panel does
    // not switch this component off with it.
    auto& shop = refs.manager->addComponent<ThemeManager>();
    // The tiles' pictures are some thirty pieces of art drawn whole and shrunk: painted when the
    // shop first opens rather than before the menu's first frame.
    shop.CardFaces = ShopArticles::unpainted(Enums::ThemeItem::CardFace);
    shop.CardBack = ShopArticles::unpainted(Enums::ThemeItem::CardBack);
    shop.Background = ShopArticles::unpainted(Enums::ThemeItem::Background);
    shop.Tables = ShopArticles::unpainted(Enums::ThemeItem::Table);
    GameObject& templates = kit.node("Templates", &dialog, {});
    // Only the parent is switched off. The two tiles keep their own active flag, so a copy placed
    // under an active grid shows without being switched on.
    templates.setActive(false);
    shop.ThemeItemTemplate = &buildTemplate(kit, templates, "ThemeItemTemplate");
    shop.TableThemeTemplate = &buildTemplate(kit, templates, "TableThemeTemplate");
    buildTabs(kit, dialog, shop);
    Button& close = kit.button("CloseShop", &dialog, {0.0F, -448.0F, 0.0F}, {300.0F, 96.0F},
                               MenuArt::Face::Blue, "Close");
    // Closing only hides the panel: the tab last picked and the painted pictures are still there
    // at the next opening.
    close.onPress.add([&root] { root.setActive(false); });
    // The shell pointer is copied out of refs, so this callback does not depend on refs living on
    // after the build.
    shop.onChosen = [shell = refs.shell](Enums::ThemeItem ti, int id) {
        showChosen(*shell, ti, id);
    };
    buildPopup(kit, shop, refs.profile, coinVideo(*refs.shell));
    root.setActive(false);
    refs.shopPanel = &root;
    Button& open = kit.iconButton("ShopButton", refs.mainCanvas, {850.0F, 200.0F, 0.0F}, 112.0F,
                                  ArtCatalog::icon(MenuIcon::Shop));
    // The first press paints all four lists and later ones go straight to showing the panel.
    // RefreshPictures has to follow the whole loop, as before it the shop would still be working
    // from lists with gaps, and the panel is shown last so that it opens complete.
    open.onPress.add([&root, &shop] {
        if (!painted(shop)) {
            for (auto* articles :
                 {&shop.CardFaces, &shop.CardBack, &shop.Background, &shop.Tables}) {
                ShopArticles::paint(*articles);
            }
            shop.RefreshPictures();
        }
        root.setActive(true);
    });
    // The icon and its caption are separate objects on the canvas, so both get the same pin; with
    // different ones they would drift apart when the window's shape changes.
    ScreenKit::pinToEdge(open.gameObject(), {1.0F, 0.5F});
    ScreenKit::pinToEdge(kit.label("ShopCaption", refs.mainCanvas, {850.0F, 124.0F, 0.0F},
                                   {200.0F, 44.0F}, "Shop", 31.0F, MenuKit::kCream)
                             .gameObject(),
                         {1.0F, 0.5F});
    return shop;
}

// Builds a tile whose ThemeItem points at the tile's own price tag, price text and picture. Price
// and picture start empty, since the template belongs to no article.
GameObject& ShopPanelLayout::buildTemplate(MenuKit& kit, GameObject& parent, const char* name) {
    // The frame is the first child: it is what the highlight tints.
    GameObject& tile = kit.node(name, &parent, {}, {200.0F, 200.0F});
    kit.picture("Frame", &tile, {}, {200.0F, 200.0F}, ShopArt::white());
    // Dark behind the article, so only a rim of the frame shows around it.
    kit.picture("Backdrop", &tile, {}, {184.0F, 184.0F}, MenuArt::dimmer(235))
        .setRaycastTarget(false);
    Image& item = kit.picture("Item", &tile, {}, {184.0F, 184.0F}, nullptr);
    // The 184 wide picture leaves a rim of 8 on each side of the 200 wide frame. It takes no
    // pointer hits, so presses are left to the tile beneath.
    item.setRaycastTarget(false);
    GameObject& tag = kit.node("PriceTag", &tile, {}, {170.0F, 46.0F});
    tag.addComponent<Image>().setPicture(MenuArt::badge(170, 46));
    kit.picture("Coin", &tag, {-58.0F, 0.0F, 0.0F}, {36.0F, 36.0F},
                ArtCatalog::icon(MenuIcon::Coins));
    // The coin covers -76 to -40 and the price -42 to 78, both inside the tag's half width of 85.
    // A wider price box would run off the badge.
    Label& price =
        kit.label("Price", &tag, {18.0F, 2.0F, 0.0F}, {120.0F, 42.0F}, "", 32.0F, MenuKit::kGold);
    auto& fields = tile.addComponent<ThemeItem>();
    fields.PriceTag = &tag;
    fields.PriceText = &price;
    fields.ItemImage = &item;
    tile.addComponent<Button>().onPress.addFor(&fields, [](ThemeItem& t) { t.OnClick(); });
    return tile;
}

void ShopPanelLayout::buildTabs(MenuKit& kit, GameObject& dialog, ThemeManager& shop) {
    struct Tab {
        const char* button;
        const char* caption;
        const char* grid;
        // The address of the shop's own field for this grid, so that one loop can fill four
        // differently named members.
        GameObject** content;
    };
    const std::array<Tab, 4> tabs{
        Tab{"ShopTabFaces", "Card Faces", "CardFaceContent", &shop.CardFaceContent},
        Tab{"ShopTabBacks", "Card Backs", "CardBackContent", &shop.CardBackContent},
        Tab{"ShopTabBackgrounds", "Backgrounds", "BackContent", &shop.BackContent},
        Tab{"ShopTabTables", "Table Cloths", "TableContent", &shop.TableContent}};
    std::array<GameObject*, 4> grids{};
    for (std::size_t k = 0; k < tabs.size(); ++k) {
        GameObject& grid = kit.node(tabs[k].grid, &dialog, {0.0F, kGridY, 0.0F}, kGrid);
        // Just the first grid starts visible, the same state a press on the first tab gives.
        grid.setActive(k == 0);
        *tabs[k].content = &grid;
        grids[k] = &grid;
    }
    // A second loop, because each handler copies the whole grids array: built in the first loop,
    // the early tabs would hold null for the grids still to come.
    for (std::size_t k = 0; k < tabs.size(); ++k) {
        // Centres at -585, -195, 195 and 585. Tabs 360 wide at a step of 390 leave gaps of 30.
        const float x = -585.0F + 390.0F * static_cast<float>(k);
        Button& tab = kit.button(tabs[k].button, &dialog, {x, kTabsY, 0.0F}, {360.0F, 88.0F},
                                 MenuArt::Face::Grey, tabs[k].caption, 40.0F);
        // Captured by value, since both the array and k are gone by the time a tab is pressed.
        tab.onPress.add([grids, k] {
            for (std::size_t g = 0; g < grids.size(); ++g) {
                grids[g]->setActive(g == k);
            }
        });
    }
}

void ShopPanelLayout::buildPopup(MenuKit& kit, ThemeManager& shop, UserProfileManager* profile,
                                 std::function<void()> showCoinVideo) {
    // Ten above the panel's order, 530 against 520, so the popup covers the shop it is opened
    // from.
    GameObject& root = kit.overlay("BuyItemPopup", kSortingOrder + 10);
    GameObject& dialog = kit.dialog("Dialog", &root, {980.0F, 480.0F}, "Buy");
    auto& popup = root.addComponent<BuyItemManager>();
    popup.shop = &shop;
    popup.profile = profile;
    popup.showCoinVideo = std::move(showCoinVideo);

    // This node and WatchVideo below put their text and buttons in the same places, so showing
    // both at once would overlap them. Both go to the popup's manager as separate objects that it
    // can switch on their own.
    GameObject& purchase = kit.node("PurchaseItem", &dialog, {});
    popup.purchaseText = &kit.label("PurchaseText", &purchase, {0.0F, 40.0F, 0.0F},
                                    {860.0F, 110.0F}, "", 44.0F, MenuKit::kCream);
    Button& pay = kit.button("BuyButton", &purchase, {-180.0F, -120.0F, 0.0F}, {300.0F, 104.0F},
                             MenuArt::Face::Green, "Buy");
    pay.onPress.addFor(&popup, [](BuyItemManager& b) { b.BuyItem(); });
    Button& keep = kit.button("BuyCancel", &purchase, {180.0F, -120.0F, 0.0F}, {300.0F, 104.0F},
                              MenuArt::Face::Grey, "Not now");
    keep.onPress.addFor(&popup, [](BuyItemManager& b) { b.Close(); });
    popup.PurchaseItem = &purchase;

    GameObject& video = kit.node("WatchVideo", &dialog, {});
    popup.videoText = &kit.label("VideoText", &video, {0.0F, 40.0F, 0.0F}, {860.0F, 130.0F}, "",
                                 40.0F, MenuKit::kCream);
    Button& watch = kit.button("WatchVideoButton", &video, {-180.0F, -120.0F, 0.0F},
                               {300.0F, 104.0F}, MenuArt::Face::Gold, "Watch video");
    watch.onPress.addFor(&popup, [](BuyItemManager& b) { b.WatchVideoAd(); });
    Button& skip = kit.button("VideoCancel", &video, {180.0F, -120.0F, 0.0F}, {300.0F, 104.0F},
                              MenuArt::Face::Grey, "Not now");
    skip.onPress.addFor(&popup, [](BuyItemManager& b) { b.Close(); });
    popup.WatchVideo = &video;

    // Hiding the root hides both contents at once, whatever their own flags say.
    root.setActive(false);
    shop.BuyItemPopup = &root;
}

}  // namespace th

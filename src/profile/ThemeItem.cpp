// A shop tile: shows its article and price, and selects or offers it when pressed.
#include "profile/ThemeItem.h"

#include <charconv>
#include <string>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/SettingsStore.h"
#include "profile/ThemeManager.h"
#include "profile/UserPrefs.h"
#include "profile/UserProfileManager.h"

namespace th {

// A tile decides between offering and selecting by looking its id up in a comma-separated list,
// one list per kind of article, stored under the key returned here. The price tag in awake and the
// press in OnClick ask the same question: an article is free to use when it is not buyable or its
// id is in the list. An unowned one goes to the shop's BuyItem and an owned one is selected. A
// kind without a key counts as not bought.
std::string_view ThemeItem::boughtKey(Enums::ThemeItem ti) {
    switch (ti) {
        case Enums::ThemeItem::CardFace:
            return "CardFace";
        case Enums::ThemeItem::CardBack:
            return "CardBack";
        case Enums::ThemeItem::Background:
            return "Background";
        case Enums::ThemeItem::Table:
            return "Table";
    }
    return {};
}

bool ThemeItem::IsBought(int id, Enums::ThemeItem ti) {
    const std::string_view key = boughtKey(ti);
    const std::string list =
        key.empty() ? std::string() : UserProfileManager::store().getString(key);
    // A view into list, so list has to stay alive and unchanged while the pieces are taken off the
    // front.
    std::string_view rest = list;
    // Every piece before a comma is an id; what follows the last comma is not.
    for (auto comma = rest.find(','); comma != std::string_view::npos; comma = rest.find(',')) {
        const std::string_view piece = rest.substr(0, comma);
        int value = 0;
        const auto [end, err] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The whole piece must be a number: "7x", " 7" or an empty piece matches no id and is
        // passed over. With "3,7," ids 3 and 7 are bought, but not 37.
        if (err == std::errc{} && end == piece.data() + piece.size() && value == id) {
            return true;
        }
        rest.remove_prefix(comma + 1);
    }
    return false;
}

// Sizes the tile around the picture, with a frame on all sides and a row for the price below.
// Without a sprite the layout stays as it was.
void ThemeItem::fitToSprite() {
    if (sprite == nullptr) {
        return;
    }
    const float w = static_cast<float>(sprite->width);
    const float h = static_cast<float>(sprite->height);
    GameObject& tile = gameObject();
    tile.setSize({w + 2 * kFrame, h + 2 * kFrame + kBadgeRow});
    // Positions count from the tile's centre, so the picture moves up by half the price row to
    // leave that row free at the bottom.
    const float middle = kBadgeRow / 2.0F;
    if (tile.childCount() > 0) {
        tile.child(0).setSize({w + 2 * kFrame, h + 2 * kFrame});
        tile.child(0).setLocalPosition({0.0F, middle, 0.0F});
    }
    if (GameObject* backdrop = tile.findChild("Backdrop")) {
        backdrop->setSize({w, h});
        backdrop->setLocalPosition({0.0F, middle, 0.0F});
    }
    if (ItemImage != nullptr) {
        ItemImage->gameObject().setSize({w, h});
        ItemImage->gameObject().setLocalPosition({0.0F, middle, 0.0F});
    }
    if (PriceTag != nullptr) {
        // Places the tag in the middle of the bottom row. Taking h as 100, kFrame as 4 and
        // kBadgeRow as 20, the tile is 128 high and middle is 10; the tag lands at 10 - 50 - 4 -
        // 10 = -54, halfway between the frame's lower edge at -44 and the tile's at -64.
        PriceTag->setLocalPosition({0.0F, middle - h / 2.0F - kFrame - kBadgeRow / 2.0F, 0.0F});
    }
}

void ThemeItem::awake() {
    if (PriceTag != nullptr) {
        const bool free = !isBuyable || IsBought(id, themeItem);
        PriceTag->setActive(!free);
        // The price is written only while the tag shows; a free article leaves the text untouched.
        if (!free && PriceText != nullptr) {
            PriceText->setText(std::to_string(price));
        }
    }
    if (ItemImage != nullptr) {
        ItemImage->setPicture(sprite);
    }
}

void ThemeItem::OnClick() {
    if (shop == nullptr) {
        return;
    }
    // Asks the stored list again instead of relying on the tag, so an article bought since awake
    // is selected at once. The return keeps an unowned article from being selected below.
    if (isBuyable && !IsBought(id, themeItem)) {
        shop->BuyItem(id, themeItem);
        return;
    }
    switch (themeItem) {
        case Enums::ThemeItem::CardFace:
            shop->ChangeCardFaces(id);
            break;
        case Enums::ThemeItem::CardBack:
            shop->ChangeCardBacks(id);
            break;
        case Enums::ThemeItem::Background:
            shop->ChangeBackground(id);
            break;
        case Enums::ThemeItem::Table:
            // For a table the tile passes the id to UserPrefs itself and then has the shop update;
            // the other kinds leave both to the shop's own methods.
            UserPrefs::Tabel(id);
            shop->UpdateUI();
            break;
    }
}

// Covers the tile's own parts; shop and sprite are not passed through the map here.
void ThemeItem::remapReferences(const ObjectMap& map) {
    map.remapInPlace(PriceTag);
    map.remapInPlace(PriceText);
    map.remapInPlace(ItemImage);
}

}  // namespace th

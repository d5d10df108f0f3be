// One tile of the shop: the article it offers, its price badge and its picture.
#pragma once

#include <string_view>

#include "cards/Enums.h"
#include "platform/Component.h"
#include "platform/Picture.h"

namespace th {

class GameObject;
class Image;
class Label;
class ThemeManager;

class ThemeItem final : public Cloneable<ThemeItem> {
  public:
    // The price badge (a panel with the price label) and the picture of the article.
    GameObject* PriceTag = nullptr;
    Label* PriceText = nullptr;
    Image* ItemImage = nullptr;
    // The article, copied from the template when the tile is made.
    int id = 0;
    Enums::ThemeItem themeItem = Enums::ThemeItem::CardFace;
    bool isBuyable = false;
    int price = 0;
    PictureRef sprite;
    // The shop that made the tile and takes its presses.
    ThemeManager* shop = nullptr;

    // Sizes the tile to its article's picture: the frame (first child) a little larger around
    // it, a "Backdrop" child as large as it, the price badge beneath.
    void fitToSprite();
    // Free or bought: selects the article; otherwise opens the purchase popup for it.
    void OnClick();
    // Whether id is in the bought list of category ti (none for a category outside 0 to 3).
    [[nodiscard]] static bool IsBought(int id, Enums::ThemeItem ti);
    // The stored key of a category's bought list, "" outside 0 to 3.
    [[nodiscard]] static std::string_view boughtKey(Enums::ThemeItem ti);

    void remapReferences(const ObjectMap& map) override;

    static constexpr float kFrame = 8.0F;
    static constexpr float kBadgeRow = 56.0F;

  protected:
    void awake() override;
};

}  // namespace th

// The theme shop: the four grids of articles, the selection and its highlight, and the hand-over
// to the purchase popup.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cards/Enums.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "profile/Themes.h"

namespace th {

class GameObject;

class ThemeManager final : public Cloneable<ThemeManager> {
  public:
    // Room between tiles in a grid.
    static constexpr float kTileGap = 26.0F;

    // The four grids; tiles are their children in article order.
    GameObject* CardFaceContent = nullptr;
    GameObject* CardBackContent = nullptr;
    GameObject* BackContent = nullptr;
    GameObject* TableContent = nullptr;
    // Tiles for faces, backs and backgrounds, and for table cloths; each carries a ThemeItem.
    GameObject* ThemeItemTemplate = nullptr;
    GameObject* TableThemeTemplate = nullptr;
    // The purchase popup (carries BuyItemManager).
    GameObject* BuyItemPopup = nullptr;
    std::vector<Themes> CardFaces;
    std::vector<Themes> CardBack;
    std::vector<Themes> Background;
    std::vector<Themes> Tables;
    Color selectedItemColor{0.2F, 1.0F, 0.2F, 1.0F};
    // Told when the player picks other card faces, for the pictures that show them.
    std::function<void()> onFacesChanged;
    // Told when the player picks an article of any category, once it is stored, for the
    // screen's pictures and background.
    std::function<void(Enums::ThemeItem, int)> onChosen;

    void ChangeCardFaces(int i);
    void ChangeCardBacks(int i);
    void ChangeBackground(int i);
    void ChangeTable(int i);
    // Opens the purchase popup for article id of category ti.
    void BuyItem(int id, Enums::ThemeItem ti);
    // Appends id and "," to the category's bought list and rebuilds its grid.
    void AddToBoughtItemList(int id, Enums::ThemeItem ti);
    // Selects article id of category ti by its category's operation.
    void Select(int id, Enums::ThemeItem ti);
    // Every tile white, then the four stored selections in the selected colour.
    void UpdateUI();
    // Rebuilds all four grids from the store and redraws the highlights.
    void Rebuild();
    // Gives the tiles the articles' pictures painted since the grids were built, and sizes and
    // places them anew; the highlights stay.
    void RefreshPictures();

    [[nodiscard]] const std::vector<Themes>* articles(Enums::ThemeItem ti) const;
    [[nodiscard]] GameObject* content(Enums::ThemeItem ti) const;
    // A tile's object name, e.g. "BackTile3", so scripts can press it.
    [[nodiscard]] static std::string tileName(Enums::ThemeItem ti, int id);
    // The tiles of a grid that are not on their way out, in order.
    [[nodiscard]] static std::vector<GameObject*> tiles(const GameObject* content);

    void remapReferences(const ObjectMap& map) override;

  protected:
    void start() override { Rebuild(); }

  private:
    void chosen(Enums::ThemeItem ti, int id) const;
    void SetUp(Enums::ThemeItem ti);
    void place(GameObject& tile, GameObject& content, std::size_t index) const;
};

}  // namespace th

// Building the shop's grids, selecting articles and drawing which one is chosen.
#include "profile/ThemeManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "profile/BuyItemManager.h"
#include "profile/ThemeItem.h"
#include "profile/UserPrefs.h"
#include "profile/UserProfileManager.h"

namespace th {
namespace {

// Colours the tile's first child, the frame that fitToSprite sizes, and not the article's own
// picture. A tile without children, or whose first child has no Image, stays as it is.
void tint(GameObject& tile, Color colour) {
    if (tile.childCount() == 0) {
        return;
    }
    if (auto* picture = tile.child(0).getComponent<Image>()) {
        picture->setColor(colour);
    }
}

// The position counts live tiles, as ThemeManager::tiles returns them, not raw children. A null
// grid gives an empty list, so there every position throws; with 5 tiles, position 5 throws "no
// tile 5 among 5". UpdateUI relies on the exception to notice a stored selection that has no tile.
GameObject& tileAt(const GameObject* content, int position) {
    const std::vector<GameObject*> all = ThemeManager::tiles(content);
    if (position < 0 || static_cast<std::size_t>(position) >= all.size()) {
        throw std::out_of_range("no tile " + std::to_string(position) + " among " +
                                std::to_string(all.size()));
    }
    return *all[static_cast<std::size_t>(position)];
}

}  // namespace

// The enum's numeric value indexes the prefixes, so their order has to follow the enum's. A value
// outside 0 to 3 falls back to the bare "Tile": value 7 with id 2 gives "Tile2".
std::string ThemeManager::tileName(Enums::ThemeItem ti, int id) {
    static constexpr const char* prefixes[] = {"FaceTile", "BackTile", "BackgroundTile",
                                               "TableTile"};
    const int k = static_cast<int>(ti);
    return std::string(k >= 0 && k < 4 ? prefixes[k] : "Tile") + std::to_string(id);
}

// Destroyed tiles are skipped because SetUp adds the new tiles right after destroying the old
// ones. Counting the old ones would shift the positions that tileAt and RefreshPictures match with
// articles.
std::vector<GameObject*> ThemeManager::tiles(const GameObject* content) {
    std::vector<GameObject*> live;
    if (content == nullptr) {
        return live;
    }
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        GameObject& tile = content->child(i);
        if (!tile.isDestroyed()) {
            live.push_back(&tile);
        }
    }
    return live;
}

// The pointer leads to the manager's own list, not to a copy. It is null just for a value that is
// none of the four categories.
const std::vector<Themes>* ThemeManager::articles(Enums::ThemeItem ti) const {
    switch (ti) {
        case Enums::ThemeItem::CardFace:
            return &CardFaces;
        case Enums::ThemeItem::CardBack:
            return &CardBack;
        case Enums::ThemeItem::Background:
            return &Background;
        case Enums::ThemeItem::Table:
            return &Tables;
    }
    return nullptr;
}

GameObject* ThemeManager::content(Enums::ThemeItem ti) const {
    switch (ti) {
        case Enums::ThemeItem::CardFace:
            return CardFaceContent;
        case Enums::ThemeItem::CardBack:
            return CardBackContent;
        case Enums::ThemeItem::Background:
            return BackContent;
        case Enums::ThemeItem::Table:
            return TableContent;
    }
    return nullptr;
}

// The highlights come last: SetUp replaces the tiles, so a tint applied earlier would be lost with
// the old ones.
void ThemeManager::Rebuild() {
    for (const auto ti : {Enums::ThemeItem::CardFace, Enums::ThemeItem::CardBack,
                          Enums::ThemeItem::Background, Enums::ThemeItem::Table}) {
        SetUp(ti);
    }
    UpdateUI();
}

// Works on the existing tiles instead of calling SetUp, which is why their tint survives. The tile
// at position k takes the picture of the article at position k.
void ThemeManager::RefreshPictures() {
    for (const auto ti : {Enums::ThemeItem::CardFace, Enums::ThemeItem::CardBack,
                          Enums::ThemeItem::Background, Enums::ThemeItem::Table}) {
        GameObject* grid = content(ti);
        const std::vector<Themes>* list = articles(ti);
        if (grid == nullptr || list == nullptr) {
            continue;
        }
        std::size_t index = 0;
        for (GameObject* tile : tiles(grid)) {
            ThemeItem* item = tile->getComponent<ThemeItem>();
            if (item != nullptr && index < list->size()) {
                item->sprite = (*list)[index].sprite;
                if (item->ItemImage != nullptr) {
                    item->ItemImage->setPicture(item->sprite);
                }
                // The size has to be settled first, because place derives the cell from the tile's
                // current size.
                item->fitToSprite();
                place(*tile, *grid, index);
            }
            // Counts tiles without a ThemeItem too, so that the tiles after them still meet their
            // own article.
            ++index;
        }
    }
}

// Without a grid, or without a template that carries a ThemeItem, this returns before anything is
// destroyed, so existing tiles remain.
void ThemeManager::SetUp(Enums::ThemeItem ti) {
    GameObject* grid = content(ti);
    GameObject* templ = ti == Enums::ThemeItem::Table ? TableThemeTemplate : ThemeItemTemplate;
    ThemeItem* fields = templ != nullptr ? templ->getComponent<ThemeItem>() : nullptr;
    if (grid == nullptr || fields == nullptr) {
        return;
    }
    // The loop runs over the separate list that tiles returns, so destroying a tile cannot disturb
    // the iteration.
    for (GameObject* old : tiles(grid)) {
        engine().destroy(*old);
    }
    std::size_t index = 0;
    // The list can be dereferenced unchecked: content and articles cover the same four categories,
    // so a grid that is not null implies a list.
    for (const Themes& article : *articles(ti)) {
        // The template itself is filled in before each instantiate, because the new tile gets its
        // article by being copied from it. Afterwards the template still holds the last article's
        // values.
        fields->id = article.id;
        fields->themeItem = article.themeItem;
        fields->isBuyable = article.isBuyable;
        fields->price = article.price;
        fields->sprite = article.sprite;
        fields->shop = this;
        GameObject& tile = engine().instantiate(*templ, grid);
        tile.setName(tileName(ti, article.id));
        tile.setActive(true);
        tile.getComponent<ThemeItem>()->fitToSprite();
        place(tile, *grid, index++);
    }
}

// Example: a tile of 100 by 120 in a grid of 400 by 600 makes cells of 126 by 146 and 3 columns.
// With 8 articles, index 4 falls in column 1, row 1, at x = -189 + 189 = 0 and y = 300 - 219 = 81.
// The tile must already have its size and its ThemeItem's category.
void ThemeManager::place(GameObject& tile, GameObject& content, std::size_t index) const {
    // Rows fill from the top left; the grid is centred in its container.
    const float cellW = tile.size().x + kTileGap;
    const float cellH = tile.size().y + kTileGap;
    // At least one column, even when a cell is wider than the grid; otherwise the remainder and
    // division below would be by zero.
    const int columns = std::max(1, static_cast<int>(std::floor(content.size().x / cellW)));
    const auto count =
        static_cast<int>(articles(tile.getComponent<ThemeItem>()->themeItem)->size());
    // A single short row is centred by the columns it fills: 2 articles with cells of 126 sit at x
    // = -63 and 63, although 3 columns would fit.
    const int used = std::min(columns, std::max(1, count));
    const int column = static_cast<int>(index) % columns;
    const int row = static_cast<int>(index) / columns;
    const float x =
        -cellW * static_cast<float>(used) / 2.0F + cellW * (static_cast<float>(column) + 0.5F);
    const float y = content.size().y / 2.0F - cellH * (static_cast<float>(row) + 0.5F);
    tile.setLocalPosition({x, y, 0.0F});
}

// The selection is stored first because UpdateUI reads it back from UserPrefs, and the listeners
// run once both the store and the highlight are current. The other three Change methods keep the
// same order.
void ThemeManager::ChangeCardFaces(int i) {
    UserPrefs::CardFace(i);
    UpdateUI();
    chosen(Enums::ThemeItem::CardFace, i);
    if (onFacesChanged) {
        onFacesChanged();
    }
}

void ThemeManager::ChangeCardBacks(int i) {
    UserPrefs::CardBack(i);
    UpdateUI();
    chosen(Enums::ThemeItem::CardBack, i);
}

void ThemeManager::ChangeBackground(int i) {
    UserPrefs::Background(i);
    UpdateUI();
    chosen(Enums::ThemeItem::Background, i);
}

void ThemeManager::ChangeTable(int i) {
    UserPrefs::Tabel(i);
    UpdateUI();
    chosen(Enums::ThemeItem::Table, i);
}

// Calling an empty std::function throws, so a missing listener is checked for here.
void ThemeManager::chosen(Enums::ThemeItem ti, int id) const {
    if (onChosen) {
        onChosen(ti, id);
    }
}

// Goes through the Change methods so that storing, highlighting and notifying happen together. A
// value outside the four categories does nothing.
void ThemeManager::Select(int id, Enums::ThemeItem ti) {
    switch (ti) {
        case Enums::ThemeItem::CardFace:
            ChangeCardFaces(id);
            break;
        case Enums::ThemeItem::CardBack:
            ChangeCardBacks(id);
            break;
        case Enums::ThemeItem::Background:
            ChangeBackground(id);
            break;
        case Enums::ThemeItem::Table:
            ChangeTable(id);
            break;
    }
}

// The id serves directly as the list position, as Themes requires. The popup opens even if no
// article was found, then with the fallback cost; an unknown category gets that cost without a log
// line.
void ThemeManager::BuyItem(int id, Enums::ThemeItem ti) {
    const std::vector<Themes>* list = articles(ti);
    int cost = 99999;
    if (list != nullptr && id >= 0 && static_cast<std::size_t>(id) < list->size()) {
        cost = (*list)[static_cast<std::size_t>(id)].price;
    } else if (list != nullptr) {
        // No such article: a price no balance reaches keeps the pay button idle.
        Log::line("Exception BuyItem: no article " + std::to_string(id));
    }
    if (BuyItemPopup == nullptr) {
        return;
    }
    // The offer is in place before the popup opens and shows it.
    if (auto* popup = BuyItemPopup->getComponent<BuyItemManager>()) {
        popup->id = id;
        popup->cost = cost;
        popup->themeItem = ti;
    }
    BuyItemPopup->setActive(true);
}

// Every id is followed by a comma, the last one too: "3,7," becomes "3,7,9," when 9 is added. The
// list is written before SetUp, so the new tiles are made with the purchase already stored.
void ThemeManager::AddToBoughtItemList(int id, Enums::ThemeItem ti) {
    const std::string_view key = ThemeItem::boughtKey(ti);
    if (key.empty()) {
        return;
    }
    SettingsStore& store = UserProfileManager::store();
    store.setString(key, store.getString(key) + std::to_string(id) + ",");
    SetUp(ti);
}

void ThemeManager::UpdateUI() {
    const Enums::ThemeItem order[] = {Enums::ThemeItem::CardFace, Enums::ThemeItem::CardBack,
                                      Enums::ThemeItem::Background, Enums::ThemeItem::Table};
    for (const auto ti : order) {
        // All tiles are whitened first, so the previous selection loses its colour without having
        // to be remembered.
        for (GameObject* tile : tiles(content(ti))) {
            tint(*tile, Color::white());
        }
    }
    // UserPrefs does not check ranges, so a stored selection may have no tile. The exception from
    // tileAt then becomes a log line, and the categories after that one get no highlight in this
    // pass.
    try {
        tint(tileAt(CardFaceContent, UserPrefs::CardFace()), selectedItemColor);
        tint(tileAt(CardBackContent, UserPrefs::CardBack()), selectedItemColor);
        tint(tileAt(BackContent, UserPrefs::Background()), selectedItemColor);
        tint(tileAt(TableContent, UserPrefs::Tabel()), selectedItemColor);
    } catch (const std::exception& e) {
        Log::line(std::string("Exception UpdateUI: ") + e.what());
    }
}

// Takes the fields' addresses so that each pointer is rewritten in place. A new GameObject field
// of this class belongs in this list as well.
void ThemeManager::remapReferences(const ObjectMap& map) {
    for (GameObject** ref : {&CardFaceContent, &CardBackContent, &BackContent, &TableContent,
                             &ThemeItemTemplate, &TableThemeTemplate, &BuyItemPopup}) {
        map.remapInPlace(*ref);
    }
}

}  // namespace th

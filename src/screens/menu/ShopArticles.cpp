// Authoring the shop's four lists from the art the game draws: the id is the list position.
#include "screens/menu/ShopArticles.h"

#include <algorithm>
#include <array>
#include <span>

#include "assets/ArtCatalog.h"
#include "screens/menu/ShopArt.h"

namespace th {
namespace {

// Prices by id; 0 is free. Background 12 is the first launch's and free.
constexpr std::array<int, 5> kFacePrices{0, 2000, 3000, 2500, 1500};
constexpr std::array<int, 6> kBackPrices{0, 0, 1000, 1500, 2500, 4000};
// The position is the id, so a price inserted in the middle would shift every article after it.
constexpr std::array<int, 16> kBackgroundPrices{0,    0,    1000, 1000, 1500, 1500, 2000, 2000,
                                                2500, 2500, 3000, 3000, 0,    4000, 5000, 6000};
constexpr std::array<int, 6> kClothPrices{0, 0, 1500, 2000, 3000, 4500};

// The spans point at the constant arrays above, so they stay valid after the return.
std::span<const int> prices(Enums::ThemeItem category) {
    switch (category) {
        case Enums::ThemeItem::CardFace:
            return kFacePrices;
        case Enums::ThemeItem::CardBack:
            return kBackPrices;
        case Enums::ThemeItem::Background:
            return kBackgroundPrices;
        case Enums::ThemeItem::Table:
            return kClothPrices;
    }
    // A value outside the enum gets an empty list, which makes its prices 0 and its article list
    // empty.
    return {};
}

int artCount(Enums::ThemeItem category) {
    switch (category) {
        case Enums::ThemeItem::CardFace:
            // Counts whole sets, not single cards, because a set is sold as one article.
            return ArtCatalog::faceSetCount();
        case Enums::ThemeItem::CardBack:
            return ArtCatalog::count(ArtCategory::CardBack);
        case Enums::ThemeItem::Background:
            return ArtCatalog::count(ArtCategory::Background);
        case Enums::ThemeItem::Table:
            return ArtCatalog::count(ArtCategory::TableCloth);
    }
    return 0;
}

PictureRef tilePicture(Enums::ThemeItem category, int id) {
    switch (category) {
        case Enums::ThemeItem::CardFace:
            return ShopArt::faceSet(id);
        case Enums::ThemeItem::CardBack:
            return ShopArt::back(id);
        case Enums::ThemeItem::Background:
            return ShopArt::background(id);
        case Enums::ThemeItem::Table:
            return ShopArt::cloth(id);
    }
    return nullptr;
}

}  // namespace

int ShopArticles::price(Enums::ThemeItem category, int id) {
    const std::span<const int> list = prices(category);
    // An id outside the list costs 0, just like a free article, so a price of 0 doesn't prove that
    // the article exists. Background 13 gives 4000, while 12 and 99 both give 0.
    return id >= 0 && static_cast<std::size_t>(id) < list.size()
               ? list[static_cast<std::size_t>(id)]
               : 0;
}

std::vector<Themes> ShopArticles::unpainted(Enums::ThemeItem category) {
    std::vector<Themes> articles;
    // Only art that exists is offered, and every piece of it has a price entry.
    const int count = std::min(artCount(category), static_cast<int>(prices(category).size()));
    for (int id = 0; id < count; ++id) {
        const int cost = price(category, id);
        // The flag is true only for articles that cost something. The null picture is what paint()
        // looks for.
        articles.push_back({id, category, cost > 0, cost, nullptr});
    }
    return articles;
}

void ShopArticles::paint(std::vector<Themes>& articles) {
    for (Themes& article : articles) {
        // Articles that already have a picture are skipped, so calling this again is cheap; one
        // whose picture came back null is tried again.
        if (article.sprite == nullptr) {
            article.sprite = tilePicture(article.themeItem, article.id);
        }
    }
}

std::vector<Themes> ShopArticles::list(Enums::ThemeItem category) {
    // Paints every tile at once; a caller that needs only ids and prices can stop at unpainted().
    std::vector<Themes> articles = unpainted(category);
    paint(articles);
    return articles;
}

}  // namespace th

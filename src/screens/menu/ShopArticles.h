// The articles the shop offers in each category, their prices and tile pictures.
#pragma once

#include <vector>

#include "cards/Enums.h"
#include "profile/Themes.h"

namespace th {

// A round is staked at 500 and a win pays 1500: the dearest articles take a few good games.
class ShopArticles {
  public:
    [[nodiscard]] static std::vector<Themes> list(Enums::ThemeItem category);
    // The same articles with no tile pictures yet: the menu opens without painting the shop.
    [[nodiscard]] static std::vector<Themes> unpainted(Enums::ThemeItem category);
    // Paints the tile picture of every article that has none.
    static void paint(std::vector<Themes>& articles);
    // The price of article id of a category; 0 for a free article.
    [[nodiscard]] static int price(Enums::ThemeItem category, int id);
};

}  // namespace th

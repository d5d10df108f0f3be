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
    // The price of article id of a category; 0 for a free article.
    [[nodiscard]] static int price(Enums::ThemeItem category, int id);
};

}  // namespace th

// Row icons from the game's own pictures: rounds, wins, the wheel, the gift and the suits.
#include "screens/menu/RewardRowArt.h"

#include "assets/ArtCatalog.h"

namespace th {
namespace {

// The trump symbols go Clubs, Diamonds, Hearts, Spades.
PictureRef suit(int suitNumber) {
    return ArtCatalog::get(ArtCategory::TrumpSymbol, suitNumber - 1);
}

}  // namespace

PictureRef RewardRowArt::icon(int id) {
    switch (id) {
        case 1:
        case 108:
            return ArtCatalog::icon(MenuIcon::Play);
        case 5:
        case 6:
        case 7:
        case 107:
            return ArtCatalog::get(ArtCategory::ChipStack, 0);
        case 101:
            return ArtCatalog::icon(MenuIcon::Wheel);
        case 102:
            return ArtCatalog::icon(MenuIcon::DailyReward);
        case 103:
            return suit(4);
        case 104:
            return suit(3);
        case 105:
            return suit(1);
        case 106:
            return suit(2);
        case 109:
            return ArtCatalog::icon(MenuIcon::PrivateTable);
        case 110:
            return ArtCatalog::icon(MenuIcon::Coins);
        default:
            return ArtCatalog::icon(MenuIcon::Achievements);
    }
}

}  // namespace th

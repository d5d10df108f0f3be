// The player's four theme selections (card face, card back, background, table cloth).
#pragma once

namespace th {

// Class-wide properties straight on the store bound to UserProfileManager; no checks.
class UserPrefs {
  public:
    [[nodiscard]] static int CardFace();
    static void CardFace(int value);
    [[nodiscard]] static int CardBack();
    static void CardBack(int value);
    [[nodiscard]] static int Background();
    static void Background(int value);
    [[nodiscard]] static int Tabel();
    static void Tabel(int value);
};

}  // namespace th

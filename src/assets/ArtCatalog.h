// Every generated picture of the game, by category and id, drawn on first use and kept.
//
// Usage (main thread only):
//
//   PictureRef back = ArtCatalog::get(ArtCategory::CardBack, UserPrefs::CardBack());
//   std::vector<PictureRef> faces = ArtCatalog::faceSet(0);      // the 30 faces, table order
//   PictureRef seven = ArtCatalog::cardFace(0, FaceLayout::index(3, 16));
//   int backgrounds = ArtCatalog::count(ArtCategory::Background);  // shop grid size
//
// Ids per category run from 0 to count − 1; the first four categories share their numbers with
// the shop's ThemeItem (CardFace 0, CardBack 1, Background 2, Table 3) and the ids with the
// stored theme selections. An id out of range gives nullptr (and a log line), never a crash.
//
//   CardFace       id = face set × 30 + face index (FaceLayout); 200 × 280
//   CardBack       200 × 280
//   Background     960 × 540, opaque; default background is 12
//   TableCloth     960 × 540, an oval table, transparent outside it
//   Avatar         256 × 256 round portraits; 0..3 the player's, 4.. the opponents'
//   TrumpSymbol    128 × 128; 0..3 suits 1..4, 4 the deferral (next two cards decide)
//   TargetPicture  200 × 280; 0 shows 5, 1 shows 3, 2 shows 2
//   ChipStack      160 × 160, one picture (id 0); its label is drawn by the screen
//   Icon           128 × 128, ids of MenuIcon (sound on is SoundOn, off is SoundOff)
//
// Pictures are drawn the first time they are asked for (a face set takes a few tens of
// milliseconds) and then shared: the same PictureRef comes back while anyone holds it. With a
// disk cache (setDiskCache) a picture is read back rather than painted, and the catalog lets go
// of pictures nobody holds; without one it keeps every picture until clear().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/MenuIcon.h"
#include "platform/Picture.h"

namespace th {

class ArtDiskCache;

enum class ArtCategory : int {
    CardFace = 0,
    CardBack = 1,
    Background = 2,
    TableCloth = 3,
    Avatar = 4,
    TrumpSymbol = 5,
    TargetPicture = 6,
    ChipStack = 7,
    Icon = 8,
};

inline constexpr int artCategoryCount = 9;

class ArtCatalog {
  public:
    [[nodiscard]] static PictureRef get(ArtCategory category, int id);
    [[nodiscard]] static int count(ArtCategory category);
    // A readable name for shop tiles and the asset sheet, e.g. "Vintage Q of Hearts".
    [[nodiscard]] static std::string name(ArtCategory category, int id);
    [[nodiscard]] static std::string_view categoryName(ArtCategory category);

    [[nodiscard]] static int faceSetCount();
    [[nodiscard]] static PictureRef cardFace(int set, int faceIndex);
    // The 30 faces of a set in the table's order; empty for an unknown set.
    [[nodiscard]] static std::vector<PictureRef> faceSet(int set);
    [[nodiscard]] static PictureRef icon(MenuIcon icon) {
        return get(ArtCategory::Icon, static_cast<int>(icon));
    }

    // Drops every cached picture (holders of a PictureRef keep theirs).
    static void clear();

    // Pictures are read from and stored in `disk` from now on; nullptr paints every time.
    static void setDiskCache(std::shared_ptr<const ArtDiskCache> disk);
    // Whether drawn pictures are kept for the run: only when no disk cache can give them back.
    [[nodiscard]] static bool keepsPictures();
    // A picture made from the art (a shop tile, a menu plate): read from the disk cache under
    // `key` when there, else drawn by `draw` at width × height and stored. Not kept in memory.
    // A picture the disk cache holds can let go of its pixels and read them back (Picture::
    // reread), so `draw` is kept for when the file has gone: it must not hold references.
    [[nodiscard]] static Picture derived(const std::string& key, int width, int height,
                                         std::function<void(Picture&)> draw);

    // Unwatched runs (unattended rounds) take blank pictures at their drawn sizes: the rules
    // and the layout stay the same, and the painting, most of such a run's time, is saved.
    static void setBlank(bool blank) { blank_ = blank; }
    [[nodiscard]] static bool blank() { return blank_; }
    // The width and height every picture of the category is drawn at.
    [[nodiscard]] static std::pair<int, int> size(ArtCategory category);

  private:
    [[nodiscard]] static Picture draw(ArtCategory category, int id);
    [[nodiscard]] static Picture drawOrRead(ArtCategory category, int id);
    [[nodiscard]] static std::function<std::vector<std::uint8_t>()> rereadFrom(
        std::shared_ptr<const ArtDiskCache> folder, std::string key, int width, int height,
        std::function<void(Picture&)> draw);

    static inline bool blank_ = false;
};

}  // namespace th

// The catalog's cache and the dispatch to each painter.
#include "assets/ArtCatalog.h"

#include <map>
#include <optional>
#include <utility>

#include "assets/ArtDiskCache.h"
#include "assets/AvatarPainter.h"
#include "assets/BackgroundPainter.h"
#include "assets/CardBackPainter.h"
#include "assets/CardFaceLook.h"
#include "assets/CardFacePainter.h"
#include "assets/FaceLayout.h"
#include "assets/IconPainter.h"
#include "assets/SymbolPainter.h"
#include "assets/TableClothPainter.h"
#include "platform/Log.h"

namespace th {

namespace {

// Kept strongly only without a disk cache to read a dropped picture back from.
struct Cached {
    // Strong reference, set only while no disk cache is installed. It is what keeps a picture
    // alive once its last user lets go.
    PictureRef kept;
    // Follows the picture without owning it, so a repeated request finds the copy somebody still
    // holds instead of making a second one. Expired once nobody holds it.
    std::weak_ptr<const Picture> seen;
};

// Keyed by category number and id. Being a function's static, the map is built on the first call,
// so other static objects may ask for art while they are being constructed.
std::map<std::pair<int, int>, Cached>& cache() {
    static std::map<std::pair<int, int>, Cached> pictures;
    return pictures;
}

// Returned by reference because setDiskCache assigns through it. Null means that no disk cache is
// installed.
std::shared_ptr<const ArtDiskCache>& disk() {
    static std::shared_ptr<const ArtDiskCache> folder;
    return folder;
}

// Built from numbers rather than display names, so renaming a category or a theme leaves stored
// files valid: card back 3 has the key "1/3". Keys passed to derived from elsewhere share this
// space and must not take the same form.
std::string diskKey(ArtCategory category, int id) {
    return std::to_string(static_cast<int>(category)) + "/" + std::to_string(id);
}

// Ranks start at 7 and suits at 1, hence the two offsets: rank 12 and suit 3 pick entries 5 and 2,
// giving "Q of Hearts".
std::string cardName(int index) {
    static constexpr const char* suits[] = {"Clubs", "Diamonds", "Hearts", "Spades"};
    static constexpr const char* ranks[] = {"7", "8", "9", "10", "J", "Q", "K", "A"};
    return std::string(ranks[FaceLayout::rank(index) - 7]) + " of " +
           suits[FaceLayout::suit(index) - 1];
}

}  // namespace

int ArtCatalog::faceSetCount() {
    return CardFaceLook::count;
}

int ArtCatalog::count(ArtCategory category) {
    switch (category) {
        case ArtCategory::CardFace:
            return CardFaceLook::count * FaceLayout::count;
        case ArtCategory::CardBack:
            return CardBackPainter::count;
        case ArtCategory::Background:
            return BackgroundPainter::count;
        case ArtCategory::TableCloth:
            return TableClothPainter::count;
        case ArtCategory::Avatar:
            return AvatarPainter::count;
        case ArtCategory::TrumpSymbol:
            return SymbolPainter::trumpCount;
        case ArtCategory::TargetPicture:
            return SymbolPainter::targetCount;
        case ArtCategory::ChipStack:
            return 1;
        case ArtCategory::Icon:
            return menuIconCount;
    }
    // Reached only by a number cast to the enum that names no category. A count of 0 makes the
    // range checks in name and get refuse every id of it.
    return 0;
}

// The names stand in the order of the enum's values, so a new category needs its entry at the same
// position. The index is checked because get also logs through here for categories it has refused.
std::string_view ArtCatalog::categoryName(ArtCategory category) {
    static constexpr std::string_view names[artCategoryCount] = {
        "card faces",    "card backs",      "backgrounds", "table cloths", "avatars",
        "trump symbols", "target pictures", "chip stack",  "icons"};
    const auto index = static_cast<int>(category);
    return index >= 0 && index < artCategoryCount ? names[index] : "unknown";
}

std::string ArtCatalog::name(ArtCategory category, int id) {
    if (id < 0 || id >= count(category)) {
        return {};
    }
    switch (category) {
        case ArtCategory::CardFace:
            // Face ids run set after set: with 30 faces to a set, id 37 is face 7 of set 1, by 37
            // / 30 and 37 % 30.
            return std::string(CardFaceLook::get(id / FaceLayout::count).name) + " " +
                   cardName(id % FaceLayout::count);
        case ArtCategory::CardBack:
            return std::string(CardBackPainter::name(id));
        case ArtCategory::Background:
            return std::string(BackgroundPainter::name(id));
        case ArtCategory::TableCloth:
            return std::string(TableClothPainter::name(id));
        case ArtCategory::Avatar:
            return std::string(AvatarPainter::name(id));
        case ArtCategory::TrumpSymbol: {
            static constexpr const char* names[] = {"Clubs", "Diamonds", "Hearts", "Spades",
                                                    "Next two cards"};
            return names[id];
        }
        case ArtCategory::TargetPicture: {
            static constexpr const char* names[] = {"Target 5", "Target 3", "Target 2"};
            return names[id];
        }
        case ArtCategory::ChipStack:
            return "Chips";
        case ArtCategory::Icon:
            return std::string(IconPainter::name(static_cast<MenuIcon>(id)));
    }
    return {};
}

// Does no range check of its own; get has refused bad ids before calling. Each painter has to
// return the dimensions that size gives for its category, or derived will not store the result and
// it is painted anew on each request that finds no live copy.
Picture ArtCatalog::draw(ArtCategory category, int id) {
    switch (category) {
        case ArtCategory::CardFace: {
            const int index = id % FaceLayout::count;
            return CardFacePainter::paint(CardFaceLook::get(id / FaceLayout::count),
                                          FaceLayout::suit(index), FaceLayout::rank(index));
        }
        case ArtCategory::CardBack:
            return CardBackPainter::paint(id);
        case ArtCategory::Background:
            return BackgroundPainter::paint(id);
        case ArtCategory::TableCloth:
            return TableClothPainter::paint(id);
        case ArtCategory::Avatar:
            return AvatarPainter::paint(id);
        case ArtCategory::TrumpSymbol:
            return SymbolPainter::trumpBadge(id);
        case ArtCategory::TargetPicture:
            return SymbolPainter::targetCard(id);
        case ArtCategory::ChipStack:
            return SymbolPainter::chipStack();
        case ArtCategory::Icon:
            return IconPainter::paint(static_cast<MenuIcon>(id));
    }
    return {};
}

// Known without painting, which lets get make blank pictures and lets the disk cache look up a
// file by its size.
std::pair<int, int> ArtCatalog::size(ArtCategory category) {
    switch (category) {
        case ArtCategory::CardFace:
        case ArtCategory::CardBack:
        case ArtCategory::TargetPicture:
            return {200, 280};
        case ArtCategory::Background:
        case ArtCategory::TableCloth:
            return {960, 540};
        case ArtCategory::Avatar:
            return {256, 256};
        case ArtCategory::ChipStack:
            return {160, 160};
        case ArtCategory::TrumpSymbol:
        case ArtCategory::Icon:
            return {128, 128};
    }
    return {0, 0};
}

PictureRef ArtCatalog::get(ArtCategory category, int id) {
    if (id < 0 || id >= count(category)) {
        Log::warning("No picture " + std::to_string(id) + " among the " +
                     std::string(categoryName(category)));
        return nullptr;
    }
    auto& pictures = cache();
    const auto key = std::make_pair(static_cast<int>(category), id);
    // A painter may itself ask the catalog for another picture and so add entries while this
    // reference is in use. That works because inserting into a std::map leaves references to its
    // other elements valid; a container that moves its elements would not do here.
    Cached& entry = pictures[key];
    // Comes before the blank test, so a picture still held is handed out as it is, even if blank
    // mode was switched since it was made.
    if (PictureRef held = entry.seen.lock()) {
        return held;
    }
    const auto [width, height] = size(category);
    Picture picture = blank_ ? Picture(width, height) : drawOrRead(category, id);
    // Set after drawing, since the painter replaces the whole picture, and the disk format has no
    // field for a name.
    picture.name = std::string(categoryName(category)) + "/" + name(category, id);
    auto ref = std::make_shared<const Picture>(std::move(picture));
    entry.seen = ref;
    // With a disk cache the caller gets the only strong reference, and the picture goes when the
    // last holder drops it.
    entry.kept = disk() ? nullptr : ref;
    return ref;
}

Picture ArtCatalog::drawOrRead(ArtCategory category, int id) {
    const auto [width, height] = size(category);
    // The lambda captures the category and id by value, because derived may keep it inside the
    // picture's reread function long after this call has returned.
    return derived(diskKey(category, id), width, height,
                   [category, id](Picture& picture) { picture = draw(category, id); });
}

// Takes one of three ways: a blank picture, an unread one whose pixels come from disk later, or a
// freshly drawn one that is stored if it may be.
Picture ArtCatalog::derived(const std::string& key, int width, int height,
                            std::function<void(Picture&)> draw) {
    // Tested before the disk is touched, so blank pictures are never stored under a real key.
    if (blank_) {
        return Picture(width, height);
    }
    // A copy of the pointer, so the folder outlives a setDiskCache call for as long as this call
    // or a reread function made here still needs it.
    const std::shared_ptr<const ArtDiskCache> folder = disk();
    if (folder) {
        // Its pixels are read when first drawn, and let go of again once uploaded.
        if (folder->holds(key, width, height)) {
            Picture unread;
            unread.width = width;
            unread.height = height;
            unread.reread = rereadFrom(folder, key, width, height, std::move(draw));
            return unread;
        }
    }
    // A picture drawn only to make another one (a full background for its shop tile) is not
    // stored: the next start reads the one made from it and never asks for it.
    static thread_local int drawing = 0;
    // Counts the draws under way on this thread. The destructor lowers the count even when a
    // painter throws; otherwise later pictures would be taken for nested ones and never stored.
    struct Drawing {
        Drawing() { ++drawing; }
        ~Drawing() { --drawing; }
        Drawing(const Drawing&) = delete;
        Drawing& operator=(const Drawing&) = delete;
    };
    // Read before this draw is counted. A shop tile sees 0 and is stored; the background its
    // painter asks for sees 1 and is not.
    const bool forAnother = drawing > 0;
    Picture picture(width, height);
    {
        const Drawing inside;
        draw(picture);
    }
    // A painter may replace the picture with one of another size. Such a picture is returned but
    // not stored, as its file would never match the size asked for.
    if (folder && !forAnother && picture.width == width && picture.height == height) {
        folder->write(key, picture);
        picture.reread = rereadFrom(folder, key, width, height, std::move(draw));
    }
    return picture;
}

// The returned function owns its folder, key and painter, so it can run at any later time,
// whatever cache is installed by then.
std::function<std::vector<std::uint8_t>()> ArtCatalog::rereadFrom(
    std::shared_ptr<const ArtDiskCache> folder, std::string key, int width, int height,
    std::function<void(Picture&)> draw) {
    // Painted again, and stored again, only when the file was damaged or removed meanwhile
    // (a player emptying the cache).
    return
        [folder = std::move(folder), key = std::move(key), width, height, draw = std::move(draw)] {
            if (std::optional<Picture> stored = folder->read(key, width, height)) {
                // Moved explicitly, because a member of a local object would otherwise be copied
                // on return.
                return std::move(stored->rgba);
            }
            Picture painted(width, height);
            draw(painted);
            if (painted.width != width || painted.height != height) {
                // Pixels of another size would not fit the width and height the picture already
                // has, so none are returned.
                return std::vector<std::uint8_t>();
            }
            // The result is not needed: if storing fails, the painted pixels are still returned
            // and the next reread paints again.
            folder->write(key, painted);
            return std::move(painted.rgba);
        };
}

bool ArtCatalog::keepsPictures() {
    return disk() == nullptr;
}

void ArtCatalog::setDiskCache(std::shared_ptr<const ArtDiskCache> folder) {
    disk() = std::move(folder);
    // Pictures kept for want of a disk copy need not be kept any longer.
    for (auto& [key, entry] : cache()) {
        // When the cache is taken away, pictures still in use become strongly kept; those already
        // released stay gone and are painted when next asked for.
        entry.kept = disk() ? nullptr : entry.seen.lock();
    }
}

PictureRef ArtCatalog::cardFace(int set, int faceIndex) {
    // The face index is checked by itself because a bad one could still give a valid id: set 0
    // with face 30 would come out as face 0 of set 1.
    if (set < 0 || set >= faceSetCount() || faceIndex < 0 || faceIndex >= FaceLayout::count) {
        Log::warning("No card face " + std::to_string(faceIndex) + " in face set " +
                     std::to_string(set));
        return nullptr;
    }
    return get(ArtCategory::CardFace, set * FaceLayout::count + faceIndex);
}

std::vector<PictureRef> ArtCatalog::faceSet(int set) {
    std::vector<PictureRef> faces;
    if (set < 0 || set >= faceSetCount()) {
        Log::warning("No face set " + std::to_string(set));
        return faces;
    }
    faces.reserve(FaceLayout::count);
    for (int i = 0; i < FaceLayout::count; ++i) {
        faces.push_back(cardFace(set, i));
    }
    return faces;
}

// Also forgets pictures still held elsewhere, so the next get makes a second copy beside theirs.
// It must not run from inside a painter, as get holds a reference to its map entry while drawing.
void ArtCatalog::clear() {
    cache().clear();
}

}  // namespace th

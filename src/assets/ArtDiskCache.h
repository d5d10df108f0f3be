// Drawn pictures kept on disk between runs, so a later start reads its art instead of painting it.
//
// Usage:
//
//   ArtDiskCache disk(cacheRoot / "art", ArtDiskCache::codeVersion());
//   std::optional<Picture> back = disk.read("card backs/3", 200, 280);
//   if (!back) { back = CardBackPainter::paint(3); disk.write("card backs/3", *back); }
//
// Files live in a folder named by a hash of the art code's version, so a changed painter never
// reads an older build's pictures; the folders of other versions are removed on opening. Each
// file carries its key, size and a checksum of its pixels: a damaged, truncated or mismatched
// file reads as missing, and the caller draws the picture again. Writes go to a temporary file
// renamed over the old one, so a reader never sees half a picture.
//
// The pictures a first start needs are drawn when the game is built and installed with it
// (readAlsoFrom): they are read from there, in the same format, and never written; the
// player's cache holds the rest.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Picture.h"

namespace th {

class ArtDiskCache {
  public:
    // `root` is made when missing (failures only disable the cache, with one log line).
    ArtDiskCache(std::filesystem::path root, std::string_view version);

    // Pictures are looked for in this build's folder under `shippedRoot` first (read only);
    // a root without one is ignored.
    void readAlsoFrom(const std::filesystem::path& shippedRoot);
    [[nodiscard]] bool hasShipped() const { return !shipped_.empty(); }

    // The picture stored under `key` at width × height; nothing when it is missing or unusable.
    [[nodiscard]] std::optional<Picture> read(std::string_view key, int width, int height) const;
    // Whether a file of the picture is there, by its header and length alone: what read finds
    // when the pixels are wanted, unless the file was damaged or removed meanwhile.
    [[nodiscard]] bool holds(std::string_view key, int width, int height) const;
    // Stores the picture under `key`; false when it could not be written. The first failure is
    // logged with its reason; a full disk would otherwise log every picture of every start.
    bool write(std::string_view key, const Picture& picture) const;

    [[nodiscard]] bool usable() const { return usable_; }
    // The folder of this version's files.
    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }
    // The file a key at a size is stored in.
    [[nodiscard]] std::filesystem::path fileOf(std::string_view key, int width, int height) const;

    // A hash of the art code this build was made from (its painters' sources).
    [[nodiscard]] static std::string_view codeVersion();

  private:
    [[nodiscard]] std::uint64_t keyHash(std::string_view key, int width, int height) const;
    [[nodiscard]] std::optional<Picture> readFile(const std::filesystem::path& file,
                                                  std::string_view key, int width,
                                                  int height) const;
    // Opens the file and reads its header; false unless it is this key's at this size.
    [[nodiscard]] bool openChecked(const std::filesystem::path& file, std::string_view key,
                                   int width, int height, std::ifstream& in,
                                   std::uint64_t& checksum) const;
    void logFailure(const std::string& what, const std::string& reason) const;

    std::filesystem::path folder_;
    std::filesystem::path shipped_;
    std::uint64_t version_ = 0;
    bool usable_ = false;
    // Shared, so the cache stays copyable; writes may come from several threads.
    std::shared_ptr<std::atomic<bool>> failureLogged_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace th

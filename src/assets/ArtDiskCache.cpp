// Reading and writing cached pictures: a small checked header, then the raw pixels.
#include "assets/ArtDiskCache.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/Log.h"

#ifndef THREEHANDS_ART_VERSION
// Builds that define no version all hash this word and therefore share one folder.
#define THREEHANDS_ART_VERSION "unversioned"
#endif

namespace th {
namespace {

// Compared as a whole, so changing any byte makes all earlier files read as missing.
constexpr std::array<char, 8> kMagic = {'T', 'H', 'A', 'R', 'T', 0, 0, 1};
// The usual start value and multiplier of the 64-bit FNV-1a hash.
constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

// Written and read as raw memory, in the machine's own byte order. The order and sizes of the
// fields are the file format.
struct Header {
    std::array<char, 8> magic{};
    std::uint64_t key = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint64_t checksum = 0;
};
// 8 + 8 + 4 + 4 + 8 bytes leave no padding, and holds counts on this size when it checks a file's
// length.
static_assert(sizeof(Header) == 32);

// Passing an earlier result as the start value continues that hash, which is how keyHash chains
// its parts.
std::uint64_t fnv(std::string_view text, std::uint64_t hash = kFnvOffset) {
    for (const char c : text) {
        // The cast keeps a byte above 127 from being sign-extended into the upper bits where char
        // is signed.
        hash = (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
    }
    return hash;
}

// Eight bytes a step: a checksum of a background costs a fraction of a millisecond.
std::uint64_t checksumOf(const std::vector<std::uint8_t>& bytes) {
    // The length is mixed in first. A buffer of 20 bytes then takes two steps of eight and four
    // single bytes.
    std::uint64_t hash = kFnvOffset ^ bytes.size();
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word = 0;
        // Copied rather than read through a cast pointer, which would break the language's
        // aliasing rules.
        std::memcpy(&word, bytes.data() + i, 8);
        hash = (hash ^ word) * kFnvPrime;
        // Multiplying carries changes only towards the higher bits; the shift brings them back
        // down to the lower ones.
        hash ^= hash >> 29;
    }
    for (; i < bytes.size(); ++i) {
        hash = (hash ^ bytes[i]) * kFnvPrime;
    }
    return hash;
}

// Padded to 16 digits, so 255 becomes "00000000000000ff"; the seventeenth char is the closing
// zero. isVersionFolderName relies on this fixed length.
std::string hex(std::uint64_t value) {
    std::array<char, 17> text{};
    std::snprintf(text.data(), text.size(), "%016llx", static_cast<unsigned long long>(value));
    return text.data();
}

// Guards the deletion below: only names of the form hex makes are accepted, so other folders under
// the root stay.
bool isVersionFolderName(const std::string& name) {
    return name.size() == 16 && name.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Other builds' folders go: nothing will read them again.
void removeOtherVersions(const std::filesystem::path& root, const std::string& keep) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(root, error)) {
        const std::string name = entry.path().filename().string();
        if (name != keep && isVersionFolderName(name) && entry.is_directory(error)) {
            std::filesystem::remove_all(entry.path(), error);
        }
    }
}

}  // namespace

std::string_view ArtDiskCache::codeVersion() {
    return THREEHANDS_ART_VERSION;
}

// The cache counts as usable only once its folder exists. After a failure, writes are refused, but
// shipped pictures can still be read.
ArtDiskCache::ArtDiskCache(std::filesystem::path root, std::string_view version)
    : version_(fnv(version)) {
    const std::string name = hex(version_);
    folder_ = root / name;
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
        Log::line("No art cache in " + folder_.string() + ": " + error.message());
        return;
    }
    usable_ = true;
    removeOtherVersions(root, name);
}

// Version, key and size all go into the hash, the size as text such as "200x280", so one key can
// be stored at several sizes side by side.
std::uint64_t ArtDiskCache::keyHash(std::string_view key, int width, int height) const {
    std::uint64_t hash = fnv(key, version_);
    hash = fnv(std::to_string(width) + "x" + std::to_string(height), hash);
    return hash;
}

std::filesystem::path ArtDiskCache::fileOf(std::string_view key, int width, int height) const {
    return folder_ / (hex(keyHash(key, width, height)) + ".art");
}

void ArtDiskCache::readAlsoFrom(const std::filesystem::path& shippedRoot) {
    std::error_code error;
    // The same version hash names the folder here, so pictures shipped for a different version are
    // not found.
    const std::filesystem::path folder = shippedRoot / hex(version_);
    if (std::filesystem::is_directory(folder, error)) {
        shipped_ = folder;
    }
}

std::optional<Picture> ArtDiskCache::read(std::string_view key, int width, int height) const {
    // Only the file name is taken, since the same name is looked up in both the shipped folder and
    // the player's.
    const std::filesystem::path name = fileOf(key, width, height).filename();
    if (!shipped_.empty()) {
        // A damaged shipped file does not end the search; the player's copy is tried next.
        if (std::optional<Picture> shipped = readFile(shipped_ / name, key, width, height)) {
            return shipped;
        }
    }
    if (!usable_) {
        return std::nullopt;
    }
    return readFile(folder_ / name, key, width, height);
}

bool ArtDiskCache::holds(std::string_view key, int width, int height) const {
    const std::filesystem::path name = fileOf(key, width, height).filename();
    const std::optional<std::size_t> bytes = Picture::byteSize(width, height);
    // Reads the header and compares the length, but leaves the checksum unused, because checking
    // it would mean reading all the pixels.
    const auto whole = [&](const std::filesystem::path& file) {
        std::ifstream in;
        std::uint64_t checksum = 0;
        if (!bytes || !openChecked(file, key, width, height, in, checksum)) {
            return false;
        }
        in.seekg(0, std::ios::end);
        return in && static_cast<std::size_t>(in.tellg()) == sizeof(Header) + *bytes;
    };
    return (!shipped_.empty() && whole(shipped_ / name)) || (usable_ && whole(folder_ / name));
}

// On success the stream stands just behind the header, where readFile goes on with the pixels. The
// checksum means something only when the result is true.
bool ArtDiskCache::openChecked(const std::filesystem::path& file, std::string_view key, int width,
                               int height, std::ifstream& in, std::uint64_t& checksum) const {
    in.open(file, std::ios::binary);
    Header header;
    if (!in || !in.read(reinterpret_cast<char*>(&header), sizeof header)) {
        return false;
    }
    checksum = header.checksum;
    return header.magic == kMagic && header.key == keyHash(key, width, height) &&
           header.width == static_cast<std::uint32_t>(width) &&
           header.height == static_cast<std::uint32_t>(height);
}

std::optional<Picture> ArtDiskCache::readFile(const std::filesystem::path& file,
                                              std::string_view key, int width, int height) const {
    const std::optional<std::size_t> bytes = Picture::byteSize(width, height);
    std::ifstream in;
    std::uint64_t checksum = 0;
    if (!bytes || !openChecked(file, key, width, height, in, checksum)) {
        return std::nullopt;
    }
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.resize(*bytes);
    // The cheaper tests come first: enough bytes, then nothing after them, and only then the
    // checksum over all pixels.
    if (!in.read(reinterpret_cast<char*>(picture.rgba.data()),
                 static_cast<std::streamsize>(*bytes)) ||
        in.peek() != std::ifstream::traits_type::eof() || checksumOf(picture.rgba) != checksum) {
        return std::nullopt;
    }
    return picture;
}

bool ArtDiskCache::write(std::string_view key, const Picture& picture) const {
    // The pixels are brought back before their count is compared, as a picture may have let go of
    // them. An empty byteSize equals no count, so a size without one is refused too.
    if (!usable_ || picture.empty() || !picture.restorePixels() ||
        picture.rgba.size() != Picture::byteSize(picture.width, picture.height)) {
        return false;
    }
    Header header;
    header.magic = kMagic;
    header.key = keyHash(key, picture.width, picture.height);
    header.width = static_cast<std::uint32_t>(picture.width);
    header.height = static_cast<std::uint32_t>(picture.height);
    header.checksum = checksumOf(picture.rgba);
    const std::filesystem::path file = fileOf(key, picture.width, picture.height);
    // Unique per process and write, so two games starting together never share a temp file.
    static std::atomic<unsigned> written{0};
    std::filesystem::path temp = file;
    // The temporary file lies beside its target, which keeps the rename within one file system.
    temp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(written++);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(picture.rgba.data()),
                  static_cast<std::streamsize>(picture.rgba.size()));
        // Closed before the test, because buffered bytes may reach the disk only now, and a full
        // disk would show up here.
        out.close();
        if (!out) {
            // Taken before the removal, which could change errno.
            const std::string reason = std::generic_category().message(errno);
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            logFailure("write " + temp.string(), reason);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temp, file, error);
    if (error) {
        // Copied first, since the removal below overwrites the error.
        const std::string reason = error.message();
        std::filesystem::remove(temp, error);
        logFailure("store " + file.string(), reason);
        return false;
    }
    return true;
}

void ArtDiskCache::logFailure(const std::string& what, const std::string& reason) const {
    // exchange returns the earlier value, so of several threads failing at once just one logs.
    // Copies of the cache share the flag through its pointer.
    if (!failureLogged_->exchange(true)) {
        Log::warning("Art cache: could not " + what + " (" + reason +
                     "); pictures that cannot be kept are drawn again at the next start, and "
                     "further failures are not logged");
    }
}

}  // namespace th

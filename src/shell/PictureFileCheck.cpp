// Refusing a picture file by its kind, size and ending before any of it is decoded.
#include "shell/PictureFileCheck.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace th {
namespace {
constexpr std::uintmax_t kTail = 16;

std::string tailOf(const std::string& path, std::uintmax_t size) {
    std::ifstream in(path, std::ios::binary);
    const std::uintmax_t from = size > kTail ? size - kTail : 0;
    in.seekg(static_cast<std::streamoff>(from));
    std::string tail(static_cast<std::size_t>(size - from), '\0');
    in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    return in ? tail : std::string();
}
}  // namespace

bool PictureFileCheck::endsWhole(const std::string& tail) {
    static const std::string iend("IEND\xAE\x42\x60\x82", 8);
    if (tail.size() >= iend.size() &&
        tail.compare(tail.size() - iend.size(), iend.size(), iend) == 0) {
        return true;
    }
    const std::size_t marker = tail.rfind("\xFF\xD9");
    return marker != std::string::npos &&
           tail.find_first_not_of('\0', marker + 2) == std::string::npos;
}

std::string PictureFileCheck::refusal(const std::string& path, std::uintmax_t maxBytes) {
    std::error_code failed;
    if (!std::filesystem::is_regular_file(path, failed)) {
        return "not a picture file";
    }
    const std::uintmax_t size = std::filesystem::file_size(path, failed);
    if (failed) {
        return "the file cannot be measured";
    }
    if (size > maxBytes) {
        return "the file is larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MB";
    }
    if (!endsWhole(tailOf(path, size))) {
        return "not a whole PNG or JPEG picture";
    }
    return {};
}

}  // namespace th

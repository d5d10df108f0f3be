// Refusing a picture file by its kind and size before any of it is read.
#include "shell/PictureFileCheck.h"

#include <filesystem>
#include <system_error>

namespace th {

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
    return {};
}

}  // namespace th

// Temp folders made with mkdtemp, so parallel test runs never share one.
#include "TempFolder.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace th::test {

// Gives a test a real folder of its own and helpers that treat files as plain bytes. The
// constructor creates the folder or throws, and the destructor deletes it with its contents.
TempFolder::TempFolder() {
    // mkdtemp overwrites the six X characters in place, so the text must be writable and holds the
    // real path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "threehands-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temp folder");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string readFile(const std::filesystem::path& file) {
    std::error_code code;
    const auto size = std::filesystem::file_size(file, code);
    // A missing file yields an empty string, the same as an empty file.
    std::string bytes(code ? 0 : size, '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace th::test

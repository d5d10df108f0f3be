// What the fuzz targets share: a failed property aborts loudly, input as text, lines or a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

// Both libFuzzer and the corpus replay call this once per input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace th::fuzz {

// A property that must hold for every input; an abort is what the fuzzer and the sanitizers
// report as a crash, with the input saved.
inline void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "fuzz property broken: %s\n", what);
        std::abort();
    }
}

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline std::vector<std::string_view> split(std::string_view all, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= all.size()) {
        const auto end = all.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(all.substr(start));
            break;
        }
        parts.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Loaders that only take a path get the input through one file per process, rewritten for
// every input and removed when the process ends.
class ScratchFile {
  public:
    explicit ScratchFile(const std::string& suffix)
        : path_(std::filesystem::temp_directory_path() /
                ("threehands-fuzz-" + std::to_string(::getpid()) + suffix)) {}
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    [[nodiscard]] const std::string& write(const std::uint8_t* data, std::size_t size) {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return pathText_ = path_.string();
    }

  private:
    std::filesystem::path path_;
    std::string pathText_;
};

}  // namespace th::fuzz

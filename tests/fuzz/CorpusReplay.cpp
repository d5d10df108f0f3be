// Feeds every file of a fuzz target's corpus to the target, as one ordinary test.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzSupport.h"

namespace {
namespace fs = std::filesystem;

// Replays stored inputs through LLVMFuzzerTestOneInput without a fuzzing engine. The program takes
// its arguments in order, turns each into a sorted list of files, loads each file whole and feeds
// it to the target, with damaged copies if asked. A crash in the target ends the process, so
// reaching the last line is the pass. The exit status is 0 then, 1 when an argument yields no
// file, and 2 when there are no arguments.
std::vector<std::uint8_t> readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void feed(const std::vector<std::uint8_t>& bytes) {
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

// The file cut at eight places and with a byte flipped at eight others: damaged copies of a
// large valid input without committing them.
int feedSlices(const std::vector<std::uint8_t>& bytes) {
    constexpr std::size_t kCuts = 8;
    int fed = 0;
    for (std::size_t i = 1; i <= kCuts; ++i) {
        // Dividing by nine keeps the cuts inside the file: 900 bytes are cut at 100, 200 and so on
        // up to 800. Very short files repeat some cuts.
        const std::size_t at = bytes.size() * i / (kCuts + 1);
        feed(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(at)));
        std::vector<std::uint8_t> flipped = bytes;
        // An empty file has no byte to flip, and the modulo would divide by zero; it is fed
        // unchanged and still counted.
        if (!flipped.empty()) {
            flipped[at % flipped.size()] ^= 0xFFU;
        }
        feed(flipped);
        fed += 2;
    }
    return fed;
}

std::vector<fs::path> filesIn(const fs::path& where) {
    std::vector<fs::path> files;
    if (fs::is_directory(where)) {
        for (const auto& entry : fs::directory_iterator(where)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
    } else if (fs::is_regular_file(where)) {
        files.push_back(where);
    }
    // Directory order is unspecified; sorting makes each run feed the files in the same order.
    std::sort(files.begin(), files.end());
    return files;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::string(argv[1]) == "--help") {
        std::printf(
            "Usage: %s [--slices] CORPUS_DIR_OR_FILE...\n"
            "Feeds every file to the fuzz target; --slices also feeds damaged copies "
            "of the files named after it.\n",
            argv[0]);
        return argc < 2 ? 2 : 0;
    }
    bool slices = false;
    int fed = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--slices") {
            slices = true;
            continue;
        }
        const auto files = filesIn(argv[i]);
        // A missing path and an empty directory both end here, so a mistyped corpus cannot pass by
        // feeding nothing.
        if (files.empty()) {
            std::fprintf(stderr, "%s: no inputs in %s\n", argv[0], argv[i]);
            return 1;
        }
        for (const fs::path& file : files) {
            const auto bytes = readAll(file);
            feed(bytes);
            ++fed;
            if (slices) {
                fed += feedSlices(bytes);
            }
        }
    }
    std::printf("%d inputs replayed without a crash\n", fed);
    return 0;
}

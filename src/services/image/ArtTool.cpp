// threehands-art: writes the generated art and sounds to files so people can review them.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "BuildInfo.h"
#include "assets/ArtCatalog.h"
#include "assets/AssetSheet.h"
#include "assets/SoundCues.h"
#include "assets/WindowIconPainter.h"
#include "services/image/ImageCodec.h"
#include "services/image/OutputFile.h"
#include "text/Fonts.h"

namespace {

using namespace th;

// Turns command line options into files in two passes. The first pass checks the options and
// queues a job for each file to write; the second runs the jobs in order. A bad option therefore
// ends the program before anything is written. The exit code is 0 on success, 1 when a job fails
// and 2 when the command line is wrong.
constexpr const char* usage =
    "Usage: threehands-art [options]\n"
    "Writes the game's generated pictures and sounds to files for review.\n"
    "\n"
    "  --sheet FILE                 every picture, labelled, on one PNG sheet\n"
    "  --card SET INDEX FILE        one card face (SET 0..2, INDEX 0..29 in the table's order)\n"
    "  --picture CATEGORY ID FILE   any picture; CATEGORY 0 faces, 1 backs, 2 backgrounds,\n"
    "                               3 cloths, 4 avatars, 5 trump symbols, 6 targets, 7 chips,\n"
    "                               8 icons\n"
    "  --sound CUE FILE             one sound cue (0..8) as a 16-bit mono WAV file\n"
    "  --icon SIZE FILE             the game's icon, SIZE pixels square (1..1024), as a PNG\n"
    "  --icon-svg FILE              the game's icon as a scalable SVG drawing\n"
    "  --font FILE                  TrueType font for the lettering (default DejaVu Sans)\n"
    "  --version                    the version and the commit it was built from\n"
    "  --help                       this text\n";

// Returns the exit code for a wrong command line, so main can report and leave in one statement.
int fail(const std::string& message) {
    std::fprintf(stderr, "threehands-art: %s (see --help)\n", message.c_str());
    return 2;
}

// Accepts the text only when the whole of it is a number that fits an int. "12x" stops early at
// the x and fails, as do empty text, a leading plus and overflow. Negative numbers pass, so
// callers check the range themselves.
bool parseInt(std::string_view text, int& value) {
    const auto* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
}

// Writes the lowest byte first, as WAV requires, whatever the machine's own byte order: 0x12345678
// goes out as 78 56 34 12.
void put32(std::ofstream& out, std::uint32_t v) {
    const char bytes[] = {static_cast<char>(v), static_cast<char>(v >> 8),
                          static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    out.write(bytes, 4);
}

void put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

bool writeWav(const SoundClip& clip, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    // Two bytes for each sample, since the clip is 16-bit mono.
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's head make 36. With 1000 samples it is 2036, in a file of 2044 bytes.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // Length of the format fields that follow, up to the bits per sample.
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, SoundClip::sampleRate);
    // Bytes per second, then bytes per sample frame, then bits per sample. All three follow from
    // 16-bit mono and must change together with it.
    put32(out, SoundClip::sampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (std::int16_t s : clip.samples) {
        put16(out, static_cast<std::uint16_t>(s));
    }
    // A failed open leaves the stream in a failed state in which later writes do nothing, so it is
    // still seen here.
    if (!out) {
        std::fprintf(stderr, "threehands-art: could not write %s\n", path.c_str());
        return false;
    }
    return true;
}

// An empty picture is reported separately from a failed write, and it is checked first because the
// picture is dereferenced for saving.
bool savePicture(const PictureRef& picture, const std::string& path) {
    if (!picture) {
        std::fprintf(stderr, "threehands-art: no such picture\n");
        return false;
    }
    if (!savePng(*picture, path)) {
        std::fprintf(stderr, "threehands-art: could not write %s\n", path.c_str());
        return false;
    }
    return true;
}

// Writes only if the file opened without an error, and prints whichever error text came first. The
// bytes are the string's own, without a terminating zero.
bool writeText(const std::string& text, const std::string& path) {
    OutputFile file(path);
    std::string error = file.error();
    if (error.empty()) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
        error = file.write(std::span<const std::uint8_t>(bytes, text.size()));
    }
    if (!error.empty()) {
        std::fprintf(stderr, "threehands-art: %s\n", error.c_str());
        return false;
    }
    return true;
}

// One file to write. False from run stops the program with exit code 1.
struct Job {
    std::function<bool()> run;
};

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    std::vector<Job> jobs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view option = args[i];
        // Tells whether n more arguments follow the current option. It sees i by reference, so it
        // must be asked before i moves on.
        const auto need = [&](std::size_t n) { return i + n < args.size(); };
        if (option == "--help" || option == "-h") {
            // Help and version end the program at once, and jobs queued by earlier options are not
            // run.
            std::fputs(usage, stdout);
            return 0;
        }
        if (option == "--version") {
            std::puts(buildVersionLine("threehands-art").c_str());
            return 0;
        }
        if (option == "--sheet" && need(1)) {
            const std::string file(args[++i]);
            jobs.push_back({[file] { return savePng(AssetSheet::compose(), file); }});
        } else if (option == "--font" && need(1)) {
            // Takes effect during parsing, before any job runs, so the font may come after the
            // pictures it is meant for.
            Fonts::setOverride(std::string(args[++i]));
        } else if ((option == "--card" && need(3)) || (option == "--picture" && need(3))) {
            int first = 0;
            int second = 0;
            if (!parseInt(args[i + 1], first) || !parseInt(args[i + 2], second)) {
                return fail("bad number in " + std::string(option) + " " +
                            std::string(args[i + 1]) + " " + std::string(args[i + 2]));
            }
            const bool isCard = option == "--card";
            // The first number is checked before it is used as a category. For cards the count of
            // all faces is divided by the number of sets: with the 3 sets of 30 in the usage text,
            // 90 / 3 = 30, so index 29 passes and 30 is refused.
            const bool inRange =
                isCard ? first >= 0 && first < ArtCatalog::faceSetCount() && second >= 0 &&
                             second < ArtCatalog::count(ArtCategory::CardFace) /
                                          ArtCatalog::faceSetCount()
                       : first >= 0 && first < artCategoryCount && second >= 0 &&
                             second < ArtCatalog::count(static_cast<ArtCategory>(first));
            if (!inRange) {
                return fail("no picture " + std::string(args[i + 1]) + " " +
                            std::string(args[i + 2]) + " for " + std::string(option));
            }
            const std::string file(args[i + 3]);
            // Steps over the three values, and the loop's own increment then reaches the next
            // option. The file name has to be read before this.
            i += 3;
            if (isCard) {
                jobs.push_back(
                    {[=] { return savePicture(ArtCatalog::cardFace(first, second), file); }});
            } else {
                // Captures copies, because the job runs after these local variables are gone.
                jobs.push_back({[=] {
                    return savePicture(ArtCatalog::get(static_cast<ArtCategory>(first), second),
                                       file);
                }});
            }
        } else if (option == "--sound" && need(2)) {
            int cue = 0;
            // The parse comes first, so the range is only tested on a number that was really read.
            if (!parseInt(args[i + 1], cue) || cue < 0 || cue >= SoundCues::count) {
                return fail("sound cue must be 0.." + std::to_string(SoundCues::count - 1));
            }
            const std::string file(args[i + 2]);
            i += 2;
            jobs.push_back({[=] { return writeWav(SoundCues::clip(cue), file); }});
        } else if (option == "--icon" && need(2)) {
            int side = 0;
            if (!parseInt(args[i + 1], side) || side < 1 || side > WindowIconPainter::largest) {
                return fail("icon size must be 1.." + std::to_string(WindowIconPainter::largest));
            }
            const std::string file(args[i + 2]);
            i += 2;
            // The icon is painted when the job runs, not while the options are still being read.
            jobs.push_back({[=] { return savePng(WindowIconPainter::paint(side), file); }});
        } else if (option == "--icon-svg" && need(1)) {
            const std::string file(args[++i]);
            jobs.push_back({[file] { return writeText(WindowIconPainter::svg(), file); }});
        } else if (option.starts_with("--sheet") || option.starts_with("--icon") ||
                   option.starts_with("--card") || option.starts_with("--picture") ||
                   option.starts_with("--sound") || option.starts_with("--font")) {
            // Reached when a known option has too few values after it, such as "--card 0 5" with
            // no file.
            return fail("missing argument for " + std::string(option));
        } else {
            return fail("unknown option " + std::string(option));
        }
    }
    // Also the result of giving only --font, which sets the lettering but queues no job.
    if (jobs.empty()) {
        return fail("nothing to do");
    }
    for (const Job& job : jobs) {
        // The first failure stops the run; files from earlier jobs stay and later jobs are not
        // tried.
        if (!job.run()) {
            return 1;
        }
    }
    return 0;
}

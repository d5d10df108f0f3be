// One font face with a glyph cache per pixel size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace th {

// A rasterized glyph: an 8-bit coverage bitmap placed relative to the pen on the baseline.
struct Glyph {
    int width = 0;
    int height = 0;
    int left = 0;  // from the pen to the bitmap's left edge
    int top = 0;   // from the baseline to the bitmap's top edge, negative above the line
    float advance = 0.0F;
    std::vector<std::uint8_t> coverage;
};

// Vertical measures of the face at one size, in pixels (descent is negative).
struct LineMetrics {
    float ascent = 0.0F;
    float descent = 0.0F;
    float lineGap = 0.0F;
    [[nodiscard]] float lineHeight() const { return ascent - descent + lineGap; }
};

struct FontLoad;

class Font {
  public:
    // Largest size a label may ask for; bigger requests are drawn at this size.
    static constexpr int maxSizePx = 512;
    // Real fonts are a few MB; anything far bigger is not worth reading into memory.
    static constexpr std::size_t maxFileBytes = 64U * 1024U * 1024U;

    // Reads and checks a font file. Logs nothing: the caller names the file once, with the reason.
    [[nodiscard]] static FontLoad load(const std::string& path);
    // Checks and opens a face from any bytes at all (truncated, corrupt, hostile); the font keeps
    // its own copy. `path` only names the face.
    [[nodiscard]] static FontLoad fromBytes(std::span<const std::uint8_t> bytes,
                                            std::string path = {});

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Cached; the reference stays valid for the life of the font.
    [[nodiscard]] const Glyph& glyph(char32_t code, int sizePx);
    [[nodiscard]] float kerning(char32_t left, char32_t right, int sizePx) const;
    [[nodiscard]] LineMetrics lineMetrics(int sizePx) const;
    // Whether the face has its own glyph for the character (not the missing-glyph box).
    [[nodiscard]] bool covers(char32_t code) const;
    [[nodiscard]] const std::string& path() const;

  private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    [[nodiscard]] static FontLoad open(std::vector<std::uint8_t> bytes, std::string path);
    std::unique_ptr<Impl> impl_;
};

// What reading a font gave: the face, or the reason there is none.
struct FontLoad {
    std::unique_ptr<Font> font;
    std::string error;  // empty when there is a font; otherwise short, for one log line
};

}  // namespace th

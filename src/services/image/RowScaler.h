// Shrinking a picture row by row as it is decoded, so the whole source never needs to be held.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Picture.h"

namespace th {

// A box filter: every source pixel counts once towards the output pixel it falls in.
class RowScaler {
  public:
    // outWidth and outHeight are at most the source's sides and at least 1.
    RowScaler(int sourceWidth, int sourceHeight, int outWidth, int outHeight, std::string name);

    // The next source row, sourceWidth RGBA pixels.
    void addRow(const std::uint8_t* rgba);
    // The output, once every source row has been added.
    [[nodiscard]] Picture take();

    // The size of a w×h picture fitted into fitWidth×fitHeight (never larger than it was); the
    // picture's own size when the box is not set.
    struct Size {
        int width;
        int height;
    };
    [[nodiscard]] static Size fitted(int w, int h, int fitWidth, int fitHeight);

  private:
    void flush();

    int sourceWidth_;
    int sourceHeight_;
    int row_ = 0;
    int outRow_ = 0;
    int rowsInSum_ = 0;
    std::vector<int> column_;       // the output column of each source column
    std::vector<int> columnCount_;  // how many source columns each output column takes
    std::vector<std::uint32_t> sum_;
    Picture out_;
};

}  // namespace th

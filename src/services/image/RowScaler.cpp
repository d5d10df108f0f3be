// Box-filtered shrinking, one source row at a time.
#include "services/image/RowScaler.h"

#include <algorithm>
#include <cmath>

namespace th {

// Averages blocks of source pixels into output pixels without holding the source. The constructor
// assigns source columns to output columns, addRow adds each row into shared sums, and flush turns
// those sums into one output row. Rows must arrive top to bottom, and take comes last because it
// moves the picture out.
RowScaler::RowScaler(int sourceWidth, int sourceHeight, int outWidth, int outHeight,
                     std::string name)
    : sourceWidth_(sourceWidth),
      sourceHeight_(sourceHeight),
      column_(static_cast<std::size_t>(sourceWidth)),
      columnCount_(static_cast<std::size_t>(outWidth), 0),
      sum_(static_cast<std::size_t>(outWidth) * 4, 0),
      out_(outWidth, outHeight, std::move(name)) {
    for (int x = 0; x < sourceWidth; ++x) {
        // Shrinking 5 columns to 2 gives 0, 0, 0, 1, 1, so the counts are 3 and 2; the 64-bit
        // product cannot overflow.
        const auto ox = static_cast<int>(static_cast<std::int64_t>(x) * outWidth / sourceWidth);
        column_[static_cast<std::size_t>(x)] = ox;
        ++columnCount_[static_cast<std::size_t>(ox)];
    }
}

void RowScaler::addRow(const std::uint8_t* rgba) {
    // Extra rows are ignored, and a zero source height returns before the division below.
    if (out_.empty() || row_ >= sourceHeight_) {
        return;
    }
    const auto outRow =
        static_cast<int>(static_cast<std::int64_t>(row_) * out_.height / sourceHeight_);
    // Flush first, since it writes to the row outRow_ still names.
    if (outRow != outRow_) {
        flush();
        outRow_ = outRow;
    }
    for (int x = 0; x < sourceWidth_; ++x) {
        std::uint32_t* into =
            &sum_[static_cast<std::size_t>(column_[static_cast<std::size_t>(x)]) * 4];
        const std::uint8_t* from = rgba + static_cast<std::size_t>(x) * 4;
        into[0] += from[0];
        into[1] += from[1];
        into[2] += from[2];
        into[3] += from[3];
    }
    ++rowsInSum_;
    ++row_;
    // No later row would trigger the last flush.
    if (row_ == sourceHeight_) {
        flush();
    }
}

void RowScaler::flush() {
    if (rowsInSum_ == 0) {
        return;
    }
    for (int ox = 0; ox < out_.width; ++ox) {
        const std::uint32_t n =
            static_cast<std::uint32_t>(columnCount_[static_cast<std::size_t>(ox)]) *
            static_cast<std::uint32_t>(rowsInSum_);
        std::uint32_t* from = &sum_[static_cast<std::size_t>(ox) * 4];
        std::uint8_t* to = out_.pixel(ox, outRow_);
        for (int c = 0; c < 4; ++c) {
            // Adding n / 2 rounds to nearest: a sum of 10 over 4 pixels gives 3.
            to[c] = n == 0 ? 0 : static_cast<std::uint8_t>((from[c] + n / 2) / n);
            from[c] = 0;
        }
    }
    rowsInSum_ = 0;
}

Picture RowScaler::take() {
    return std::move(out_);
}

RowScaler::Size RowScaler::fitted(int w, int h, int fitWidth, int fitHeight) {
    if (fitWidth <= 0 || fitHeight <= 0 || (w <= fitWidth && h <= fitHeight)) {
        return {w, h};
    }
    // The smaller ratio keeps the proportions: 400×100 into 100×50 gives 100×25.
    const double k =
        std::min(static_cast<double>(fitWidth) / w, static_cast<double>(fitHeight) / h);
    // A thin side could round to 0: 1000×2 into 100×100 becomes 100×1.
    return {std::clamp(static_cast<int>(std::lround(w * k)), 1, w),
            std::clamp(static_cast<int>(std::lround(h * k)), 1, h)};
}

}  // namespace th

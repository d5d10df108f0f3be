// Counts the process's allocations, so a benchmark can report what a frame or a redraw allocates.
#pragma once

namespace th {

class AllocationCounter {
  public:
    [[nodiscard]] static long long count();
    // Bytes asked for by those allocations.
    [[nodiscard]] static long long bytes();
};

}  // namespace th

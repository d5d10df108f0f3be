// Counts the program's operator new calls, so a benchmark can show a redraw allocates nothing.
#pragma once

namespace th::bench {

class AllocationCount {
  public:
    [[nodiscard]] static long long now();
};

}  // namespace th::bench

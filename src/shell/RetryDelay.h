// How long to wait before asking again after a failed load: 2 s, doubling up to 5 minutes.
#pragma once

namespace th {

// Asking again at once for ever would keep the network and the processor busy while offline.
class RetryDelay {
  public:
    static constexpr double kFirstSeconds = 2.0;
    static constexpr double kLongestSeconds = 300.0;

    // The wait after this failure; the next failure waits twice as long, up to the longest.
    double failed();
    // A success: the next failure waits the first delay again.
    void succeeded() { next_ = kFirstSeconds; }
    [[nodiscard]] double upcoming() const { return next_; }

  private:
    double next_ = kFirstSeconds;
};

}  // namespace th

// Runs one of the Expert's decisions away from the frame: on a worker thread in the window, at
// once where a seeded run must replay exactly.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include "players/ExpertStrategy.h"

namespace th {

// One decision at a time. The job owns everything it reads, or reads only what outlives the
// worker: the destructor waits for a running job.
class ExpertWorker {
  public:
    using Job = std::function<ExpertChoice()>;

    explicit ExpertWorker(bool threaded) : threaded_(threaded) {}
    ~ExpertWorker();
    ExpertWorker(const ExpertWorker&) = delete;
    ExpertWorker& operator=(const ExpertWorker&) = delete;

    // False while an earlier job is still running.
    bool start(Job job);
    // Whether a started job is still without its answer.
    [[nodiscard]] bool busy() const { return running_ && !done_.load(std::memory_order_acquire); }
    // The answer once it is there, and the worker free again; a job that failed answers with
    // an empty choice, which its caller replaces with the table's rules.
    [[nodiscard]] std::optional<ExpertChoice> take();

  private:
    void join();

    bool threaded_;
    bool running_ = false;
    std::atomic<bool> done_{false};
    ExpertChoice result_;
    std::thread thread_;
};

}  // namespace th

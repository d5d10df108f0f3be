// The Expert's decision on its own thread, or in the caller's, with the answer handed back.
#include "players/ExpertWorker.h"

namespace th {
namespace {

// Nothing may escape a worker thread; a decision that fails leaves the seat to its rules.
ExpertChoice runGuarded(const ExpertWorker::Job& job) {
    try {
        return job();
    } catch (...) {
        return {};
    }
}

}  // namespace

ExpertWorker::~ExpertWorker() {
    join();
}

void ExpertWorker::join() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

bool ExpertWorker::start(Job job) {
    // An answer nobody came back for (its table moved on) gives way to the new question.
    if (busy()) {
        return false;
    }
    join();
    running_ = true;
    done_.store(false, std::memory_order_release);
    if (!threaded_) {
        result_ = runGuarded(job);
        done_.store(true, std::memory_order_release);
        return true;
    }
    thread_ = std::thread([this, job = std::move(job)] {
        result_ = runGuarded(job);
        done_.store(true, std::memory_order_release);
    });
    return true;
}

std::optional<ExpertChoice> ExpertWorker::take() {
    if (!running_ || !done_.load(std::memory_order_acquire)) {
        return std::nullopt;
    }
    join();
    running_ = false;
    return result_;
}

}  // namespace th

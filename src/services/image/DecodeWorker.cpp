// The decode thread: requests in, results out, under one lock.
#include "services/image/DecodeWorker.h"

#include "services/image/ImageCodec.h"

namespace th {

// Decodes pictures one at a time on its own thread: add() queues a request, run() works from the
// front of the queue, and take() hands over the results gathered so far. The queue, the results
// and the stop flag share one mutex. The destructor sets the flag under it, wakes the thread and
// joins it.
DecodeWorker::~DecodeWorker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void DecodeWorker::add(DecodeId id, DecodeRequest request) {
    {
        const std::lock_guard lock(mutex_);
        queue_.emplace_back(id, std::move(request));
        // Checked under the lock, so two first calls at once cannot both start a thread.
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { run(); });
        }
    }
    wake_.notify_one();
}

DecodeWorker::Finished DecodeWorker::take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

void DecodeWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) {
            return;
        }
        auto [id, request] = std::move(queue_.front());
        queue_.pop_front();
        // Unlocked while decoding, so add() and take() need not wait for a whole picture.
        lock.unlock();
        DecodeResult result = decodeRequest(request);
        lock.lock();
        finished_.emplace_back(id, std::move(result));
    }
}

}  // namespace th

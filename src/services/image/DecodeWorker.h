// One thread that decodes pictures in the order asked, so no frame waits for a decode.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/ImageFiles.h"

namespace th {

class DecodeWorker {
  public:
    using Finished = std::vector<std::pair<DecodeId, DecodeResult>>;

    DecodeWorker() = default;
    // Waits for the decode under way, if any; the ones still queued are dropped.
    ~DecodeWorker();
    DecodeWorker(const DecodeWorker&) = delete;
    DecodeWorker& operator=(const DecodeWorker&) = delete;

    // Any thread. The thread starts with the first request.
    void add(DecodeId id, DecodeRequest request);
    // The decodes finished since the last call.
    [[nodiscard]] Finished take();

  private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<DecodeId, DecodeRequest>> queue_;
    Finished finished_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace th

// The worker's loop over curl's multi handle, and the hand-over to the main thread.
#include "services/web/CurlWebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <utility>

#include "services/web/CurlTransfer.h"

namespace th {
namespace {
// The longest the worker sleeps when nothing happens; a wake-up cuts it short.
constexpr int kIdlePollMs = 1000;

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

// Owned and touched by the worker thread only (the wake-up call is safe from any thread).
struct CurlWebClient::Worker {
    CURLM* multi = nullptr;
    std::map<WebRequestId, std::unique_ptr<CurlTransfer>> running;

    Worker() : multi(curl_multi_init()) {}
    ~Worker() {
        for (auto& [id, transfer] : running) {
            curl_multi_remove_handle(multi, transfer->handle());
        }
        running.clear();
        curl_multi_cleanup(multi);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
};

CurlWebClient::CurlWebClient() {
    initialiseCurlOnce();
    worker_ = std::make_unique<Worker>();
    thread_ = std::thread([this] { run(); });
}

CurlWebClient::~CurlWebClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(worker_->multi);
    thread_.join();
    worker_.reset();
}

WebRequestId CurlWebClient::fetch(WebRequest request, Done done) {
    const WebRequestId id = nextId_++;
    callbacks_.emplace(id, std::move(done));
    {
        std::lock_guard lock(mutex_);
        queued_.push_back({id, std::move(request)});
    }
    curl_multi_wakeup(worker_->multi);
    return id;
}

void CurlWebClient::cancel(WebRequestId id) {
    if (callbacks_.erase(id) == 0) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        cancelled_.push_back(id);
    }
    curl_multi_wakeup(worker_->multi);
}

void CurlWebClient::deliver() {
    std::vector<Finished> due;
    {
        std::lock_guard lock(mutex_);
        due.swap(finished_);
    }
    // A callback may fetch or cancel; its own entry is gone before it runs.
    for (Finished& f : due) {
        const auto it = callbacks_.find(f.id);
        if (it == callbacks_.end()) {
            continue;
        }
        Done done = std::move(it->second);
        callbacks_.erase(it);
        if (done) {
            done(f.response);
        }
    }
}

void CurlWebClient::run() {
    Worker& w = *worker_;
    for (;;) {
        std::vector<Queued> incoming;
        std::vector<WebRequestId> dropped;
        std::vector<Finished> done;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) {
                return;
            }
            incoming.swap(queued_);
            dropped.swap(cancelled_);
        }
        for (Queued& q : incoming) {
            WebResponse refusal;
            if (auto transfer = CurlTransfer::make(q.id, q.request, refusal)) {
                curl_multi_add_handle(w.multi, transfer->handle());
                w.running.emplace(q.id, std::move(transfer));
            } else {
                done.push_back({q.id, std::move(refusal)});
            }
        }
        for (const WebRequestId id : dropped) {
            if (const auto it = w.running.find(id); it != w.running.end()) {
                curl_multi_remove_handle(w.multi, it->second->handle());
                w.running.erase(it);
            }
        }
        int stillRunning = 0;
        curl_multi_perform(w.multi, &stillRunning);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(w.multi, &left)) {
            if (msg->msg != CURLMSG_DONE) {
                continue;
            }
            CurlTransfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            const CURLcode code = msg->data.result;
            done.push_back({t->id(), t->finish(code)});
            curl_multi_remove_handle(w.multi, t->handle());
            w.running.erase(t->id());
        }
        if (!done.empty()) {
            std::lock_guard lock(mutex_);
            for (Finished& f : done) {
                finished_.push_back(std::move(f));
            }
        }
        curl_multi_poll(w.multi, nullptr, 0, kIdlePollMs, nullptr);
    }
}

}  // namespace th

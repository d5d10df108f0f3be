// The worker's loop over curl's multi handle, and the hand-over to the main thread.
#include "services/web/CurlWebClient.h"

#include <algorithm>
#include <climits>
#include <mutex>
#include <utility>

#include "services/web/CurlLibrary.h"
#include "services/web/CurlTransfer.h"

namespace th {
namespace {
// With transfers running the worker also wakes for curl's own timers; with none it sleeps
// until a request or a cancel wakes it.
constexpr int kBusyPollMs = 1000;
constexpr int kIdlePollMs = INT_MAX;
}  // namespace

// Owned and touched by the worker thread only (the wake-up call is safe from any thread).
struct CurlWebClient::Worker {
    const CurlLibrary& curl;
    CURLM* multi = nullptr;
    std::map<WebRequestId, std::unique_ptr<CurlTransfer>> running;

    explicit Worker(const CurlLibrary& library) : curl(library), multi(library.multiInit()) {}
    // Order matters: each easy handle leaves the multi handle before clear() destroys its
    // transfer, and the multi handle goes last.
    ~Worker() {
        for (auto& [id, transfer] : running) {
            curl.multiRemoveHandle(multi, transfer->handle());
        }
        running.clear();
        curl.multiCleanup(multi);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
};

CurlWebClient::CurlWebClient() = default;

CurlWebClient::~CurlWebClient() {
    // Without a worker no thread was ever started, and joining it would throw.
    if (!worker_) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The worker may be in its long idle sleep, so the flag alone would not be seen. worker_ is
    // freed only after the join, because run() uses it to the end.
    wake();
    thread_.join();
    worker_.reset();
}

// Does nothing once a worker exists. A failure leaves worker_ empty, so the next fetch tries
// again.
bool CurlWebClient::startWorker(std::string& why) {
    if (worker_) {
        return true;
    }
    const CurlLibrary* curl = CurlLibrary::load(why);
    if (curl == nullptr) {
        return false;
    }
    auto worker = std::make_unique<Worker>(*curl);
    if (worker->multi == nullptr) {
        why = "libcurl could not start a transfer set";
        return false;
    }
    // Set before the thread starts, since run() dereferences worker_ straight away.
    worker_ = std::move(worker);
    thread_ = std::thread([this] { run(); });
    return true;
}

// A wake-up sent while the worker is not polling makes its next poll return at once, so work
// queued just before the poll is not slept through.
void CurlWebClient::wake() {
    if (worker_) {
        worker_->curl.multiWakeup(worker_->multi);
    }
}

// The callback is stored before the request can reach the worker. A failed start is parked in
// refused_, so `done` runs from a later deliver() and never inside fetch() itself.
WebRequestId CurlWebClient::fetch(WebRequest request, Done done) {
    const WebRequestId id = nextId_++;
    callbacks_.emplace(id, std::move(done));
    std::string why;
    if (!startWorker(why)) {
        refused_.push_back({id, {WebResponse::Outcome::Failed, 0, {}, why}});
        return id;
    }
    {
        std::lock_guard lock(mutex_);
        queued_.push_back({id, std::move(request)});
    }
    wake();
    return id;
}

// Erasing the callback is what silences the request, even if its answer already waits in
// finished_. The message to the worker only frees the transfer. Unknown, delivered or already
// cancelled ids stop at the first check.
void CurlWebClient::cancel(WebRequestId id) {
    if (callbacks_.erase(id) == 0) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        cancelled_.push_back(id);
    }
    wake();
}

void CurlWebClient::deliver() {
    // Everything due moves into a local list, and the lock is released before callbacks run: they
    // may call fetch() or cancel(), which take the same non-recursive mutex. Refusals they cause
    // wait for the next deliver().
    std::vector<Finished> due = std::exchange(refused_, {});
    if (worker_) {
        std::lock_guard lock(mutex_);
        std::move(finished_.begin(), finished_.end(), std::back_inserter(due));
        finished_.clear();
    }
    // A callback may fetch or cancel; its own entry is gone before it runs.
    for (Finished& f : due) {
        const auto it = callbacks_.find(f.id);
        // Cancelled after it finished, or by an earlier callback in this same loop.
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
    const CurlLibrary& curl = w.curl;
    for (;;) {
        std::vector<Queued> incoming;
        std::vector<WebRequestId> dropped;
        std::vector<Finished> done;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) {
                return;
            }
            // Swapping keeps the lock short; building transfers and running curl happen without
            // it.
            incoming.swap(queued_);
            dropped.swap(cancelled_);
        }
        for (Queued& q : incoming) {
            WebResponse refusal;
            if (auto transfer = CurlTransfer::make(curl, q.id, q.request, refusal)) {
                curl.multiAddHandle(w.multi, transfer->handle());
                w.running.emplace(q.id, std::move(transfer));
            } else {
                done.push_back({q.id, std::move(refusal)});
            }
        }
        // Cancels come after additions, so a request fetched and cancelled before the same pass is
        // added and then removed. The other way round, the cancel would find nothing and the
        // transfer would run on.
        for (const WebRequestId id : dropped) {
            if (const auto it = w.running.find(id); it != w.running.end()) {
                curl.multiRemoveHandle(w.multi, it->second->handle());
                w.running.erase(it);
            }
        }
        int stillRunning = 0;
        curl.multiPerform(w.multi, &stillRunning);
        int left = 0;
        while (CURLMsg* msg = curl.multiInfoRead(w.multi, &left)) {
            if (msg->msg != CURLMSG_DONE) {
                continue;
            }
            CurlTransfer* t = nullptr;
            // Gives back the pointer that configure() stored with CURLOPT_PRIVATE.
            curl.easyGetinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            // Copied out because removing the handle invalidates `msg`. finish() still needs the
            // easy handle, and the erase destroys `t`, so it comes last.
            const CURLcode code = msg->data.result;
            done.push_back({t->id(), t->finish(code)});
            curl.multiRemoveHandle(w.multi, t->handle());
            w.running.erase(t->id());
        }
        if (!done.empty()) {
            std::lock_guard lock(mutex_);
            for (Finished& f : done) {
                finished_.push_back(std::move(f));
            }
        }
        curl.multiPoll(w.multi, nullptr, 0, w.running.empty() ? kIdlePollMs : kBusyPollMs, nullptr);
    }
}

}  // namespace th

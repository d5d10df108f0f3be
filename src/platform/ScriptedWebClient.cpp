// Scripted web answers, delivered a frame later like a real transfer's.
#include "platform/ScriptedWebClient.h"

#include <algorithm>
#include <utility>

namespace th {

void ScriptedWebClient::answer(const std::string& url, WebResponse response) {
    answers_[url] = std::move(response);
}

WebRequestId ScriptedWebClient::fetch(WebRequest request, Done done) {
    requested_.push_back(request.url);
    WebResponse response;
    if (const auto it = answers_.find(request.url); it != answers_.end()) {
        response = it->second;
        if (response.ok() && response.body.size() > request.maxBytes) {
            response = {WebResponse::Outcome::TooLarge, response.status, {}, "too large"};
        }
    } else {
        response.outcome = WebResponse::Outcome::Refused;
        response.error = "no network";
    }
    const WebRequestId id = nextId_++;
    pending_.push_back({id, std::move(response), std::move(done)});
    return id;
}

void ScriptedWebClient::cancel(WebRequestId id) {
    std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
}

void ScriptedWebClient::deliver() {
    // Callbacks may fetch again; those answers come on the next call.
    std::vector<Pending> due;
    due.swap(pending_);
    for (Pending& p : due) {
        if (p.done) {
            p.done(p.response);
        }
    }
}

}  // namespace th

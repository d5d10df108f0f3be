// An ad client for tests and the stand-in: loads answer as scripted, shows are recorded.
#pragma once

#include <array>
#include <string>

#include "platform/AdClient.h"
#include "platform/AdEventQueue.h"

namespace th {

class ScriptedAdClient final : public AdClient {
  public:
    // What a load of a kind does: stay unanswered (the stand-in's way), succeed or fail.
    enum class Answer : std::uint8_t { Never, Load, Fail };

    void setAnswer(AdKind kind, Answer answer) { answers_[index(kind)] = answer; }
    // The player watches the shown video to its end (Rewarded, then Closed on close()).
    void finishVideo();
    // The player closes the full-screen ad on show: an unfinished video pays nothing.
    void close(AdKind kind);
    // Any event, as a client would send it.
    void send(AdEvent event) { events_.post(std::move(event)); }

    [[nodiscard]] int loads(AdKind kind) const { return loads_[index(kind)]; }
    [[nodiscard]] int shows(AdKind kind) const { return shows_[index(kind)]; }
    [[nodiscard]] bool showing(AdKind kind) const { return showing_[index(kind)]; }
    [[nodiscard]] const std::string& appId() const { return appId_; }
    [[nodiscard]] const std::string& unitId(AdKind kind) const { return units_[index(kind)]; }
    [[nodiscard]] std::size_t listeners() const { return events_.listeners(); }

    void initialize(std::string_view appId) override { appId_ = appId; }
    [[nodiscard]] AdListenerId subscribe(AdKind kind, Listener listener) override {
        return events_.subscribe(kind, std::move(listener));
    }
    void unsubscribe(AdListenerId id) override { events_.unsubscribe(id); }
    void load(AdKind kind, std::string_view unitId) override;
    [[nodiscard]] bool isLoaded(AdKind kind) const override { return loaded_[index(kind)]; }
    void show(AdKind kind) override;
    void destroy(AdKind kind) override;
    void deliver() override { events_.deliver(); }
    [[nodiscard]] bool busy() const override { return !events_.empty(); }

  private:
    static std::size_t index(AdKind kind) { return static_cast<std::size_t>(kind); }

    std::array<Answer, 3> answers_{Answer::Never, Answer::Never, Answer::Never};
    std::array<bool, 3> loaded_{};
    std::array<bool, 3> showing_{};
    std::array<int, 3> loads_{};
    std::array<int, 3> shows_{};
    std::array<std::string, 3> units_;
    std::string appId_;
    AdEventQueue events_;
};

}  // namespace th

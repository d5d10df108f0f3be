// Calls scheduled by name on a component, due after some seconds of game time.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace th {

class Component;
class GameClock;

class DelayedCalls {
  public:
    explicit DelayedCalls(const GameClock& clock) : clock_(clock) {}

    void schedule(Component& owner, std::string name, double seconds, std::function<void()> call);
    [[nodiscard]] bool pending(const Component& owner, std::string_view name) const;
    void cancel(const Component& owner, std::string_view name);
    void cancelAll(const Component& owner);

    // Frame loop use: runs every call that is due, in the order they fall due.
    void runDue();
    [[nodiscard]] double secondsUntilNext() const;
    [[nodiscard]] bool empty() const { return calls_.empty(); }

  private:
    struct Call {
        Component* owner = nullptr;
        std::string name;
        double due = 0.0;
        std::uint64_t order = 0;
        std::function<void()> call;
        bool cancelled = false;
    };

    const GameClock& clock_;
    std::vector<Call> calls_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace th

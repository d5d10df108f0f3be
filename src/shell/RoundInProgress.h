// A round saved mid-way, as the menu's resume offer sees it, and what the offer can do with it.
// The table keeps the round; the screen that builds the offer hands it one of these.
#pragma once

#include <optional>
#include <string>

namespace th {

class RoundInProgress {
  public:
    struct Found {
        // The stake given back for a round that cannot be played on; 0 when none was.
        int refunded = 0;
        // "Round 2 of 3, trick 4 of 10, stake 500": a round that can be played on.
        std::optional<std::string> detail;
    };

    virtual ~RoundInProgress() = default;
    // Looks for a saved round; one that cannot be played on gives its stake back.
    [[nodiscard]] virtual Found find() = 0;
    // The round found is played on when the table opens.
    virtual void resume() = 0;
    // The saved round is dropped; its stake stays on the table.
    virtual void leave() = 0;
};

}  // namespace th

// The round the table saved in the store, as the menu's resume offer takes it up.
#pragma once

#include <optional>
#include <string>

#include "shell/RoundInProgress.h"
#include "table/SavedRound.h"

namespace th {

class SavedRoundOffer final : public RoundInProgress {
  public:
    [[nodiscard]] Found find() override;
    void resume() override;
    void leave() override;

    // "Round 2 of 3, trick 4 of 10, stake 500", or the exchange or deal in place of the trick.
    [[nodiscard]] static std::string describe(const SavedRound& record);

  private:
    std::optional<SavedRound> record_;
};

}  // namespace th

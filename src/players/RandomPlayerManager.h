// The opponents' names and pictures: drawn when a new table starts, kept for all its rounds.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace th {

class PlayersContext;
// Lives on the table screen. When it is created on the first round of a table (GameData's
// firstRound) it draws two names and two avatar numbers; later rounds keep them. When the
// screen opens it shows them on the two opponents' seats (GameData::playerManagers 0 and 1).
class RandomPlayerManager final : public Cloneable<RandomPlayerManager> {
  public:
    explicit RandomPlayerManager(std::shared_ptr<PlayersContext> table);
    // Avatars 0..3 are the player's own choices and never go to an opponent.
    static constexpr int kFirstOpponentAvatar = 4;

    static const std::string_view playerNamesString;

    // Kept for the run of the app, not stored on the device.
    inline static std::string pOneName;
    inline static std::string pTwoName;
    inline static int pOneDp = 0;
    inline static int pTwoDp = 0;

    // How many avatar pictures the art offers; set by the layout before the screen wakes.
    int avatarCount = 0;

    [[nodiscard]] const std::vector<std::string>& names() const { return names_; }
    [[nodiscard]] static std::vector<std::string> splitNames(std::string_view list);

    static void resetClassState();

  protected:
    void awake() override;
    void start() override;

  private:
    void drawIdentities();

    std::vector<std::string> names_;
    std::shared_ptr<PlayersContext> table_;
};

}  // namespace th

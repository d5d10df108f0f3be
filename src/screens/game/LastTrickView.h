// The last trick at a glance: each seat's card and who took it, over the table until a tap.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "cards/Move.h"
#include "platform/Component.h"

namespace th {

class GameObject;
class Label;
class PlayersContext;

// A tap on a trick pile or the L key opens it; the next tap anywhere, or L again, closes it.
// The round goes on beneath it, and it follows the table when another trick is finished.
class LastTrickView final : public Cloneable<LastTrickView> {
  public:
    explicit LastTrickView(std::shared_ptr<PlayersContext> table);
    static constexpr float kWinnerLift = 30.0F;

    // Set by the layout.
    GameObject* panel = nullptr;         // the overlay and its dialog
    std::array<GameObject*, 3> cards{};  // seat 1, the player, seat 2: as they sit
    std::array<Label*, 3> names{};       // under each card
    std::array<Label*, 3> notes{};       // "led" under the first card
    GameObject* winnerFrame = nullptr;   // drawn behind the winner's card
    Label* winnerText = nullptr;

    // Opens it when a trick has been finished this round; false when there is none yet.
    bool open();
    void close();
    void toggle();
    [[nodiscard]] bool isOpen() const;

    // The slot a seat's card is shown in: the seats in their places around the table.
    [[nodiscard]] static std::size_t slotOf(int playerID);

    void remapReferences(const ObjectMap& map) override;

  protected:
    void update() override;

  private:
    void show(const std::vector<Move>& trick, int winner);

    std::size_t shownTricks_ = 0;  // the tricks swept when it was last filled
    std::shared_ptr<PlayersContext> table_;
};

}  // namespace th

// The first game's tips: a short bubble near each step of a round as it comes, gone at a tap.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Vec3.h"

namespace th {

class CardSwap;
class GameObject;
class Label;
class PlayersContext;
class TrumpSelection;
class User;

// Only looks at the table and never waits for the player: the round runs on beneath the
// bubble exactly as without it. Each tip shows once in a game, the newest in place of the one
// before; a tip whose step is over goes by itself. Whether tips are on is read when the table
// opens, and the end of a game's last round switches the first game's tips off.
class TableTips final : public Cloneable<TableTips> {
  public:
    explicit TableTips(std::shared_ptr<PlayersContext> table);
    enum class Tip : std::uint8_t {
        Target,      // the stakes are in: the seats' targets and what a win pays
        NameTrump,   // the player's trump panel
        TrumpNamed,  // an opponent named trump
        Exchange,    // the exchange the player takes part in
        Follow,      // the player must follow the led suit
    };
    static constexpr std::size_t kTips = 5;

    // Set by the screen's layout.
    GameObject* bubble = nullptr;  // the plate with its text; a tap on it dismisses the tip
    Label* text = nullptr;
    Label* closeHint = nullptr;  // how the bubble is closed, in the bubble's corner
    static constexpr const char* kTapToClose = "Tap to close";
    static constexpr const char* kClickToClose = "Click to close";
    TrumpSelection* trump = nullptr;
    CardSwap* swap = nullptr;
    User* user = nullptr;
    Label* pot = nullptr;              // the pot's amount: "$ 0" until the stakes are in
    GameObject* hintPlate = nullptr;   // the hint's estimate: a tip gives way while it shows
    std::array<Vec3, kTips> places{};  // where each tip's bubble sits, by Tip

    // Tips at this table.
    [[nodiscard]] bool active() const { return active_; }
    // The tip on show; false when none is.
    [[nodiscard]] bool showing(Tip tip) const;
    [[nodiscard]] bool anyShowing() const;
    // Whether the tip has come in this game.
    [[nodiscard]] static bool cameThisGame(Tip tip);
    // What a tip says now.
    [[nodiscard]] std::string say(Tip tip) const;
    void dismiss();

    // A run of the app starts with no tip seen.
    static void resetClassState();

    void remapReferences(const ObjectMap& map) override;

  protected:
    void start() override;
    void update() override;

  private:
    // The tip whose step has come and that has not shown this game; -1 when none.
    [[nodiscard]] int due() const;
    [[nodiscard]] bool stillAbout(Tip tip) const;
    [[nodiscard]] bool playerMustFollow() const;
    [[nodiscard]] bool stakesIn() const;
    void show(Tip tip);
    void noteGameEnd();

    // Tips seen in the game in progress, one bit per Tip; kept from round to round.
    inline static std::uint32_t seenThisGame_ = 0;
    bool active_ = false;
    int shown_ = -1;
    int roundsAtOpen_ = 0;
    bool gameEndNoted_ = false;
    std::shared_ptr<PlayersContext> table_;
};

}  // namespace th

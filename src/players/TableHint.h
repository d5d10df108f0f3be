// The hint at the table: at each of the player's decisions the Expert's choice for seat 3 lifts
// and glows, with the tricks it expects from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Sequence.h"
#include "players/ExpertStrategy.h"

namespace th {

class CardSwap;
class GameObject;
class Label;
class PlayersContext;
class TrumpSelection;
class User;

// A hint only looks: it reads the player's own record and changes neither a hand nor the dice.
class TableHint final : public Cloneable<TableHint> {
  public:
    explicit TableHint(std::shared_ptr<PlayersContext> table);
    // The decision the player faces now.
    enum class Decision : std::uint8_t {
        None,
        Trump,  // the trump panel waits
        Give,   // a card to give back in the exchange the player leads
        Play,   // the player's card in a trick
    };

    static constexpr float kLift = 30.0F;
    static constexpr float kGlowMargin = 26.0F;

    // Set by the screen's layout.
    GameObject* button = nullptr;  // shown while the player has a decision to make
    GameObject* plate = nullptr;   // behind the estimate; shown with it
    Label* text = nullptr;         // the estimate
    GameObject* glow = nullptr;    // laid over the chosen card or suit
    User* user = nullptr;
    TrumpSelection* trump = nullptr;
    CardSwap* swap = nullptr;

    [[nodiscard]] Decision decision() const;
    // The button's press: asks the Expert about the decision now and shows its answer.
    void OnClickHint();
    // The card or suit button the hint lifted; null while no hint shows.
    [[nodiscard]] GameObject* chosen() const { return lifted_; }
    // The Expert's answer shown now.
    [[nodiscard]] const ExpertChoice& choice() const { return choice_; }
    // A question asked and its answer not yet back.
    [[nodiscard]] bool asking() const { return asking_; }

    void remapReferences(const ObjectMap& map) override;

  protected:
    void awake() override;
    void update() override;

  private:
    // What makes a hint out of date: another decision, a card played or exchanged, the panel
    // down to two suits.
    struct Moment {
        Decision decision = Decision::None;
        std::size_t plays = 0;
        int exchanged = 0;
        int suitsOffered = 0;
        friend bool operator==(const Moment&, const Moment&) = default;
    };

    [[nodiscard]] Moment moment() const;
    Sequence showHint(Moment at);
    void showAnswer(Decision decision);
    void clear();
    void lift(GameObject* target);
    [[nodiscard]] GameObject* handSlotOf(CardValue card) const;
    [[nodiscard]] bool stillThere(const GameObject* object) const;
    void setText(const std::string& line) const;

    Moment shownFor_{};
    GameObject* lifted_ = nullptr;
    ExpertChoice choice_{};
    bool asking_ = false;
    std::shared_ptr<PlayersContext> table_;
};

}  // namespace th

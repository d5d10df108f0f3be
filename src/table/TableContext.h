// What the components of one table reach each other through. The screen that owns the table
// makes it and hands it to each component it creates; each part fills its own slot as it wakes,
// so two tables (a test beside another) never meet.
#pragma once

#include <memory>

#include "platform/ComponentSlot.h"
#include "platform/Sequence.h"
#include "platform/Vec3.h"

namespace th {

class CardModel;
class Dealer;
class GameData;
class GameObject;
class MoveObject;
class SetupGame;
class TableSeats;

struct TableContext {
    ComponentSlot<GameData> table;  // the round's controller and its state
    ComponentSlot<Dealer> dealer;
    ComponentSlot<SetupGame> setup;  // the targets' opening show
    ComponentSlot<CardModel> cards;  // the card pictures
    ComponentSlot<MoveObject> mover;
    TableSeats* seats = nullptr;  // the players, seated by the screen

    TableContext() = default;
    TableContext(const TableContext&) = delete;
    TableContext& operator=(const TableContext&) = delete;
    virtual ~TableContext() = default;

    // The dealer once its deck is built; null (and logged) when there is none to deal.
    [[nodiscard]] Dealer* dealerWithDeck() const;
    // Gives a loose card object the current card back.
    void showBack(GameObject& card) const;
    // A card's eased slide over the table; without a mover it lands at once.
    [[nodiscard]] Sequence slideCard(GameObject& card, Vec3 from, Vec3 to, float seconds) const;
};

// A share of the context that points at one of its slots: what a part kept outside the table's
// folder (the card pictures, the mover) is handed, keeping the whole context alive.
template <class T>
[[nodiscard]] std::shared_ptr<ComponentSlot<T>> shareSlot(
    const std::shared_ptr<TableContext>& table, ComponentSlot<T> TableContext::*slot) {
    return {table, &((*table).*slot)};
}

}  // namespace th

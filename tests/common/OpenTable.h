// The table open on an engine's screen now, and the parts its context holds; each is null when
// no table is open (before it opens, or once its screen is gone).
#pragma once

#include "platform/Engine.h"
#include "players/Bot.h"
#include "players/CardSwap.h"
#include "players/ExpertTable.h"
#include "players/PlayersContext.h"
#include "players/User.h"
#include "shell/CardModel.h"
#include "table/Dealer.h"
#include "table/GameData.h"

namespace th {

inline GameData* tableOn(const Engine& engine) {
    return engine.findObjectOfType<GameData>();
}

inline PlayersContext* contextOn(const Engine& engine) {
    const GameData* table = tableOn(engine);
    return table == nullptr ? nullptr : dynamic_cast<PlayersContext*>(table->context().seats);
}

// One part of the open table's context.
template <class T, class Holder>
T* partOn(const Engine& engine, ComponentSlot<T> Holder::*slot) {
    const PlayersContext* context = contextOn(engine);
    return context == nullptr ? nullptr : (context->*slot).get();
}

inline User* userOn(const Engine& engine) {
    return partOn(engine, &PlayersContext::user);
}

inline Dealer* dealerOn(const Engine& engine) {
    return partOn(engine, &TableContext::dealer);
}

inline CardSwap* swapOn(const Engine& engine) {
    return partOn(engine, &PlayersContext::swap);
}

inline ExpertTable* expertOn(const Engine& engine) {
    return partOn(engine, &PlayersContext::expert);
}

inline CardModel* cardsOn(const Engine& engine) {
    return partOn(engine, &TableContext::cards);
}

inline Bot* botOn(const Engine& engine, int seat) {
    const PlayersContext* context = contextOn(engine);
    return context == nullptr ? nullptr : context->bot(seat);
}

}  // namespace th

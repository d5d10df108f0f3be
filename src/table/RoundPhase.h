// How far a round in play has got, as its record in the store says.
#pragma once

namespace th {

// The stake is taken; trump is named and the first cards are dealt; the exchange is under way;
// cards are being played.
enum class RoundPhase { Staked, Trumped, Exchange, Play };

}  // namespace th

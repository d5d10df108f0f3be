// How a move's value is read: a duration or a speed.
#pragma once

namespace th {

enum class MoveType : int {
    Time = 0,   // the value is the duration in seconds
    Speed = 1,  // the value is distance units per second
};

}  // namespace th

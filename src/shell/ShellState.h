// The shell's class-wide state, returned to its start values when an app object is created.
#pragma once

namespace th {

// Card pictures, motion, navigation and sound: instances cleared, theme ids 0, sound on.
void resetShellState();

}  // namespace th

// The shell's class-wide state, returned to its start values when an app object is created.
#pragma once

namespace th {

// Card pictures, motion, navigation, sound and adverts: instances cleared, theme ids 0, sound
// on, no failed ad loads.
void resetShellState();

}  // namespace th

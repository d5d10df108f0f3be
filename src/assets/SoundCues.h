// The nine sound cues of the table, synthesized once and kept.
//
//   const SoundClip& deal = SoundCues::clip(0);   // the index GameData::playSound passes
//
// Each clip is mono 16-bit at 44.1 kHz, 0.05 to 1.2 s long, peaking well below full scale,
// and starts and ends at silence so overlapping one-shots never click.
#pragma once

#include "assets/SoundClip.h"

namespace th {

enum class SoundCue : int {
    CardDealt = 0,    // a card goes to a seat: a soft swish
    CardPlayed = 1,   // a seat plays a card: a snap
    IllegalMove = 2,  // the player tried a card that may not be played: a low buzz
    TrickWon = 3,     // the player's seat took the trick: a rising chime
    TrickLost = 4,    // an opponent took it: a falling chime
    RoundWon = 5,     // the player won the round: a fanfare
    RoundLost = 6,    // the player lost it: descending tones
    RoundEnded = 7,   // any other end of a round: a neutral two-tone
    PlayerTurn = 8,   // the player's turn begins: a soft ping
};

class SoundCues {
  public:
    static constexpr int count = 9;

    // The cue at a sound index; an index outside 0..8 gives an empty clip and a log line.
    [[nodiscard]] static const SoundClip& clip(int index);
    [[nodiscard]] static const SoundClip& clip(SoundCue cue) { return clip(static_cast<int>(cue)); }
    // A fresh synthesis, uncached (the cache is built from these).
    [[nodiscard]] static SoundClip synthesize(SoundCue cue);
};

}  // namespace th

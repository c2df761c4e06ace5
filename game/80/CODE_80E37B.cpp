// The map screen's set-up body (see map_screen_body.h): the other player's
// heroes, the display and its uploads, the entrance markers, the extra
// sprite, the fade-in and the hand-over to CODE_80C1C9 with $E6B1.
//
// Kept by hand: the shared body's two limits (no marker slot at $34 or
// above, the bounded search for the extra sprite) are mends no listing of
// the console's bytes can say, and no bytes fit every stated block address.
//
// precision: effect
#include "map_screen_body.h"

int CODE_80E37B_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80E37B_M0X0", 0x80E37B, map_screen::body); }

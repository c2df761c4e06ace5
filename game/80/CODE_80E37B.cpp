// The map screen's set-up body (see map_screen_body.h): the other player's
// heroes, the display and its uploads, the entrance markers, the extra
// sprite, the fade-in and the hand-over to CODE_80C1C9 with $E6B1.
//
// Kept by hand: a listing of the console's bytes meets every stated block
// address and says the shared body's two limits (no marker slot at $34 or
// above, the bounded search for the extra sprite) as mends, but with it the
// routine sweep parts on three callers' seeded states (the translated side
// reaches the screen set-up, the interpreted side does not; not settled), so
// the shared body stays.
//
// precision: effect
#include "map_screen_body.h"

int CODE_80E37B_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80E37B_M0X0", 0x80E37B, map_screen::body); }

// The map screen's set-up body (see map_screen_body.h): the other player's
// heroes, the display and its uploads, the entrance markers, the extra
// sprite, the fade-in and the hand-over to CODE_80C1C9 with $E6B1.
//
// precision: effect
#include "map_screen_body.h"

int CODE_80E37B_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_80E37B_M0X0", 0x80E37B, map_screen::body); }

// The shared mends (game/mends.h).
#include "mends.h"

#include "recomp_cpu.h"
#include "wram/vblank_hud.h"

// Each test reads a single flag or WRAM word and writes nothing, so asking twice is harmless.
GAME_MEND(spawn_failed) { return cpu->flag_c != 0; }
GAME_MEND(zero_link) { return cpu->flag_z != 0; }
GAME_MEND(no_lives_display) { return mend_ram16(cpu, wram::LivesDisplaySlot) == 0; }

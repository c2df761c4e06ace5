// The X-speed approach's rate table for the sweep rules of its callers: the
// nine words at $BF:B255 (cartridge data), so that its JSR ($B255,X) reaches
// the same shift-chain entry in both runs.
#pragma once

#include "sweep.h"

namespace routine_sweep {

inline void place_rate_table(RoutineSweep& t) {
    const uint16_t rates[9] = {0xB278, 0xB277, 0xB276, 0xB275, 0xB274, 0xB273, 0xB279, 0xB27A, 0xB267};
    for (uint32_t i = 0; i < 9; ++i) t.fix_rom_word(0xBFB255u + 2u * i, rates[i]);
}

} // namespace routine_sweep

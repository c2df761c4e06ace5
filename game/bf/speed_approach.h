// The table call of the speed-approach routines, JSR ($B255,X) with X = 2 x
// the rate index: the nine rate routines of the table (the shift chain
// CODE_BFB273..CODE_BFB27A and the three-sixty-fourths step CODE_BFB267) are
// called directly by index. An index of 9 or more names no known routine:
// the JSR itself is handed to the interpreter on the routine's frame, so the
// cartridge's table word decides, as on the console.
//
// The listings are in CODE_BFB191.cpp, CODE_BFB1EC.cpp and CODE_BFB21F.cpp.
//
// precision: instruction
#pragma once

#include "recomp_labels.h"

namespace speed_approach {

// The rate routine of index X / 2 (X below 18), by a JSR at Site.
template <uint32_t Site>
inline int rate_call(RecompCpu* cpu) {
    switch (cpu->x >> 1) {
    case 0: return kit_jsr<lbl::CODE_BFB278>(cpu, Site); // m >> 3
    case 1: return kit_jsr<lbl::CODE_BFB277>(cpu, Site); // m >> 4
    case 2: return kit_jsr<lbl::CODE_BFB276>(cpu, Site); // m >> 5
    case 3: return kit_jsr<lbl::CODE_BFB275>(cpu, Site); // m >> 6
    case 4: return kit_jsr<lbl::CODE_BFB274>(cpu, Site); // m >> 7
    case 5: return kit_jsr<lbl::CODE_BFB273>(cpu, Site); // m >> 8
    case 6: return kit_jsr<lbl::CODE_BFB279>(cpu, Site); // m >> 2
    case 7: return kit_jsr<lbl::CODE_BFB27A>(cpu, Site); // m >> 1
    default: return kit_jsr<lbl::CODE_BFB267>(cpu, Site); // (m >> 5) + (m >> 6)
    }
}

} // namespace speed_approach

// JSR ($B255,X) at `site` (a 24-bit literal of bank $BF).
#define SPEED_APPROACH_RATE_CALL(site)                                                                      \
    do {                                                                                                    \
        if (cpu->x >= 18) KIT_JMP_OTHER(static_cast<uint32_t>(cpu->pb) << 16 | ((site) & 0xFFFF), (site));   \
        int r_ = speed_approach::rate_call<(site)>(cpu);                                                    \
        KIT_RESULT_UP(r_);                                                                                  \
    } while (0)

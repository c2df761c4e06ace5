// Frame end of the map screen: waits for the next interrupt. Under the
// scheduler the frame's run ends here with the resume address $80:E90E
// (where the console code branches back to the wait; those two bytes have no
// translated body and are not listed); without it the routine returns 0.
// gap: $80:E90E-$E90F the two bytes after the wait, up to CODE_80E910: no translated body;
//      the interpreter runs them when the game resumes at $80:E90E
// stated at: $80:E90D block
//
// precision: instruction
//
//   $80:E90D  CB           WAI  // cycles 3
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80E90D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80E90D_M0X0", 0x80E90D);

    KIT_BLOCK(0x80E90D, kit_cycles(kW16, kW16, {0xCB}));
    KIT_WAI(0x80E90E); // $80:E90D  WAI
}

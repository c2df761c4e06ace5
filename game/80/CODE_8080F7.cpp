// The idle wait: the console's wait-for-interrupt. Under the scheduler the
// frame's run ends here with a yield whose resume address is the instruction
// after the wait ($80:80F8, run by the interpreter); otherwise a normal
// return. Entered with 16-bit A (from CODE_8080F2) or 8-bit A (from the
// screen switch's start routine).
// gap: $80:80F8-$80F9 the idle loop's code after the wait, where the yield resumes: it has
//      no translated body and runs in the interpreter
// stated at: $80:80F7 block
//
// precision: instruction
//
//   $80:80F7  CB           WAI
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8080F7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8080F7_M0X0", 0x8080F7);

    KIT_BLOCK(0x8080F7, kit_cycles(kW16, kW16, {0xCB}));
    KIT_WAI(0x8080F8); // $80:80F7  WAI
}

int CODE_8080F7_M1X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8080F7_M1X0", 0x8080F7);

    KIT_BLOCK(0x8080F7, kit_cycles(kW8, kW16, {0xCB}));
    KIT_WAI(0x8080F8); // $80:80F7  WAI
}

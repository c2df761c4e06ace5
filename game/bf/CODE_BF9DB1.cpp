// Idle hero state that only holds the camera's horizontal offset word $1A69
// at $0030: no event check, movement, collision or animation. Entered by the
// hero state dispatcher's tail jump; its RTL returns into the sprite pass.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:9DB1-$9DB7, up to the next label CODE_BF9DB8
// free bytes: none
//
// precision: reconstructed
//
//   $BF:9DB1  A9 30 00     LDA #$0030
//   $BF:9DB4  8D 69 1A     STA $1A69
//   $BF:9DB7  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9DB1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9DB1_M0X0", 0xBF9DB1);

    KIT_BLOCK(0xBF9DB1, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x6B}));
    kit_lda16(cpu, 0x0030);                      // $BF:9DB1  LDA #$0030
    kit_wr16(cpu, kit_abs(cpu, 0x1A69), cpu->a); // $BF:9DB4  STA $1A69
    KIT_RTL(0xBF9DB7);                           // $BF:9DB7  RTL
}

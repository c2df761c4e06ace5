// Down handler: the hero's Y target speed $0F8D becomes $FE00 (2.0 down).
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:B42E-$B436, up to the next label CODE_BFB437
// free bytes: none
//
// precision: reconstructed
//
//   $BF:B42E  A6 82        LDX $82
//   $BF:B430  A9 00 FE     LDA #$FE00
//   $BF:B433  9D 8D 0F     STA $0F8D,X
//   $BF:B436  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB42E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB42E_M0X0", 0xBFB42E);

    KIT_BLOCK(0xBFB42E, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB42E, 0x82))); // $BF:B42E  LDX $82
    kit_lda16(cpu, 0xFE00);                                              // $BF:B430  LDA #$FE00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $BF:B433  STA $0F8D,X
    KIT_RTS(0xBFB436);                                                   // $BF:B436  RTS
}

// Stops the hero's horizontal drive: the x target speed $0F25 of the slot
// in DP $82 becomes 0 and bit 0 of its flag word $1271 is cleared. The x
// speed itself is left to the speed-approach routines. Returns X = the
// slot, A = the new $1271.
//
// Bytes reconstructed from the routine's steps; the next label ($BF:C1A1)
// fixes their length.
//
// extent: $BF:C192-$C1A0, the routine's stated addresses
// free bytes: $BF:C192 $82 direct page, not absolute $0082 (shortest)
//
// precision: reconstructed
//
//   $BF:C192  A6 82        LDX $82
//   $BF:C194  9E 25 0F     STZ $0F25,X
//   $BF:C197  BD 71 12     LDA $1271,X
//   $BF:C19A  29 FE FF     AND #$FFFE
//   $BF:C19D  9D 71 12     STA $1271,X
//   $BF:C1A0  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC192_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC192_M0X0", 0xBFC192);

    KIT_BLOCK(0xBFC192, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xBD, 0x29, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC192, 0x82))); // $BF:C192  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:C194  STZ $0F25,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC192, 0x1271))); // $BF:C197  LDA $1271,X
    kit_and16(cpu, 0xFFFE);                                              // $BF:C19A  AND #$FFFE
    kit_wr16(cpu, kit_abs_x(cpu, 0x1271), cpu->a);                       // $BF:C19D  STA $1271,X
    KIT_RTS(0xBFC1A0);                                                   // $BF:C1A0  RTS
}

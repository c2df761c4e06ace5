// Hides the running hero: state $0C, display frame $0D11, pose $0AE5 and
// collision class $11A1 of its slot cleared, in that order. Leaves
// A = $000C and X = the slot.
//
// Bytes reconstructed from the routine's steps; the next label ($BF:8DEA)
// fixes the length.
//
// free bytes: $BF:8DD8 $82 direct page, not absolute $0082 (shortest)
//
// precision: reconstructed
//
//   $BF:8DD8  A6 82        LDX $82
//   $BF:8DDA  A9 0C 00     LDA #$000C
//   $BF:8DDD  9D 29 10     STA $1029,X
//   $BF:8DE0  9E 11 0D     STZ $0D11,X
//   $BF:8DE3  9E E5 0A     STZ $0AE5,X
//   $BF:8DE6  9E A1 11     STZ $11A1,X
//   $BF:8DE9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8DD8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8DD8_M0X0", 0xBF8DD8);

    KIT_BLOCK(0xBF8DD8, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x9E, 0x9E, 0x9E, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8DD8, 0x82))); // $BF:8DD8  LDX $82
    kit_lda16(cpu, 0x000C);                                              // $BF:8DDA  LDA #$000C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:8DDD  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $BF:8DE0  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                            // $BF:8DE3  STZ $0AE5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BF:8DE6  STZ $11A1,X
    KIT_RTS(0xBF8DE9);                                                   // $BF:8DE9  RTS
}

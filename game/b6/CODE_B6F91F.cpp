// Timer tick divider: $0100 off $1491 (the high byte counts calls); when
// the result is negative the word is reloaded with its low byte in both
// halves and a tick runs (CODE_B6F93E).
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// site and RTS at $B6:F93D fix the instruction lengths (the reload ORs the
// stored low byte back in through $1491 itself).
//
// extent: $B6:F91F-$F93D, the routine's stated addresses
// free bytes: $B6:F91F $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:F92D block
// stated at: $B6:F93A JSR CODE_B6F93E
// stated at: $B6:F93D block
// stated at: $B6:F93D RTS
//
// precision: reconstructed
//
//   $B6:F91F  A6 82        LDX $82
//   $B6:F921  BD 91 14     LDA $1491,X
//   $B6:F924  38           SEC
//   $B6:F925  E9 00 01     SBC #$0100
//   $B6:F928  9D 91 14     STA $1491,X
//   $B6:F92B  10 10        BPL $F93D
//   $B6:F92D  29 FF 00     AND #$00FF
//   $B6:F930  9D 91 14     STA $1491,X
//   $B6:F933  EB           XBA
//   $B6:F934  1D 91 14     ORA $1491,X
//   $B6:F937  9D 91 14     STA $1491,X
//   $B6:F93A  20 3E F9     JSR $F93E
//   $B6:F93D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F91F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F91F_M0X0", 0xB6F91F);

    KIT_BLOCK(0xB6F91F, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xE9, 0x9D, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F91F, 0x82))); // $B6:F91F  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F91F, 0x1491))); // $B6:F921  LDA $1491,X
    kit_sec(cpu);                                                        // $B6:F924  SEC
    kit_sbc16(cpu, 0x0100);                                              // $B6:F925  SBC #$0100
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $B6:F928  STA $1491,X
    if (kit_branch(cpu, 0xB6F91F, !cpu->flag_n)) goto block_F93D;        // $B6:F92B  BPL $F93D

    KIT_BLOCK(0xB6F92D, kit_cycles(kW16, kW16, {0x29, 0x9D, 0xEB, 0x1D, 0x9D, 0x20}));
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:F92D  AND #$00FF
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $B6:F930  STA $1491,X
    kit_xba<kNoFlags>(cpu);                                              // $B6:F933  XBA
    kit_ora16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F92D, 0x1491)));  // $B6:F934  ORA $1491,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $B6:F937  STA $1491,X
    KIT_JSR(lbl::CODE_B6F93E, 0xB6F93A);                                 // $B6:F93A  JSR $F93E

block_F93D:
    KIT_BLOCK(0xB6F93D, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6F93D);                                                   // $B6:F93D  RTS
}

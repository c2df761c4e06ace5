// Barrel cannon travel start: bit $0040 (travelling) of $145D is set when
// bit $0002 is (never cleared here); a barrel with bit $0200 then stores 1
// in SpritePassFlags ($1929), the whole word. X = the slot; A = 1 when the
// flags were written, else 0.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes the lengths: a barrel without bit $0200 branches to the routine's one
// RTS.
// free bytes: $BF:E752 BEQ to the routine's one RTS at $E75A (shortest)
//
// precision: reconstructed
//
//   $BF:E73A  A6 82        LDX $82
//   $BF:E73C  BD 5D 14     LDA $145D,X
//   $BF:E73F  29 02 00     AND #$0002
//   $BF:E742  EB           XBA
//   $BF:E743  4A           LSR A
//   $BF:E744  4A           LSR A
//   $BF:E745  4A           LSR A
//   $BF:E746  1D 5D 14     ORA $145D,X
//   $BF:E749  9D 5D 14     STA $145D,X
//   $BF:E74C  BD 5D 14     LDA $145D,X
//   $BF:E74F  29 00 02     AND #$0200
//   $BF:E752  F0 06        BEQ $E75A
//   $BF:E754  A9 01 00     LDA #$0001
//   $BF:E757  8D 29 19     STA $1929
//   $BF:E75A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE73A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE73A_M0X0", 0xBFE73A);

    KIT_BLOCK(0xBFE73A, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xEB, 0x4A, 0x4A, 0x4A, 0x1D, 0x9D, 0xBD, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE73A, 0x82))); // $BF:E73A  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE73A, 0x145D))); // $BF:E73C  LDA $145D,X
    kit_and16<kNoFlags>(cpu, 0x0002);                                    // $BF:E73F  AND #$0002
    kit_xba<kNoFlags>(cpu);                                              // $BF:E742  XBA
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:E743  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:E744  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $BF:E745  LSR A
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE73A, 0x145D))); // $BF:E746  ORA $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BF:E749  STA $145D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE73A, 0x145D))); // $BF:E74C  LDA $145D,X
    kit_and16(cpu, 0x0200);                                              // $BF:E74F  AND #$0200
    if (kit_branch(cpu, 0xBFE73A, cpu->flag_z)) goto block_E75A;         // $BF:E752  BEQ $E75A

    KIT_BLOCK(0xBFE754, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16(cpu, 0x0001);                                              // $BF:E754  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BF:E757  STA $1929

block_E75A:
    KIT_BLOCK(0xBFE75A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFE75A);                                                   // $BF:E75A  RTS
}

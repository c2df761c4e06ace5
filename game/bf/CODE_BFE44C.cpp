// Barrel cannon camera offset: $1A69 = $0050 for a barrel with bit $0400
// (X unchanged); otherwise the word of the table at $BF:E46E for the top
// four bits of the direction the barrel turns to (X = 2 x those bits).
// A = the value stored.
//
// Bytes reconstructed from the routine's steps; the stated table address
// fixes the lengths: the table read is the long indexed form.
// Not listed: $BF:E46E-$E48D, the table of camera offsets the routine reads.
// free bytes: none
//
// precision: reconstructed
//
//   $BF:E44C  BD 5D 14     LDA $145D,X
//   $BF:E44F  29 00 04     AND #$0400
//   $BF:E452  F0 07        BEQ $E45B
//   $BF:E454  A9 50 00     LDA #$0050
//   $BF:E457  8D 69 1A     STA $1A69
//   $BF:E45A  60           RTS
//   $BF:E45B  BD C5 14     LDA $14C5,X
//   $BF:E45E  29 00 F0     AND #$F000
//   $BF:E461  EB           XBA
//   $BF:E462  4A           LSR A
//   $BF:E463  4A           LSR A
//   $BF:E464  4A           LSR A
//   $BF:E465  AA           TAX
//   $BF:E466  BF 6E E4 BF  LDA $BF:E46E,X
//   $BF:E46A  8D 69 1A     STA $1A69
//   $BF:E46D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE44C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE44C_M0X0", 0xBFE44C);

    KIT_BLOCK(0xBFE44C, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE44C, 0x145D))); // $BF:E44C  LDA $145D,X
    kit_and16<kFlagZ>(cpu, 0x0400);                                      // $BF:E44F  AND #$0400
    if (kit_branch(cpu, 0xBFE44C, cpu->flag_z)) goto block_E45B;         // $BF:E452  BEQ $E45B

    KIT_BLOCK(0xBFE454, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x60}));
    kit_lda16(cpu, 0x0050);                                              // $BF:E454  LDA #$0050
    kit_wr16(cpu, kit_abs(cpu, 0x1A69), cpu->a);                         // $BF:E457  STA $1A69
    KIT_RTS(0xBFE45A);                                                   // $BF:E45A  RTS

block_E45B:
    KIT_BLOCK(0xBFE45B, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xEB, 0x4A, 0x4A, 0x4A, 0xAA, 0xBF, 0x8D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE45B, 0x14C5))); // $BF:E45B  LDA $14C5,X
    kit_and16<kNoFlags>(cpu, 0xF000);                                    // $BF:E45E  AND #$F000
    kit_xba<kNoFlags>(cpu);                                              // $BF:E461  XBA
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:E462  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:E463  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $BF:E464  LSR A
    kit_tax16<kNoFlags>(cpu);                                            // $BF:E465  TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBFE46E)));            // $BF:E466  LDA $BF:E46E,X
    kit_wr16(cpu, kit_abs(cpu, 0x1A69), cpu->a);                         // $BF:E46A  STA $1A69
    KIT_RTS(0xBFE46D);                                                   // $BF:E46D  RTS
}

// Overhead terrain probe of the current sprite: for a sprite on terrain
// ground ($12A5 AND $1001 = $0001) that is not moving upward (Y speed - 1
// negative), asks the terrain collision for the surface at its X position
// with the Y position raised by $20 (saved on the stack and put back), and
// returns the carry set when that surface is at or above the raised point
// (sign of the difference) and bit 6 of the surface code dp $9C is clear.
// The terrain call leaves the data bank $81.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them.
//
// free bytes: $BF:A51B $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:A542 $9C direct page, not absolute $009C (shortest)
// stated at: $BF:A51B block
// stated at: $BF:A528 block
// stated at: $BF:A52E block
// stated at: $BF:A539 JSL Collision_GetSurfaceYAtPoint
// stated at: $BF:A53D block
// stated at: $BF:A542 block
// stated at: $BF:A549 block
// stated at: $BF:A54E RTS
// stated at: $BF:A54F block
// stated at: $BF:A553 block
// stated at: $BF:A554 RTS
//
// precision: reconstructed
//
//   $BF:A51B  A6 82        LDX $82  // cycles 17
//   $BF:A51D  BD A5 12     LDA $12A5,X
//   $BF:A520  29 01 10     AND #$1001
//   $BF:A523  C9 01 00     CMP #$0001
//   $BF:A526  D0 2B        BNE $A553
//   $BF:A528  BD F1 0E     LDA $0EF1,X  // cycles 9
//   $BF:A52B  3A           DEC A
//   $BF:A52C  10 25        BPL $A553
//   $BF:A52E  BD C1 0B     LDA $0BC1,X  // cycles 28
//   $BF:A531  48           PHA
//   $BF:A532  18           CLC
//   $BF:A533  69 20 00     ADC #$0020
//   $BF:A536  9D C1 0B     STA $0BC1,X
//   $BF:A539  22 00 80 81  JSL $81:8000
//   $BF:A53D  DD C1 0B     CMP $0BC1,X  // cycles 7
//   $BF:A540  30 0D        BMI $A54F
//   $BF:A542  A5 9C        LDA $9C  // cycles 9
//   $BF:A544  29 40 00     AND #$0040
//   $BF:A547  D0 06        BNE $A54F
//   $BF:A549  68           PLA  // cycles 19
//   $BF:A54A  9D C1 0B     STA $0BC1,X
//   $BF:A54D  38           SEC
//   $BF:A54E  60           RTS
//   $BF:A54F  68           PLA  // cycles 11
//   $BF:A550  9D C1 0B     STA $0BC1,X
//   $BF:A553  18           CLC  // cycles 8
//   $BF:A554  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA51B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA51B_M0X0", 0xBFA51B);

    KIT_BLOCK(0xBFA51B, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA51B, 0x82))); // $BF:A51B  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA51B, 0x12A5))); // $BF:A51D  LDA $12A5,X
    kit_and16<kNoFlags>(cpu, 0x1001);                                    // $BF:A520  AND #$1001
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0001);                             // $BF:A523  CMP #$0001
    if (kit_branch(cpu, 0xBFA51B, !cpu->flag_z)) goto block_A553;        // $BF:A526  BNE $A553

    KIT_BLOCK(0xBFA528, kit_cycles(kW16, kW16, {0xBD, 0x3A, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA528, 0x0EF1))); // $BF:A528  LDA $0EF1,X
    kit_dec_a16(cpu);                                                    // $BF:A52B  DEC A
    if (kit_branch(cpu, 0xBFA528, !cpu->flag_n)) goto block_A553;        // $BF:A52C  BPL $A553

    KIT_BLOCK(0xBFA52E, kit_cycles(kW16, kW16, {0xBD, 0x48, 0x18, 0x69, 0x9D, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA52E, 0x0BC1))); // $BF:A52E  LDA $0BC1,X
    kit_pha16(cpu);                                                      // $BF:A531  PHA
    kit_clc(cpu);                                                        // $BF:A532  CLC
    kit_adc16(cpu, 0x0020);                                              // $BF:A533  ADC #$0020
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:A536  STA $0BC1,X
    KIT_JSL(lbl::Collision_GetSurfaceYAtPoint, 0xBFA539);                // $BF:A539  JSL $81:8000

    KIT_BLOCK(0xBFA53D, kit_cycles(kW16, kW16, {0xDD, 0x30}));
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA53D, 0x0BC1))); // $BF:A53D  CMP $0BC1,X
    if (kit_branch(cpu, 0xBFA53D, cpu->flag_n)) goto block_A54F;         // $BF:A540  BMI $A54F

    KIT_BLOCK(0xBFA542, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA542, 0x9C))); // $BF:A542  LDA $9C
    kit_and16<kFlagZ>(cpu, 0x0040);                                      // $BF:A544  AND #$0040
    if (kit_branch(cpu, 0xBFA542, !cpu->flag_z)) goto block_A54F;        // $BF:A547  BNE $A54F

    KIT_BLOCK(0xBFA549, kit_cycles(kW16, kW16, {0x68, 0x9D, 0x38, 0x60}));
    kit_pla16(cpu);                                                      // $BF:A549  PLA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:A54A  STA $0BC1,X
    kit_sec(cpu);                                                        // $BF:A54D  SEC
    KIT_RTS(0xBFA54E);                                                   // $BF:A54E  RTS

block_A54F:
    KIT_BLOCK(0xBFA54F, kit_cycles(kW16, kW16, {0x68, 0x9D}));
    kit_pla16(cpu);                                                      // $BF:A54F  PLA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:A550  STA $0BC1,X

block_A553:
    KIT_BLOCK(0xBFA553, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:A553  CLC
    KIT_RTS(0xBFA554);                                                   // $BF:A554  RTS
}

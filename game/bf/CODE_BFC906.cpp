// Event handler of the buddy's standing and running states: a non-zero
// event word is cleared; event 8 (a hero landed on it) sets state 1, clears
// the y speed and the animation rate and returns carry set, with no type
// test; every other event is lost (carry clear).
//
// stated at: $BF:C90D CLC
// stated at: $BF:C90F STZ
// stated at: $BF:C917 CLC
// stated at: $BF:C919 block
// stated at: $BF:C926 RTS
//
// precision: instruction
//
//   $BF:C906  A6 82        LDX $82
//   $BF:C908  BD 95 15     LDA $1595,X
//   $BF:C90B  D0 02        BNE $C90F
//   $BF:C90D  18           CLC
//   $BF:C90E  60           RTS
//   $BF:C90F  9E 95 15     STZ $1595,X
//   $BF:C912  C9 08 00     CMP #$0008
//   $BF:C915  F0 02        BEQ $C919
//   $BF:C917  18           CLC
//   $BF:C918  60           RTS
//   $BF:C919  A9 01 00     LDA #$0001
//   $BF:C91C  9D 29 10     STA $1029,X
//   $BF:C91F  9E F1 0E     STZ $0EF1,X
//   $BF:C922  9E 39 11     STZ $1139,X
//   $BF:C925  38           SEC
//   $BF:C926  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC906_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC906_M0X0", 0xBFC906);

    KIT_BLOCK(0xBFC906, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC906, 0x82))); // $BF:C906  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC906, 0x1595)));  // $BF:C908  LDA $1595,X
    if (kit_branch(cpu, 0xBFC906, !cpu->flag_z)) goto block_C90F;        // $BF:C90B  BNE $C90F

    KIT_BLOCK(0xBFC90D, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:C90D  CLC
    KIT_RTS(0xBFC90E);                                                   // $BF:C90E  RTS

block_C90F:
    KIT_BLOCK(0xBFC90F, kit_cycles(kW16, kW16, {0x9E, 0xC9, 0xF0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $BF:C90F  STZ $1595,X
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0008);                             // $BF:C912  CMP #$0008
    if (kit_branch(cpu, 0xBFC90F, cpu->flag_z)) goto block_C919;         // $BF:C915  BEQ $C919

    KIT_BLOCK(0xBFC917, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:C917  CLC
    KIT_RTS(0xBFC918);                                                   // $BF:C918  RTS

block_C919:
    KIT_BLOCK(0xBFC919, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9E, 0x9E, 0x38, 0x60}));
    kit_lda16(cpu, 0x0001);                                              // $BF:C919  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:C91C  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:C91F  STZ $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), 0);                            // $BF:C922  STZ $1139,X
    kit_sec(cpu);                                                        // $BF:C925  SEC
    KIT_RTS(0xBFC926);                                                   // $BF:C926  RTS
}

// One bubble of a burst: kind A, drift word Y, at the point DP $4E (x) and
// DP $4C (y), in quarter pixels. The first free element from 0
// (CODE_B886FA) gets BubbleX and BubbleY and is made live by a continuation
// into CODE_B886E3 with the carry clear; with none free the kind is pulled
// back and nothing is placed (X = $24).
//
// Bytes reconstructed from the routine's steps (the continuation into
// CODE_B886E3 is a JMP, as stated); they fill the space up to CODE_B88685
// exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $B8:8669  A2 00 00     LDX #$0000
//   $B8:866C  48           PHA
//   $B8:866D  20 FA 86     JSR $86FA
//   $B8:8670  F0 02        BEQ $8674
//   $B8:8672  68           PLA
//   $B8:8673  60           RTS
//   $B8:8674  A5 4E        LDA $4E
//   $B8:8676  9F FD 36 7F  STA $7F:36FD,X
//   $B8:867A  A5 4C        LDA $4C
//   $B8:867C  9F 45 37 7F  STA $7F:3745,X
//   $B8:8680  18           CLC
//   $B8:8681  68           PLA
//   $B8:8682  4C E3 86     JMP $86E3
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B88669_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B88669_M0X0", 0xB88669);

    KIT_BLOCK(0xB88669, kit_cycles(kW16, kW16, {0xA2, 0x48, 0x20}));
    kit_ldx16(cpu, 0x0000);                                              // $B8:8669  LDX #$0000
    kit_pha16(cpu);                                                      // $B8:866C  PHA
    KIT_JSR(lbl::CODE_B886FA, 0xB8866D);                                 // $B8:866D  JSR $86FA

    KIT_BLOCK(0xB88670, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xB88670, cpu->flag_z)) goto block_8674;         // $B8:8670  BEQ $8674

    KIT_BLOCK(0xB88672, kit_cycles(kW16, kW16, {0x68, 0x60}));
    kit_pla16(cpu);                                                      // $B8:8672  PLA
    KIT_RTS(0xB88673);                                                   // $B8:8673  RTS

block_8674:
    KIT_BLOCK(0xB88674, kit_cycles(kW16, kW16, {0xA5, 0x9F, 0xA5, 0x9F, 0x18, 0x68, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB88674, 0x4E))); // $B8:8674  LDA $4E
    kit_wr16(cpu, kit_long_x(cpu, 0x7F36FD), cpu->a);                    // $B8:8676  STA $7F:36FD,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB88674, 0x4C))); // $B8:867A  LDA $4C
    kit_wr16(cpu, kit_long_x(cpu, 0x7F3745), cpu->a);                    // $B8:867C  STA $7F:3745,X
    kit_clc(cpu);                                                        // $B8:8680  CLC
    kit_pla16(cpu);                                                      // $B8:8681  PLA
    KIT_JMP(lbl::CODE_B886E3, 0xB88682);                                 // $B8:8682  JMP $86E3
}

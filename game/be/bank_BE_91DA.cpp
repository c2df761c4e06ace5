// Animation-script routine: unless bit 15 of $1271,X is set, hero animation
// $48 starts when the magnitude of the x speed is below $0030 (the
// magnitude of $8000 stays $8000).
//
// Bytes reconstructed from the routine's steps; the known block and return
// addresses and cycle counts fix the instructions.
//
// extent: $BE:91DA-$91F4, the routine's stated addresses
// free bytes: none
// stated at: $BE:91E4 EOR
// stated at: $BE:91E8 CMP
// stated at: $BE:91F0 JSL Player_SetAnimation
// stated at: $BE:91F4 RTL
//
// precision: reconstructed
//
//   $BE:91DA  BD 71 12     LDA $1271,X
//   $BE:91DD  30 15        BMI $91F4
//   $BE:91DF  BD 89 0E     LDA $0E89,X
//   $BE:91E2  10 04        BPL $91E8
//   $BE:91E4  49 FF FF     EOR #$FFFF
//   $BE:91E7  1A           INC A
//   $BE:91E8  C9 30 00     CMP #$0030
//   $BE:91EB  B0 07        BCS $91F4
//   $BE:91ED  A9 48 00     LDA #$0048  // cycles 11
//   $BE:91F0  22 A4 80 BE  JSL $BE:80A4
//   $BE:91F4  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_91DA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_91DA_M0X0", 0xBE91DA);

    KIT_BLOCK(0xBE91DA, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE91DA, 0x1271)));  // $BE:91DA  LDA $1271,X
    if (kit_branch(cpu, 0xBE91DA, cpu->flag_n)) goto block_91F4;         // $BE:91DD  BMI $91F4

    KIT_BLOCK(0xBE91DF, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE91DF, 0x0E89))); // $BE:91DF  LDA $0E89,X
    if (kit_branch(cpu, 0xBE91DF, !cpu->flag_n)) goto block_91E8;        // $BE:91E2  BPL $91E8

    KIT_BLOCK(0xBE91E4, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:91E4  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:91E7  INC A

block_91E8:
    KIT_BLOCK(0xBE91E8, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x0030);                                              // $BE:91E8  CMP #$0030
    if (kit_branch(cpu, 0xBE91E8, cpu->flag_c)) goto block_91F4;         // $BE:91EB  BCS $91F4

    KIT_BLOCK(0xBE91ED, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0048);                                              // $BE:91ED  LDA #$0048
    KIT_JSL(lbl::Player_SetAnimation, 0xBE91F0);                         // $BE:91F0  JSL $BE:80A4

block_91F4:
    KIT_BLOCK(0xBE91F4, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE91F4);                                                   // $BE:91F4  RTL
}

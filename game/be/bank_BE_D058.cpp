// Script callback: by the current sprite's word $1375,X (0, 1, 2, 3, any
// other) an init script ($B5:87E1, $8805, $87F3, $87C7, $8817); room made
// first (a long call of CODE_BF8148), then the spawn through CODE_B5804C; in
// the last case also sound effect $66 through Sound_QueueSFX_Alt_Far. Long
// return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:D05B-$D065 BEQ / DEC A for the tests of 0, then A decremented and tested again (stated)
// free bytes: $BE:D066-$D0A8 one run per case of the room, spawn and return, the other-value case first (shortest)
//
// stated at: $BE:D066 block
// stated at: $BE:D066 JSL CODE_BF8148
// stated at: $BE:D079 block
// stated at: $BE:D079 JSL CODE_BF8148
// stated at: $BE:D085 JSL CODE_BF8148
// stated at: $BE:D091 JSL CODE_BF8148
// stated at: $BE:D09D JSL CODE_BF8148
//
// precision: reconstructed
//
//   $BE:D058  BD 75 13     LDA $1375,X
//   $BE:D05B  F0 1C        BEQ $D079
//   $BE:D05D  3A           DEC A
//   $BE:D05E  F0 25        BEQ $D085
//   $BE:D060  3A           DEC A
//   $BE:D061  F0 2E        BEQ $D091
//   $BE:D063  3A           DEC A
//   $BE:D064  F0 37        BEQ $D09D
//   $BE:D066  22 48 81 BF  JSL $BF:8148
//   $BE:D06A  A0 17 88     LDY #$8817
//   $BE:D06D  22 4C 80 B5  JSL $B5:804C
//   $BE:D071  A9 66 00     LDA #$0066
//   $BE:D074  22 F6 FA BF  JSL $BF:FAF6
//   $BE:D078  6B           RTL
//   $BE:D079  22 48 81 BF  JSL $BF:8148
//   $BE:D07D  A0 E1 87     LDY #$87E1
//   $BE:D080  22 4C 80 B5  JSL $B5:804C
//   $BE:D084  6B           RTL
//   $BE:D085  22 48 81 BF  JSL $BF:8148
//   $BE:D089  A0 05 88     LDY #$8805
//   $BE:D08C  22 4C 80 B5  JSL $B5:804C
//   $BE:D090  6B           RTL
//   $BE:D091  22 48 81 BF  JSL $BF:8148
//   $BE:D095  A0 F3 87     LDY #$87F3
//   $BE:D098  22 4C 80 B5  JSL $B5:804C
//   $BE:D09C  6B           RTL
//   $BE:D09D  22 48 81 BF  JSL $BF:8148
//   $BE:D0A1  A0 C7 87     LDY #$87C7
//   $BE:D0A4  22 4C 80 B5  JSL $B5:804C
//   $BE:D0A8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_D058_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_D058_M0X0", 0xBED058);

    KIT_BLOCK(0xBED058, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBED058, 0x1375))); // $BE:D058  LDA $1375,X
    if (kit_branch(cpu, 0xBED058, cpu->flag_z)) goto block_D079;        // $BE:D05B  BEQ $D079

    KIT_BLOCK(0xBED05D, kit_cycles(kW16, kW16, {0x3A, 0xF0}));
    kit_dec_a16(cpu);                                                   // $BE:D05D  DEC A
    if (kit_branch(cpu, 0xBED05D, cpu->flag_z)) goto block_D085;        // $BE:D05E  BEQ $D085

    KIT_BLOCK(0xBED060, kit_cycles(kW16, kW16, {0x3A, 0xF0}));
    kit_dec_a16(cpu);                                                   // $BE:D060  DEC A
    if (kit_branch(cpu, 0xBED060, cpu->flag_z)) goto block_D091;        // $BE:D061  BEQ $D091

    KIT_BLOCK(0xBED063, kit_cycles(kW16, kW16, {0x3A, 0xF0}));
    kit_dec_a16(cpu);                                                   // $BE:D063  DEC A
    if (kit_branch(cpu, 0xBED063, cpu->flag_z)) goto block_D09D;        // $BE:D064  BEQ $D09D

    KIT_BLOCK(0xBED066, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8148, 0xBED066);                                // $BE:D066  JSL $BF:8148

    KIT_BLOCK(0xBED06A, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8817);                                             // $BE:D06A  LDY #$8817
    KIT_JSL(lbl::CODE_B5804C, 0xBED06D);                                // $BE:D06D  JSL $B5:804C

    KIT_BLOCK(0xBED071, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0066);                                             // $BE:D071  LDA #$0066
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xBED074);                     // $BE:D074  JSL $BF:FAF6

    KIT_BLOCK(0xBED078, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBED078);                                                  // $BE:D078  RTL

block_D079:
    KIT_BLOCK(0xBED079, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8148, 0xBED079);                                // $BE:D079  JSL $BF:8148

    KIT_BLOCK(0xBED07D, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x87E1);                                             // $BE:D07D  LDY #$87E1
    KIT_JSL(lbl::CODE_B5804C, 0xBED080);                                // $BE:D080  JSL $B5:804C

    KIT_BLOCK(0xBED084, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBED084);                                                  // $BE:D084  RTL

block_D085:
    KIT_BLOCK(0xBED085, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8148, 0xBED085);                                // $BE:D085  JSL $BF:8148

    KIT_BLOCK(0xBED089, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8805);                                             // $BE:D089  LDY #$8805
    KIT_JSL(lbl::CODE_B5804C, 0xBED08C);                                // $BE:D08C  JSL $B5:804C

    KIT_BLOCK(0xBED090, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBED090);                                                  // $BE:D090  RTL

block_D091:
    KIT_BLOCK(0xBED091, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8148, 0xBED091);                                // $BE:D091  JSL $BF:8148

    KIT_BLOCK(0xBED095, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x87F3);                                             // $BE:D095  LDY #$87F3
    KIT_JSL(lbl::CODE_B5804C, 0xBED098);                                // $BE:D098  JSL $B5:804C

    KIT_BLOCK(0xBED09C, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBED09C);                                                  // $BE:D09C  RTL

block_D09D:
    KIT_BLOCK(0xBED09D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8148, 0xBED09D);                                // $BE:D09D  JSL $BF:8148

    KIT_BLOCK(0xBED0A1, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x87C7);                                             // $BE:D0A1  LDY #$87C7
    KIT_JSL(lbl::CODE_B5804C, 0xBED0A4);                                // $BE:D0A4  JSL $B5:804C

    KIT_BLOCK(0xBED0A8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBED0A8);                                                  // $BE:D0A8  RTL
}

// Line-guided platform, state 2: travels. CODE_B6AF1A (carry set: gone) and the pause check
// CODE_B6AF34 (carry clear: held, nothing more) first. A path pointer of 0 ends the journey:
// FuelCounter := 0 and state 4. Else one gauge step (CODE_B6AF9C); an empty gauge that has stopped
// blinking (Z set, carry clear) starts the shaking state 3 with $0FC1,X := $0100. Otherwise the
// movement chain: rider history, landing offset off, move toward the path point (CODE_B6AAB7),
// next landing offset, platform step, camera words, drop-off push, landing start. The code holds
// the chain twice, one copy for each way into it (level above 0 at $B6:ACD2, level 0 while the
// gauge still blinks at $B6:ACEF), with their own call sites.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:AD1E) fixes their length.
// free bytes: $B6:ACC6-$ACC7 LDX $82 direct page (shortest)
// extent: $B6:ACBC-$AD1D, the routine's stated addresses, up to the next label CODE_B6AD1E
// stated at: $B6:ACC1 JSR CODE_B6AF34
// stated at: $B6:ACCD JSR CODE_B6AF9C
// stated at: $B6:ACD2 JSR CODE_B6AE58
// stated at: $B6:ACD5 JSR CODE_B6AEAE
// stated at: $B6:ACD8 JSL CODE_B6AAB7
// stated at: $B6:ACDC JSR CODE_B6AEBE
// stated at: $B6:ACDF JSL CODE_BFEAA8
// stated at: $B6:ACE3 JSR CODE_B6AD1E
// stated at: $B6:ACE6 JSR CODE_B6AE72
// stated at: $B6:ACE9 JSR CODE_B6AEDF
// stated at: $B6:ACEC RTL
// stated at: $B6:ACEF JSR CODE_B6AE58
// stated at: $B6:ACF2 JSR CODE_B6AEAE
// stated at: $B6:ACF5 JSL CODE_B6AAB7
// stated at: $B6:ACF9 JSR CODE_B6AEBE
// stated at: $B6:ACFC JSL CODE_BFEAA8
// stated at: $B6:AD00 JSR CODE_B6AD1E
// stated at: $B6:AD03 JSR CODE_B6AE72
// stated at: $B6:AD06 JSR CODE_B6AEDF
// stated at: $B6:AD09 RTL
// stated at: $B6:AD10 INC
// stated at: $B6:AD13 RTL
// stated at: $B6:AD1A STA
// stated at: $B6:AD1D RTL
//
// precision: reconstructed
//
//   $B6:ACBC  20 1A AF     JSR $AF1A
//   $B6:ACBF  B0 2B        BCS $ACEC
//   $B6:ACC1  20 34 AF     JSR $AF34
//   $B6:ACC4  90 26        BCC $ACEC
//   $B6:ACC6  A6 82        LDX $82
//   $B6:ACC8  BD 75 13     LDA $1375,X
//   $B6:ACCB  F0 47        BEQ $AD14
//   $B6:ACCD  20 9C AF     JSR $AF9C
//   $B6:ACD0  F0 1B        BEQ $ACED
//   $B6:ACD2  20 58 AE     JSR $AE58
//   $B6:ACD5  20 AE AE     JSR $AEAE
//   $B6:ACD8  22 B7 AA B6  JSL $B6:AAB7
//   $B6:ACDC  20 BE AE     JSR $AEBE
//   $B6:ACDF  22 A8 EA BF  JSL $BF:EAA8
//   $B6:ACE3  20 1E AD     JSR $AD1E
//   $B6:ACE6  20 72 AE     JSR $AE72
//   $B6:ACE9  20 DF AE     JSR $AEDF
//   $B6:ACEC  6B           RTL
//   $B6:ACED  90 1B        BCC $AD0A
//   $B6:ACEF  20 58 AE     JSR $AE58
//   $B6:ACF2  20 AE AE     JSR $AEAE
//   $B6:ACF5  22 B7 AA B6  JSL $B6:AAB7
//   $B6:ACF9  20 BE AE     JSR $AEBE
//   $B6:ACFC  22 A8 EA BF  JSL $BF:EAA8
//   $B6:AD00  20 1E AD     JSR $AD1E
//   $B6:AD03  20 72 AE     JSR $AE72
//   $B6:AD06  20 DF AE     JSR $AEDF
//   $B6:AD09  6B           RTL
//   $B6:AD0A  A9 00 01     LDA #$0100
//   $B6:AD0D  9D C1 0F     STA $0FC1,X
//   $B6:AD10  FE 29 10     INC $1029,X
//   $B6:AD13  6B           RTL
//   $B6:AD14  9C 1B 1E     STZ $1E1B
//   $B6:AD17  A9 04 00     LDA #$0004
//   $B6:AD1A  9D 29 10     STA $1029,X
//   $B6:AD1D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6ACBC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6ACBC_M0X0", 0xB6ACBC);

    KIT_BLOCK(0xB6ACBC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AF1A, 0xB6ACBC);                                 // $B6:ACBC  JSR $AF1A

    KIT_BLOCK(0xB6ACBF, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6ACBF, cpu->flag_c)) goto block_ACEC;         // $B6:ACBF  BCS $ACEC

    KIT_BLOCK(0xB6ACC1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AF34, 0xB6ACC1);                                 // $B6:ACC1  JSR $AF34

    KIT_BLOCK(0xB6ACC4, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6ACC4, !cpu->flag_c)) goto block_ACEC;        // $B6:ACC4  BCC $ACEC

    KIT_BLOCK(0xB6ACC6, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6ACC6, 0x82))); // $B6:ACC6  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6ACC6, 0x1375)));  // $B6:ACC8  LDA $1375,X
    if (kit_branch(cpu, 0xB6ACC6, cpu->flag_z)) goto block_AD14;         // $B6:ACCB  BEQ $AD14

    KIT_BLOCK(0xB6ACCD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AF9C, 0xB6ACCD);                                 // $B6:ACCD  JSR $AF9C

    KIT_BLOCK(0xB6ACD0, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0xB6ACD0, cpu->flag_z)) goto block_ACED;         // $B6:ACD0  BEQ $ACED

    KIT_BLOCK(0xB6ACD2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AE58, 0xB6ACD2);                                 // $B6:ACD2  JSR $AE58

    KIT_BLOCK(0xB6ACD5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AEAE, 0xB6ACD5);                                 // $B6:ACD5  JSR $AEAE

    KIT_BLOCK(0xB6ACD8, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B6AAB7, 0xB6ACD8);                                 // $B6:ACD8  JSL $B6:AAB7

    KIT_BLOCK(0xB6ACDC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AEBE, 0xB6ACDC);                                 // $B6:ACDC  JSR $AEBE

    KIT_BLOCK(0xB6ACDF, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFEAA8, 0xB6ACDF);                                 // $B6:ACDF  JSL $BF:EAA8

    KIT_BLOCK(0xB6ACE3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AD1E, 0xB6ACE3);                                 // $B6:ACE3  JSR $AD1E

    KIT_BLOCK(0xB6ACE6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AE72, 0xB6ACE6);                                 // $B6:ACE6  JSR $AE72

    KIT_BLOCK(0xB6ACE9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AEDF, 0xB6ACE9);                                 // $B6:ACE9  JSR $AEDF

block_ACEC:
    KIT_BLOCK(0xB6ACEC, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6ACEC);                                                   // $B6:ACEC  RTL

block_ACED:
    KIT_BLOCK(0xB6ACED, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6ACED, !cpu->flag_c)) goto block_AD0A;        // $B6:ACED  BCC $AD0A

    KIT_BLOCK(0xB6ACEF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AE58, 0xB6ACEF);                                 // $B6:ACEF  JSR $AE58

    KIT_BLOCK(0xB6ACF2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AEAE, 0xB6ACF2);                                 // $B6:ACF2  JSR $AEAE

    KIT_BLOCK(0xB6ACF5, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B6AAB7, 0xB6ACF5);                                 // $B6:ACF5  JSL $B6:AAB7

    KIT_BLOCK(0xB6ACF9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AEBE, 0xB6ACF9);                                 // $B6:ACF9  JSR $AEBE

    KIT_BLOCK(0xB6ACFC, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFEAA8, 0xB6ACFC);                                 // $B6:ACFC  JSL $BF:EAA8

    KIT_BLOCK(0xB6AD00, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AD1E, 0xB6AD00);                                 // $B6:AD00  JSR $AD1E

    KIT_BLOCK(0xB6AD03, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AE72, 0xB6AD03);                                 // $B6:AD03  JSR $AE72

    KIT_BLOCK(0xB6AD06, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AEDF, 0xB6AD06);                                 // $B6:AD06  JSR $AEDF

    KIT_BLOCK(0xB6AD09, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6AD09);                                                   // $B6:AD09  RTL

block_AD0A:
    KIT_BLOCK(0xB6AD0A, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xFE, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $B6:AD0A  LDA #$0100
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FC1), cpu->a);                       // $B6:AD0D  STA $0FC1,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:AD10  INC $1029,X
    KIT_RTL(0xB6AD13);                                                   // $B6:AD13  RTL

block_AD14:
    KIT_BLOCK(0xB6AD14, kit_cycles(kW16, kW16, {0x9C, 0xA9, 0x9D, 0x6B}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E1B), 0);                              // $B6:AD14  STZ $1E1B
    kit_lda16(cpu, 0x0004);                                              // $B6:AD17  LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:AD1A  STA $1029,X
    KIT_RTL(0xB6AD1D);                                                   // $B6:AD1D  RTL
}

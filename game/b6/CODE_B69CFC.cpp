// Minecart in the air: the join, ground, rolling-sound, track, frame, rider-frame and rider-
// position steps and the off-screen check; while the Y speed is negative the landing effects run
// with A = $FFFF (CODE_B6A523), and carry clear (on the ground) gives state 3. Far return.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9D29) fixes their length.
// free bytes: none
// stated at: $B6:9CFC JSR CODE_B69F36
// stated at: $B6:9CFF JSR CODE_B6A38F
// stated at: $B6:9D02 JSR CODE_B69F08
// stated at: $B6:9D05 JSR CODE_B6A249
// stated at: $B6:9D08 JSR CODE_B6A2FC
// stated at: $B6:9D0B JSR CODE_B6A0CB
// stated at: $B6:9D0E JSR CODE_B6A01F
// stated at: $B6:9D11 JSL CODE_BDF4BA
// stated at: $B6:9D18 BPL
// stated at: $B6:9D1D JSR CODE_B6A523
// stated at: $B6:9D28 RTL
//
// precision: reconstructed
//
//   $B6:9CFC  20 36 9F     JSR $9F36
//   $B6:9CFF  20 8F A3     JSR $A38F
//   $B6:9D02  20 08 9F     JSR $9F08
//   $B6:9D05  20 49 A2     JSR $A249
//   $B6:9D08  20 FC A2     JSR $A2FC
//   $B6:9D0B  20 CB A0     JSR $A0CB
//   $B6:9D0E  20 1F A0     JSR $A01F
//   $B6:9D11  22 BA F4 BD  JSL $BD:F4BA
//   $B6:9D15  BD F1 0E     LDA $0EF1,X
//   $B6:9D18  10 0E        BPL $9D28
//   $B6:9D1A  A9 FF FF     LDA #$FFFF
//   $B6:9D1D  20 23 A5     JSR $A523
//   $B6:9D20  B0 06        BCS $9D28
//   $B6:9D22  A9 03 00     LDA #$0003
//   $B6:9D25  9D 29 10     STA $1029,X
//   $B6:9D28  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69CFC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69CFC_M0X0", 0xB69CFC);

    KIT_BLOCK(0xB69CFC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B69F36, 0xB69CFC);                                // $B6:9CFC  JSR $9F36

    KIT_BLOCK(0xB69CFF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A38F, 0xB69CFF);                                // $B6:9CFF  JSR $A38F

    KIT_BLOCK(0xB69D02, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B69F08, 0xB69D02);                                // $B6:9D02  JSR $9F08

    KIT_BLOCK(0xB69D05, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A249, 0xB69D05);                                // $B6:9D05  JSR $A249

    KIT_BLOCK(0xB69D08, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A2FC, 0xB69D08);                                // $B6:9D08  JSR $A2FC

    KIT_BLOCK(0xB69D0B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A0CB, 0xB69D0B);                                // $B6:9D0B  JSR $A0CB

    KIT_BLOCK(0xB69D0E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A01F, 0xB69D0E);                                // $B6:9D0E  JSR $A01F

    KIT_BLOCK(0xB69D11, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4BA, 0xB69D11);                                // $B6:9D11  JSL $BD:F4BA

    KIT_BLOCK(0xB69D15, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69D15, 0x0EF1))); // $B6:9D15  LDA $0EF1,X
    if (kit_branch(cpu, 0xB69D15, !cpu->flag_n)) goto block_9D28;       // $B6:9D18  BPL $9D28

    KIT_BLOCK(0xB69D1A, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0xFFFF);                                             // $B6:9D1A  LDA #$FFFF
    KIT_JSR(lbl::CODE_B6A523, 0xB69D1D);                                // $B6:9D1D  JSR $A523

    KIT_BLOCK(0xB69D20, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB69D20, cpu->flag_c)) goto block_9D28;        // $B6:9D20  BCS $9D28

    KIT_BLOCK(0xB69D22, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16(cpu, 0x0003);                                             // $B6:9D22  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                      // $B6:9D25  STA $1029,X

block_9D28:
    KIT_BLOCK(0xB69D28, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69D28);                                                  // $B6:9D28  RTL
}

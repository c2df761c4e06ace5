// Hero state with input set $0B and the raised-point terrain test: handles
// the hero's pending hit event (a handled event ends the frame), reads the
// pad with input set $0B, runs the physics step and the raised-point
// terrain test; while the hero is in state $27 and the test no longer
// finds a surface (carry clear), starts animation $59 unless it already
// plays. Entered by the hero state dispatcher's tail jump; its RTL returns
// into the sprite pass.
//
// extent: $BF:9606-$9636, the routine's stated addresses
// free bytes: $BF:961A $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:9624 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:9606 block
// stated at: $BF:9609 block
// stated at: $BF:960B block
// stated at: $BF:960E JSR Player_ProcessInput
// stated at: $BF:9611 block
// stated at: $BF:9615 block
// stated at: $BF:9618 block
// stated at: $BF:961A block
// stated at: $BF:9624 block
// stated at: $BF:962E block
// stated at: $BF:9631 JSL Player_SetAnimation
// stated at: $BF:9635 block
// stated at: $BF:9635 RTL
// stated at: $BF:9636 block
// stated at: $BF:9636 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites ($9606,
// $960E, $9611, $9615, $9631), resume points ($9609, $960B, $9618, $961A,
// $9624, $962E) and the two returns at $9635 and $9636 fix every
// instruction length.
//
//   $BF:9606  20 F7 A0     JSR $A0F7
//   $BF:9609  B0 2B        BCS $9636
//   $BF:960B  A9 0B 00     LDA #$000B
//   $BF:960E  20 7C B2     JSR $B27C
//   $BF:9611  22 84 85 BF  JSL $BF:8584
//   $BF:9615  20 1B A5     JSR $A51B
//   $BF:9618  B0 1B        BCS $9635
//   $BF:961A  A4 84        LDY $84
//   $BF:961C  B9 AD 16     LDA $16AD,Y
//   $BF:961F  C9 59 00     CMP #$0059
//   $BF:9622  F0 11        BEQ $9635
//   $BF:9624  A6 82        LDX $82
//   $BF:9626  BD 29 10     LDA $1029,X
//   $BF:9629  C9 27 00     CMP #$0027
//   $BF:962C  D0 07        BNE $9635
//   $BF:962E  A9 59 00     LDA #$0059
//   $BF:9631  22 A4 80 BE  JSL $BE:80A4
//   $BF:9635  6B           RTL
//   $BF:9636  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9606_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9606_M0X0", 0xBF9606);

    KIT_BLOCK(0xBF9606, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF9606);                      // $BF:9606  JSR $A0F7

    KIT_BLOCK(0xBF9609, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF9609, cpu->flag_c)) goto block_9636;         // $BF:9609  BCS $9636

    KIT_BLOCK(0xBF960B, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x000B);                                              // $BF:960B  LDA #$000B
    KIT_JSR(lbl::Player_ProcessInput, 0xBF960E);                         // $BF:960E  JSR $B27C

    KIT_BLOCK(0xBF9611, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8584, 0xBF9611);                                 // $BF:9611  JSL $BF:8584

    KIT_BLOCK(0xBF9615, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA51B, 0xBF9615);                                 // $BF:9615  JSR $A51B

    KIT_BLOCK(0xBF9618, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF9618, cpu->flag_c)) goto block_9635;         // $BF:9618  BCS $9635

    KIT_BLOCK(0xBF961A, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xC9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF961A, 0x84))); // $BF:961A  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF961A, 0x16AD))); // $BF:961C  LDA $16AD,Y
    kit_cmp16(cpu, 0x0059);                                              // $BF:961F  CMP #$0059
    if (kit_branch(cpu, 0xBF961A, cpu->flag_z)) goto block_9635;         // $BF:9622  BEQ $9635

    KIT_BLOCK(0xBF9624, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9624, 0x82))); // $BF:9624  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9624, 0x1029))); // $BF:9626  LDA $1029,X
    kit_cmp16(cpu, 0x0027);                                              // $BF:9629  CMP #$0027
    if (kit_branch(cpu, 0xBF9624, !cpu->flag_z)) goto block_9635;        // $BF:962C  BNE $9635

    KIT_BLOCK(0xBF962E, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0059);                                              // $BF:962E  LDA #$0059
    KIT_JSL(lbl::Player_SetAnimation, 0xBF9631);                         // $BF:9631  JSL $BE:80A4

block_9635:
    KIT_BLOCK(0xBF9635, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9635);                                                   // $BF:9635  RTL

block_9636:
    KIT_BLOCK(0xBF9636, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9636);                                                   // $BF:9636  RTL
}

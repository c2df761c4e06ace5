// Hero state with unflipped facing: handles the hero's pending hit event
// (a handled event ends the frame), reads the pad with input set 1, clears
// the horizontal flip bit of the hero's attribute word and the offset term
// of its X-speed target, then runs the hero physics step, the contact test
// with other sprites and the grab check. Entered by the hero state
// dispatcher's tail jump; its RTL returns into the sprite pass.
//
// free bytes: $BF:9C33 $BF:9C3E $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:9C28 block
// stated at: $BF:9C2B block
// stated at: $BF:9C2D block
// stated at: $BF:9C30 JSR Player_ProcessInput
// stated at: $BF:9C33 block
// stated at: $BF:9C43 JSL CODE_BF8584
// stated at: $BF:9C47 block
// stated at: $BF:9C4A block
// stated at: $BF:9C4D block
// stated at: $BF:9C4D RTL
// stated at: $BF:9C4E block
// stated at: $BF:9C4E RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites ($9C28,
// $9C30, $9C43, $9C47, $9C4A) and resume points ($9C2B, $9C2D, $9C33,
// $9C4D, $9C4E) fix every instruction length. The operand forms (dp $82
// for CurrentSpriteSlot, LDA/AND/STA for the flip bit, STZ for the offset
// term) are not fixed by them.
//
//   $BF:9C28  20 F7 A0     JSR $A0F7
//   $BF:9C2B  B0 21        BCS $9C4E
//   $BF:9C2D  A9 01 00     LDA #$0001
//   $BF:9C30  20 7C B2     JSR $B27C
//   $BF:9C33  A6 82        LDX $82
//   $BF:9C35  BD 69 0C     LDA $0C69,X
//   $BF:9C38  29 FF BF     AND #$BFFF
//   $BF:9C3B  9D 69 0C     STA $0C69,X
//   $BF:9C3E  A6 82        LDX $82
//   $BF:9C40  9E 3D 12     STZ $123D,X
//   $BF:9C43  22 84 85 BF  JSL $BF:8584
//   $BF:9C47  20 12 A7     JSR $A712
//   $BF:9C4A  20 1C 88     JSR $881C
//   $BF:9C4D  6B           RTL
//   $BF:9C4E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9C28_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9C28_M0X0", 0xBF9C28);

    KIT_BLOCK(0xBF9C28, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF9C28);                      // $BF:9C28  JSR $A0F7

    KIT_BLOCK(0xBF9C2B, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF9C2B, cpu->flag_c)) goto block_9C4E;         // $BF:9C2B  BCS $9C4E

    KIT_BLOCK(0xBF9C2D, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0001);                                              // $BF:9C2D  LDA #$0001
    KIT_JSR(lbl::Player_ProcessInput, 0xBF9C30);                         // $BF:9C30  JSR $B27C

    KIT_BLOCK(0xBF9C33, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0x9D, 0xA6, 0x9E, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9C33, 0x82))); // $BF:9C33  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9C33, 0x0C69))); // $BF:9C35  LDA $0C69,X
    kit_and16<kNoFlags>(cpu, 0xBFFF);                                    // $BF:9C38  AND #$BFFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:9C3B  STA $0C69,X
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9C33, 0x82)));        // $BF:9C3E  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x123D), 0);                            // $BF:9C40  STZ $123D,X
    KIT_JSL(lbl::CODE_BF8584, 0xBF9C43);                                 // $BF:9C43  JSL $BF:8584

    KIT_BLOCK(0xBF9C47, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA712, 0xBF9C47);                                 // $BF:9C47  JSR $A712

    KIT_BLOCK(0xBF9C4A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF881C, 0xBF9C4A);                                 // $BF:9C4A  JSR $881C

    KIT_BLOCK(0xBF9C4D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9C4D);                                                   // $BF:9C4D  RTL

block_9C4E:
    KIT_BLOCK(0xBF9C4E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9C4E);                                                   // $BF:9C4E  RTL
}

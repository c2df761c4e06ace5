// Hero state with the mid-air checks. A hit event taken by
// Player_HandleHitEvents (carry set) ends the frame at once; otherwise
// input set 1 (its carry not looked at), the off-ground animation switch
// (CODE_BF8948), the slope speed offset $123D cleared, the full hero
// physics step, and the mount check (CODE_BF888E), whose carry set ends the
// frame too. Then the contact with other sprites, the slope hand-over, the
// rope catch (CODE_BF881C) and the hero event word run with no result
// tested between them, and the RTL returns to the sprite pass.
//
// Bytes reconstructed from the routine's steps; the next label ($BF:881C)
// fixes the length, which leaves the hit-event test one short branch over
// an RTL and the mount test a branch to the last RTL.
//
// free bytes: $BF:8801 $82 direct page, not absolute $0082 (shortest)
//
// precision: reconstructed
//
//   $BF:87F2  20 F7 A0     JSR $A0F7
//   $BF:87F5  90 01        BCC $87F8
//   $BF:87F7  6B           RTL
//   $BF:87F8  A9 01 00     LDA #$0001
//   $BF:87FB  20 7C B2     JSR $B27C
//   $BF:87FE  20 48 89     JSR $8948
//   $BF:8801  A6 82        LDX $82
//   $BF:8803  9E 3D 12     STZ $123D,X
//   $BF:8806  22 84 85 BF  JSL $BF:8584
//   $BF:880A  20 8E 88     JSR $888E
//   $BF:880D  B0 0C        BCS $881B
//   $BF:880F  20 12 A7     JSR $A712
//   $BF:8812  20 55 A5     JSR $A555
//   $BF:8815  20 1C 88     JSR $881C
//   $BF:8818  20 6C 87     JSR $876C
//   $BF:881B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF87F2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF87F2_M0X0", 0xBF87F2);

    KIT_BLOCK(0xBF87F2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF87F2);               // $BF:87F2  JSR $A0F7

    KIT_BLOCK(0xBF87F5, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBF87F5, !cpu->flag_c)) goto block_87F8; // $BF:87F5  BCC $87F8

    KIT_BLOCK(0xBF87F7, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF87F7);                                            // $BF:87F7  RTL

block_87F8:
    KIT_BLOCK(0xBF87F8, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0001);                                       // $BF:87F8  LDA #$0001
    KIT_JSR(lbl::Player_ProcessInput, 0xBF87FB);                  // $BF:87FB  JSR $B27C

    KIT_BLOCK(0xBF87FE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF8948, 0xBF87FE);                          // $BF:87FE  JSR $8948

    KIT_BLOCK(0xBF8801, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8801, 0x82))); // $BF:8801  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x123D), 0);                     // $BF:8803  STZ $123D,X
    KIT_JSL(lbl::CODE_BF8584, 0xBF8806);                          // $BF:8806  JSL $BF:8584

    KIT_BLOCK(0xBF880A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF888E, 0xBF880A);                          // $BF:880A  JSR $888E

    KIT_BLOCK(0xBF880D, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF880D, cpu->flag_c)) goto block_881B;  // $BF:880D  BCS $881B

    KIT_BLOCK(0xBF880F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA712, 0xBF880F);                          // $BF:880F  JSR $A712

    KIT_BLOCK(0xBF8812, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA555, 0xBF8812);                          // $BF:8812  JSR $A555

    KIT_BLOCK(0xBF8815, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF881C, 0xBF8815);                          // $BF:8815  JSR $881C

    KIT_BLOCK(0xBF8818, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF876C, 0xBF8818);                          // $BF:8818  JSR $876C

block_881B:
    KIT_BLOCK(0xBF881B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF881B);                                            // $BF:881B  RTL
}

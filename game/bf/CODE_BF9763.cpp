// Weak-gravity hero state: the reduced event check (events 1 and $20 end
// the frame after their reaction; any other pending event is dropped),
// the pad with input set $0F, the physics step with the weak gravity and
// the handling of the event word $1E2B. Entered by the hero state
// dispatcher's tail jump; its RTL returns into the sprite pass.
//
// free bytes: none
// stated at: $BF:9763 block
// stated at: $BF:9763 JSR CODE_BFA38F
// stated at: $BF:9766 block
// stated at: $BF:9768 block
// stated at: $BF:976B JSR Player_ProcessInput
// stated at: $BF:976E block
// stated at: $BF:976E JSL CODE_BF8658
// stated at: $BF:9772 block
// stated at: $BF:9772 JSR CODE_BF876C
// stated at: $BF:9775 block
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites ($9763,
// $976B, $976E, $9772) and resume points ($9766, $9768, $9775) fix every
// instruction length. The early end shares the final RTL.
//
//   $BF:9763  20 8F A3     JSR $A38F
//   $BF:9766  B0 0D        BCS $9775
//   $BF:9768  A9 0F 00     LDA #$000F
//   $BF:976B  20 7C B2     JSR $B27C
//   $BF:976E  22 58 86 BF  JSL $BF:8658
//   $BF:9772  20 6C 87     JSR $876C
//   $BF:9775  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9763_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9763_M0X0", 0xBF9763);

    KIT_BLOCK(0xBF9763, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA38F, 0xBF9763);                         // $BF:9763  JSR $A38F

    KIT_BLOCK(0xBF9766, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF9766, cpu->flag_c)) goto block_9775; // $BF:9766  BCS $9775

    KIT_BLOCK(0xBF9768, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x000F);                                      // $BF:9768  LDA #$000F
    KIT_JSR(lbl::Player_ProcessInput, 0xBF976B);                 // $BF:976B  JSR $B27C

    KIT_BLOCK(0xBF976E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8658, 0xBF976E);                         // $BF:976E  JSL $BF:8658

    KIT_BLOCK(0xBF9772, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF876C, 0xBF9772);                         // $BF:9772  JSR $876C

block_9775:
    KIT_BLOCK(0xBF9775, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9775);                                           // $BF:9775  RTL
}

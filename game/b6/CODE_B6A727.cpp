// Life balloon, contact and upkeep: the balloon's box against the active hero's
// (Sprite_ComputeHitbox, CODE_BBA574 with mask $0041); a touch goes on to the collection
// CODE_B6A73D in the same frame (no animation tick, no window test); else one animation tick and
// the activation-window test CODE_BDF41B, which frees a balloon outside it.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:A73D) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:A727  22 D5 A4 BB  JSL $BB:A4D5
//   $B6:A72B  A9 41 00     LDA #$0041
//   $B6:A72E  22 74 A5 BB  JSL $BB:A574
//   $B6:A732  B0 09        BCS $A73D
//   $B6:A734  22 E1 80 BE  JSL $BE:80E1
//   $B6:A738  22 1B F4 BD  JSL $BD:F41B
//   $B6:A73C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A727_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A727_M0X0", 0xB6A727);

    KIT_BLOCK(0xB6A727, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xB6A727);                        // $B6:A727  JSL $BB:A4D5

    KIT_BLOCK(0xB6A72B, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0041);                                              // $B6:A72B  LDA #$0041
    KIT_JSL(lbl::CODE_BBA574, 0xB6A72E);                                 // $B6:A72E  JSL $BB:A574

    KIT_BLOCK(0xB6A732, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6A732, cpu->flag_c)) KIT_JMP(lbl::CODE_B6A73D, 0xB6A732); // $B6:A732  BCS $A73D

    KIT_BLOCK(0xB6A734, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6A734);                                // $B6:A734  JSL $BE:80E1

    KIT_BLOCK(0xB6A738, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF41B, 0xB6A738);                                 // $B6:A738  JSL $BD:F41B

    KIT_BLOCK(0xB6A73C, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6A73C);                                                   // $B6:A73C  RTL
}

// Knock-back state of the walking enemy with knock-back: the hit reaction
// CODE_BFF03C first (a hit ends the frame at the shared RTL CODE_BFEFE6;
// event 4 restarts the knock-back); then the gravity step CODE_BFB12B, the
// X speed towards its target (cleared by the knock-back) at rate index 1,
// the ageing of the collision flags, the terrain step, one animation tick
// and the wide off-screen check CODE_BDF4EE; RTL. No contact test: a
// knocked-back enemy hurts no hero.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:F01F-$F03B, up to the next label CODE_BFF03C
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F01F  20 3C F0     JSR $F03C
//   $BF:F022  B0 C2        BCS $EFE6
//   $BF:F024  20 2B B1     JSR $B12B
//   $BF:F027  A9 01 00     LDA #$0001
//   $BF:F02A  20 1F B2     JSR $B21F
//   $BF:F02D  20 9A A8     JSR $A89A
//   $BF:F030  20 7F FB     JSR $FB7F
//   $BF:F033  22 E1 80 BE  JSL $BE:80E1
//   $BF:F037  22 EE F4 BD  JSL $BD:F4EE
//   $BF:F03B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF01F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF01F_M0X0", 0xBFF01F);

    KIT_BLOCK(0xBFF01F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFF03C, 0xBFF01F);                                 // $BF:F01F  JSR $F03C

    KIT_BLOCK(0xBFF022, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFF022, cpu->flag_c)) KIT_JMP(lbl::CODE_BFEFE6, 0xBFF022); // $BF:F022  BCS $EFE6

    KIT_BLOCK(0xBFF024, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB12B, 0xBFF024);                                 // $BF:F024  JSR $B12B

    KIT_BLOCK(0xBFF027, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0001);                                              // $BF:F027  LDA #$0001
    KIT_JSR(lbl::CODE_BFB21F, 0xBFF02A);                                 // $BF:F02A  JSR $B21F

    KIT_BLOCK(0xBFF02D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFF02D);                  // $BF:F02D  JSR $A89A

    KIT_BLOCK(0xBFF030, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBFF030);                    // $BF:F030  JSR $FB7F

    KIT_BLOCK(0xBFF033, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFF033);                                // $BF:F033  JSL $BE:80E1

    KIT_BLOCK(0xBFF037, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xBFF037);                                 // $BF:F037  JSL $BD:F4EE

    KIT_BLOCK(0xBFF03B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFF03B);                                                   // $BF:F03B  RTL
}

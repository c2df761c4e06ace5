// Nut state 0, falling: a non-zero event word despawns it (CODE_BFDAB7,
// CODE_BFDA85). Otherwise gravity, the collision-flag ageing and terrain
// collision B; on the first frame of ground contact (CODE_BFDA6F: speed
// $0500 and sound 8) the nut enters state 1 with its bounce height $0FF5 =
// its y, and that frame runs neither the contact test, the animation nor
// the off-screen check; any other frame ends in the shared tail CODE_BFDA31.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:DA4D-$DA6E, up to the next label CODE_BFDA6F
// free bytes: none
//
// stated at: $BF:DA60 block
//
// precision: reconstructed
//
//   $BF:DA4D  20 B7 DA     JSR $DAB7
//   $BF:DA50  B0 33        BCS $DA85
//   $BF:DA52  20 2B B1     JSR $B12B
//   $BF:DA55  20 9A A8     JSR $A89A
//   $BF:DA58  20 7F FB     JSR $FB7F
//   $BF:DA5B  20 6F DA     JSR $DA6F
//   $BF:DA5E  90 D1        BCC $DA31
//   $BF:DA60  A6 82        LDX $82
//   $BF:DA62  A9 01 00     LDA #$0001
//   $BF:DA65  9D 29 10     STA $1029,X
//   $BF:DA68  BD C1 0B     LDA $0BC1,X
//   $BF:DA6B  9D F5 0F     STA $0FF5,X
//   $BF:DA6E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDA4D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDA4D_M0X0", 0xBFDA4D);

    KIT_BLOCK(0xBFDA4D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFDAB7, 0xBFDA4D);                                 // $BF:DA4D  JSR $DAB7

    KIT_BLOCK(0xBFDA50, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFDA50, cpu->flag_c)) KIT_JMP(lbl::CODE_BFDA85, 0xBFDA50); // $BF:DA50  BCS $DA85

    KIT_BLOCK(0xBFDA52, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB12B, 0xBFDA52);                                 // $BF:DA52  JSR $B12B

    KIT_BLOCK(0xBFDA55, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFDA55);                  // $BF:DA55  JSR $A89A

    KIT_BLOCK(0xBFDA58, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBFDA58);                    // $BF:DA58  JSR $FB7F

    KIT_BLOCK(0xBFDA5B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFDA6F, 0xBFDA5B);                                 // $BF:DA5B  JSR $DA6F

    KIT_BLOCK(0xBFDA5E, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFDA5E, !cpu->flag_c)) KIT_JMP(lbl::CODE_BFDA31, 0xBFDA5E); // $BF:DA5E  BCC $DA31

    KIT_BLOCK(0xBFDA60, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xBD, 0x9D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDA60, 0x82))); // $BF:DA60  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:DA62  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:DA65  STA $1029,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDA60, 0x0BC1)));  // $BF:DA68  LDA $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FF5), cpu->a);                       // $BF:DA6B  STA $0FF5,X
    KIT_RTL(0xBFDA6E);                                                   // $BF:DA6E  RTL
}

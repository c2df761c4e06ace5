// Shared tail of the nut's falling and straight-flight states: the nut's
// box from hitbox record 6 against the active hero (class mask 1); on
// contact CODE_BFC745 gives the hero event 1 and spawns the contact effect
// (every contact frame, no cool-down; its carry is not used). Then the
// animation steps and the narrow off-screen check may despawn the nut.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:DA31-$DA4C, up to the next label CODE_BFDA4D
// free bytes: none
//
// precision: reconstructed
//
//   $BF:DA31  A9 06 00     LDA #$0006
//   $BF:DA34  22 C8 A4 BB  JSL $BB:A4C8
//   $BF:DA38  A9 01 00     LDA #$0001
//   $BF:DA3B  22 74 A5 BB  JSL $BB:A574
//   $BF:DA3F  90 03        BCC $DA44
//   $BF:DA41  20 45 C7     JSR $C745
//   $BF:DA44  22 E1 80 BE  JSL $BE:80E1
//   $BF:DA48  22 21 F4 BD  JSL $BD:F421
//   $BF:DA4C  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDA31_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDA31_M0X0", 0xBFDA31);

    KIT_BLOCK(0xBFDA31, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0006);                                       // $BF:DA31  LDA #$0006
    KIT_JSL(lbl::CODE_BBA4C8, 0xBFDA34);                          // $BF:DA34  JSL $BB:A4C8

    KIT_BLOCK(0xBFDA38, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                                       // $BF:DA38  LDA #$0001
    KIT_JSL(lbl::CODE_BBA574, 0xBFDA3B);                          // $BF:DA3B  JSL $BB:A574

    KIT_BLOCK(0xBFDA3F, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFDA3F, !cpu->flag_c)) goto block_DA44; // $BF:DA3F  BCC $DA44

    KIT_BLOCK(0xBFDA41, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC745, 0xBFDA41);                          // $BF:DA41  JSR $C745

block_DA44:
    KIT_BLOCK(0xBFDA44, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFDA44);                         // $BF:DA44  JSL $BE:80E1

    KIT_BLOCK(0xBFDA48, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF421, 0xBFDA48);                          // $BF:DA48  JSL $BD:F421

    KIT_BLOCK(0xBFDA4C, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFDA4C);                                            // $BF:DA4C  RTL
}

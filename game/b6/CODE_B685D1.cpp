// Bruiser, normal state: shared state routine $152D,Y, animation step, hit
// reaction (CODE_B68613; a reaction ends the frame), then the contact test
// against the active hero and the wide off-screen check, which can free the
// slot; it ends in the lone RTL CODE_B685E9.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: none
// stated at: $B6:85D4 JSL Player_CallStateRoutine_Far
// stated at: $B6:85D8 JSL Anim_Advance
// stated at: $B6:85DC JSR CODE_B68613
// stated at: $B6:85DF BCS
// stated at: $B6:85E1 JSL CODE_BFC703
// stated at: $B6:85E5 JSL CODE_BDF4EE
//
// precision: reconstructed
//
//   $B6:85D1  B9 2D 15     LDA $152D,Y
//   $B6:85D4  22 75 F1 BF  JSL $BF:F175
//   $B6:85D8  22 E1 80 BE  JSL $BE:80E1
//   $B6:85DC  20 13 86     JSR $8613
//   $B6:85DF  B0 08        BCS $85E9
//   $B6:85E1  22 03 C7 BF  JSL $BF:C703
//   $B6:85E5  22 EE F4 BD  JSL $BD:F4EE
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B685D1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B685D1_M0X0", 0xB685D1);

    KIT_BLOCK(0xB685D1, kit_cycles(kW16, kW16, {0xB9, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB685D1, 0x152D)));  // $B6:85D1  LDA $152D,Y
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB685D4);                 // $B6:85D4  JSL $BF:F175

    KIT_BLOCK(0xB685D8, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB685D8);                                // $B6:85D8  JSL $BE:80E1

    KIT_BLOCK(0xB685DC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B68613, 0xB685DC);                                 // $B6:85DC  JSR $8613

    KIT_BLOCK(0xB685DF, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB685DF, cpu->flag_c)) KIT_JMP(lbl::CODE_B685E9, 0xB685DF); // $B6:85DF  BCS $85E9

    KIT_BLOCK(0xB685E1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC703, 0xB685E1);                                 // $B6:85E1  JSL $BF:C703

    KIT_BLOCK(0xB685E5, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xB685E5);                                 // $B6:85E5  JSL $BD:F4EE
    KIT_JMP(lbl::CODE_B685E9, 0xB685E5);                                 // falls into $B6:85E9
}

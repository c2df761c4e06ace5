// Bruiser, recoil state: the hit reaction first (a reaction ends the frame
// through CODE_B685E9); otherwise shared state routine $65, animation step,
// contact test against the active hero and the wide off-screen check.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: none
// stated at: $B6:85FA JSR CODE_B68613
// stated at: $B6:85FD BCS
// stated at: $B6:85FF LDA
// stated at: $B6:8602 JSL Player_CallStateRoutine_Far
// stated at: $B6:8606 JSL Anim_Advance
// stated at: $B6:860A JSL CODE_BFC703
// stated at: $B6:860E JSL CODE_BDF4EE
// stated at: $B6:8612 RTL
//
// precision: reconstructed
//
//   $B6:85FA  20 13 86     JSR $8613
//   $B6:85FD  B0 EA        BCS $85E9
//   $B6:85FF  A9 65 00     LDA #$0065
//   $B6:8602  22 75 F1 BF  JSL $BF:F175
//   $B6:8606  22 E1 80 BE  JSL $BE:80E1
//   $B6:860A  22 03 C7 BF  JSL $BF:C703
//   $B6:860E  22 EE F4 BD  JSL $BD:F4EE
//   $B6:8612  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B685FA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B685FA_M0X0", 0xB685FA);

    KIT_BLOCK(0xB685FA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B68613, 0xB685FA);                                 // $B6:85FA  JSR $8613

    KIT_BLOCK(0xB685FD, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB685FD, cpu->flag_c)) KIT_JMP(lbl::CODE_B685E9, 0xB685FD); // $B6:85FD  BCS $85E9

    KIT_BLOCK(0xB685FF, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0065);                                              // $B6:85FF  LDA #$0065
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB68602);                 // $B6:8602  JSL $BF:F175

    KIT_BLOCK(0xB68606, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB68606);                                // $B6:8606  JSL $BE:80E1

    KIT_BLOCK(0xB6860A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC703, 0xB6860A);                                 // $B6:860A  JSL $BF:C703

    KIT_BLOCK(0xB6860E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xB6860E);                                 // $B6:860E  JSL $BD:F4EE

    KIT_BLOCK(0xB68612, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB68612);                                                   // $B6:8612  RTL
}

// Flying vulture, flying state (Y = its slot): the generic state routine numbered by $152D moves
// it (Player_CallStateRoutine_Far), Anim_Advance, then the hit check CODE_B68705; after a hit RTL
// at once, else the contact test CODE_BFC703 and the wide off-screen check CODE_BDF4EE (carries
// not used), then RTL.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B686F5 exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:86DC  B9 2D 15     LDA $152D,Y
//   $B6:86DF  22 75 F1 BF  JSL $BF:F175
//   $B6:86E3  22 E1 80 BE  JSL $BE:80E1
//   $B6:86E7  20 05 87     JSR $8705
//   $B6:86EA  B0 08        BCS $86F4
//   $B6:86EC  22 03 C7 BF  JSL $BF:C703
//   $B6:86F0  22 EE F4 BD  JSL $BD:F4EE
//   $B6:86F4  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B686DC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B686DC_M0X0", 0xB686DC);

    KIT_BLOCK(0xB686DC, kit_cycles(kW16, kW16, {0xB9, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB686DC, 0x152D))); // $B6:86DC  LDA $152D,Y
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB686DF);                // $B6:86DF  JSL $BF:F175

    KIT_BLOCK(0xB686E3, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB686E3);                               // $B6:86E3  JSL $BE:80E1

    KIT_BLOCK(0xB686E7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B68705, 0xB686E7);                                // $B6:86E7  JSR $8705

    KIT_BLOCK(0xB686EA, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB686EA, cpu->flag_c)) goto block_86F4;        // $B6:86EA  BCS $86F4

    KIT_BLOCK(0xB686EC, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC703, 0xB686EC);                                // $B6:86EC  JSL $BF:C703

    KIT_BLOCK(0xB686F0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xB686F0);                                // $B6:86F0  JSL $BD:F4EE

block_86F4:
    KIT_BLOCK(0xB686F4, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB686F4);                                                  // $B6:86F4  RTL
}

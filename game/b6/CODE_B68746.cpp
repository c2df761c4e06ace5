// Toothrat, walking: the generic state routine numbered by $152D,Y moves it
// (Player_CallStateRoutine_Far), the animation advances, then the defeat test CODE_B6876F; a
// defeat (carry set) ends the frame at once, else the contact test that hurts a touching hero
// (CODE_BFC703) and the wide off-screen check (CODE_BDF4EE) run. Neither carry is looked at
// further.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:875F) fixes their length.
// free bytes: none
// stated at: $B6:8751 JSR CODE_B6876F
//
// precision: reconstructed
//
//   $B6:8746  B9 2D 15     LDA $152D,Y
//   $B6:8749  22 75 F1 BF  JSL $BF:F175
//   $B6:874D  22 E1 80 BE  JSL $BE:80E1
//   $B6:8751  20 6F 87     JSR $876F
//   $B6:8754  B0 08        BCS $875E
//   $B6:8756  22 03 C7 BF  JSL $BF:C703
//   $B6:875A  22 EE F4 BD  JSL $BD:F4EE
//   $B6:875E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B68746_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B68746_M0X0", 0xB68746);

    KIT_BLOCK(0xB68746, kit_cycles(kW16, kW16, {0xB9, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB68746, 0x152D))); // $B6:8746  LDA $152D,Y
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB68749);                // $B6:8749  JSL $BF:F175

    KIT_BLOCK(0xB6874D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6874D);                               // $B6:874D  JSL $BE:80E1

    KIT_BLOCK(0xB68751, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6876F, 0xB68751);                                // $B6:8751  JSR $876F

    KIT_BLOCK(0xB68754, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB68754, cpu->flag_c)) goto block_875E;        // $B6:8754  BCS $875E

    KIT_BLOCK(0xB68756, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC703, 0xB68756);                                // $B6:8756  JSL $BF:C703

    KIT_BLOCK(0xB6875A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xB6875A);                                // $B6:875A  JSL $BD:F4EE

block_875E:
    KIT_BLOCK(0xB6875E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6875E);                                                  // $B6:875E  RTL
}

// Shared frame step of the credits objects: one tick of the slot's command
// script (`CODE_81D8E4`, which returns X = the slot), then $152D,X = $006D
// and that shared state routine through `Player_CallStateRoutine_Far`,
// which moves the object and returns X = the slot again.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and exits fix the instruction lengths.
//
// free bytes: none
// stated at: $81:D680 block
// stated at: $81:D680 JSL CODE_81D8E4
// stated at: $81:D684 block
// stated at: $81:D68A JSL Player_CallStateRoutine_Far
// stated at: $81:D68E block
// stated at: $81:D68E RTS
//
// precision: reconstructed
//
//   $81:D680  22 E4 D8 81  JSL $81:D8E4
//   $81:D684  A9 6D 00     LDA #$006D
//   $81:D687  9D 2D 15     STA $152D,X
//   $81:D68A  22 75 F1 BF  JSL $BF:F175
//   $81:D68E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D680_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D680_M0X0", 0x81D680);

    KIT_BLOCK(0x81D680, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81D8E4, 0x81D680);                 // $81:D680  JSL $81:D8E4

    KIT_BLOCK(0x81D684, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x22}));
    kit_lda16(cpu, 0x006D);                              // $81:D684  LDA #$006D
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);       // $81:D687  STA $152D,X
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0x81D68A); // $81:D68A  JSL $BF:F175

    KIT_BLOCK(0x81D68E, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x81D68E);                                   // $81:D68E  RTS
}

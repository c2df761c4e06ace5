// Runs the overhead probe CODE_BFA51B and, when it finds solid terrain
// above the sprite, the sideways push-out CODE_BFA4E3.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them.
//
// free bytes: none
// stated at: $BF:A4DA block
// stated at: $BF:A4DA JSR CODE_BFA51B
// stated at: $BF:A4DD block
// stated at: $BF:A4DF block
// stated at: $BF:A4DF JSR CODE_BFA4E3
// stated at: $BF:A4E2 block
// stated at: $BF:A4E2 RTS
//
// precision: reconstructed
//
//   $BF:A4DA  20 1B A5     JSR $A51B  // cycles 6
//   $BF:A4DD  90 03        BCC $A4E2  // cycles 2
//   $BF:A4DF  20 E3 A4     JSR $A4E3  // cycles 6
//   $BF:A4E2  60           RTS  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA4DA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA4DA_M0X0", 0xBFA4DA);

    KIT_BLOCK(0xBFA4DA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA51B, 0xBFA4DA);                          // $BF:A4DA  JSR $A51B

    KIT_BLOCK(0xBFA4DD, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFA4DD, !cpu->flag_c)) goto block_A4E2; // $BF:A4DD  BCC $A4E2

    KIT_BLOCK(0xBFA4DF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA4E3, 0xBFA4DF);                          // $BF:A4DF  JSR $A4E3

block_A4E2:
    KIT_BLOCK(0xBFA4E2, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFA4E2);                                            // $BF:A4E2  RTS
}

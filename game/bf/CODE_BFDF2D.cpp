// Rolling tyre, state 3: as state 0, the contact test, then the contact
// response CODE_BFDE6F on contact, else the motion step directly.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: none
// stated at: $BF:DF2D block
// stated at: $BF:DF30 block
// stated at: $BF:DF32 block
//
// precision: reconstructed
//
//   $BF:DF2D  20 08 DC     JSR $DC08
//   $BF:DF30  90 03        BCC $DF35
//   $BF:DF32  4C 6F DE     JMP $DE6F
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDF2D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDF2D_M0X0", 0xBFDF2D);

    KIT_BLOCK(0xBFDF2D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFDC08, 0xBFDF2D);                                 // $BF:DF2D  JSR $DC08

    KIT_BLOCK(0xBFDF30, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFDF30, !cpu->flag_c)) KIT_JMP(lbl::CODE_BFDF35, 0xBFDF30); // $BF:DF30  BCC $DF35

    KIT_BLOCK(0xBFDF32, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFDE6F, 0xBFDF32);                                 // $BF:DF32  JMP $DE6F
}

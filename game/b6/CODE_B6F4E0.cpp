// Millstone Toothrat, waiting: the animation advances (X = the slot), then the trigger test
// CODE_B6F54F; when it fires the state word rises and the path speed word $13E9 is cleared (so the
// first path step reads the path at once); the frame ends in CODE_B6F49D either way.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:F4F2) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:F4E0  22 E1 80 BE  JSL $BE:80E1
//   $B6:F4E4  20 4F F5     JSR $F54F
//   $B6:F4E7  90 06        BCC $F4EF
//   $B6:F4E9  FE 29 10     INC $1029,X
//   $B6:F4EC  9E E9 13     STZ $13E9,X
//   $B6:F4EF  4C 9D F4     JMP $F49D
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F4E0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F4E0_M0X0", 0xB6F4E0);

    KIT_BLOCK(0xB6F4E0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6F4E0);                         // $B6:F4E0  JSL $BE:80E1

    KIT_BLOCK(0xB6F4E4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6F54F, 0xB6F4E4);                          // $B6:F4E4  JSR $F54F

    KIT_BLOCK(0xB6F4E7, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6F4E7, !cpu->flag_c)) goto block_F4EF; // $B6:F4E7  BCC $F4EF

    KIT_BLOCK(0xB6F4E9, kit_cycles(kW16, kW16, {0xFE, 0x9E}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                       // $B6:F4E9  INC $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                     // $B6:F4EC  STZ $13E9,X

block_F4EF:
    KIT_BLOCK(0xB6F4EF, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_B6F49D, 0xB6F4EF);                          // $B6:F4EF  JMP $F49D
}

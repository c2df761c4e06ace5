// Item display state 3, the last fall: the ground step; on a landing the carry is cleared and the
// item is resolved as settled (CODE_B6D505); otherwise the hero-contact test CODE_B6D4F7.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D4F7) bounds them; the byte at
// $B6:D4F6, after the jump, is not fixed by the steps and is left out.
// free bytes: none
// gap: $B6:D4F6 after the JMP $D505 at $B6:D4F3, before the next label: bytes the
//      steps' forms leave over, not known
//
// precision: reconstructed
//
//   $B6:D4EC  22 CD D8 BF  JSL $BF:D8CD
//   $B6:D4F0  90 05        BCC $D4F7
//   $B6:D4F2  18           CLC
//   $B6:D4F3  4C 05 D5     JMP $D505
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D4EC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D4EC_M0X0", 0xB6D4EC);

    KIT_BLOCK(0xB6D4EC, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFD8CD, 0xB6D4EC);                                 // $B6:D4EC  JSL $BF:D8CD

    KIT_BLOCK(0xB6D4F0, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6D4F0, !cpu->flag_c)) KIT_JMP(lbl::CODE_B6D4F7, 0xB6D4F0); // $B6:D4F0  BCC $D4F7

    KIT_BLOCK(0xB6D4F2, kit_cycles(kW16, kW16, {0x18, 0x4C}));
    kit_clc(cpu);                                                        // $B6:D4F2  CLC
    KIT_JMP(lbl::CODE_B6D505, 0xB6D4F3);                                 // $B6:D4F3  JMP $D505
}

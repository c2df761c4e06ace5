// Landing check (per-frame routine): $12A5,X shifted right by one; with bit
// 0 (the carry) set, A = $011F and a tail jump to Anim_Start; otherwise the
// long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:DA50-$DA51 BCC to the last RTL for "when the carry is clear, return"; the other
// layout, BCS over an RTL of its own before the LDA, is the same 14 bytes: of two layouts of one length
// the shortest rule takes the one that spells the step, and the step's condition is the carry clear,
// a BCC to the return (shortest)
// free bytes: $BE:DA55-$DA58 JML $BE:80AF for the tail jump to Anim_Start, as in CODE_BED1BC, whose extent only the long jump fills (stated)
//
// precision: reconstructed
//
//   $BE:DA4C  BD A5 12     LDA $12A5,X
//   $BE:DA4F  4A           LSR A
//   $BE:DA50  90 07        BCC $DA59
//   $BE:DA52  A9 1F 01     LDA #$011F
//   $BE:DA55  5C AF 80 BE  JML $BE:80AF
//   $BE:DA59  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEDA4C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEDA4C_M0X0", 0xBEDA4C);

    KIT_BLOCK(0xBEDA4C, kit_cycles(kW16, kW16, {0xBD, 0x4A, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEDA4C, 0x12A5))); // $BE:DA4C  LDA $12A5,X
    kit_lsr_a16(cpu);                                                    // $BE:DA4F  LSR A
    if (kit_branch(cpu, 0xBEDA4C, !cpu->flag_c)) goto block_DA59;        // $BE:DA50  BCC $DA59

    KIT_BLOCK(0xBEDA52, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x011F);                                              // $BE:DA52  LDA #$011F
    KIT_JML(lbl::Anim_Start, 0xBEDA55);                                  // $BE:DA55  JML $BE:80AF

block_DA59:
    KIT_BLOCK(0xBEDA59, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEDA59);                                                   // $BE:DA59  RTL
}

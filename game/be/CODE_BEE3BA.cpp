// Script callback: only while bit 9 of GameStateFlags ($0579 AND $0200) is
// set, A = $0188 and a tail jump to Anim_Start; otherwise the long return.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length: 16 bytes, with the long jump to Anim_Start.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:E3BA  AD 79 05     LDA $0579
//   $BE:E3BD  29 00 02     AND #$0200
//   $BE:E3C0  F0 07        BEQ $E3C9
//   $BE:E3C2  A9 88 01     LDA #$0188
//   $BE:E3C5  5C AF 80 BE  JML $BE:80AF
//   $BE:E3C9  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEE3BA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEE3BA_M0X0", 0xBEE3BA);

    KIT_BLOCK(0xBEE3BA, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579))); // $BE:E3BA  LDA $0579
    kit_and16(cpu, 0x0200);                                        // $BE:E3BD  AND #$0200
    if (kit_branch(cpu, 0xBEE3BA, cpu->flag_z)) goto block_E3C9;   // $BE:E3C0  BEQ $E3C9

    KIT_BLOCK(0xBEE3C2, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0188);                                        // $BE:E3C2  LDA #$0188
    KIT_JML(lbl::Anim_Start, 0xBEE3C5);                            // $BE:E3C5  JML $BE:80AF

block_E3C9:
    KIT_BLOCK(0xBEE3C9, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEE3C9);                                             // $BE:E3C9  RTL
}

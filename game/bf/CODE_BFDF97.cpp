// Rolling tyre, animation step: the far tick CODE_BE8414 (which accepts the
// negative roll rate) while the roll animation $011A runs, else Anim_Advance.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $BF:DF97 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:DF97 block
// stated at: $BF:DFA1 block
// stated at: $BF:DFA5 block
// stated at: $BF:DFA6 block
// stated at: $BF:DFAA block
//
// precision: reconstructed
//
//   $BF:DF97  A6 82        LDX $82
//   $BF:DF99  BD D1 10     LDA $10D1,X
//   $BF:DF9C  C9 1A 01     CMP #$011A
//   $BF:DF9F  D0 05        BNE $DFA6
//   $BF:DFA1  22 14 84 BE  JSL $BE:8414
//   $BF:DFA5  60           RTS
//   $BF:DFA6  22 E1 80 BE  JSL $BE:80E1
//   $BF:DFAA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDF97_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDF97_M0X0", 0xBFDF97);

    KIT_BLOCK(0xBFDF97, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDF97, 0x82))); // $BF:DF97  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDF97, 0x10D1))); // $BF:DF99  LDA $10D1,X
    kit_cmp16(cpu, 0x011A);                                              // $BF:DF9C  CMP #$011A
    if (kit_branch(cpu, 0xBFDF97, !cpu->flag_z)) goto block_DFA6;        // $BF:DF9F  BNE $DFA6

    KIT_BLOCK(0xBFDFA1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BE8414, 0xBFDFA1);                                 // $BF:DFA1  JSL $BE:8414

    KIT_BLOCK(0xBFDFA5, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFDFA5);                                                   // $BF:DFA5  RTS

block_DFA6:
    KIT_BLOCK(0xBFDFA6, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFDFA6);                                // $BF:DFA6  JSL $BE:80E1

    KIT_BLOCK(0xBFDFAA, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFDFAA);                                                   // $BF:DFAA  RTS
}

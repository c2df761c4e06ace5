// Hit-event test of the current sprite (dp $82): reads its hit-event word
// $1595,X. 0: carry clear. 1 or $20 (whole-word compares, 1 first): the
// word is cleared, the type's hit sound plays through CODE_BFFA85, carry
// set. Any other value (bit 15 included) is cleared unreported, carry clear,
// A still holding the discarded value.
//
// Bytes reconstructed from the routine's steps; the block and call-site
// addresses fix them.
//
// free bytes: $BF:C6CD $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:C6CD block
// stated at: $BF:C6D4 block
// stated at: $BF:C6D5 RTS
// stated at: $BF:C6D6 block
// stated at: $BF:C6DB block
// stated at: $BF:C6E0 block
// stated at: $BF:C6E4 RTS
// stated at: $BF:C6E5 block
// stated at: $BF:C6E8 JSL CODE_BFFA85
// stated at: $BF:C6EC block
// stated at: $BF:C6ED RTS
//
// precision: reconstructed
//
//   $BF:C6CD  A6 82        LDX $82
//   $BF:C6CF  BD 95 15     LDA $1595,X
//   $BF:C6D2  D0 02        BNE $C6D6
//   $BF:C6D4  18           CLC
//   $BF:C6D5  60           RTS
//   $BF:C6D6  C9 01 00     CMP #$0001
//   $BF:C6D9  F0 0A        BEQ $C6E5
//   $BF:C6DB  C9 20 00     CMP #$0020
//   $BF:C6DE  F0 05        BEQ $C6E5
//   $BF:C6E0  9E 95 15     STZ $1595,X
//   $BF:C6E3  18           CLC
//   $BF:C6E4  60           RTS
//   $BF:C6E5  9E 95 15     STZ $1595,X
//   $BF:C6E8  22 85 FA BF  JSL $BF:FA85
//   $BF:C6EC  38           SEC
//   $BF:C6ED  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC6CD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC6CD_M0X0", 0xBFC6CD);

    KIT_BLOCK(0xBFC6CD, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC6CD, 0x82))); // $BF:C6CD  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC6CD, 0x1595)));  // $BF:C6CF  LDA $1595,X
    if (kit_branch(cpu, 0xBFC6CD, !cpu->flag_z)) goto block_C6D6;        // $BF:C6D2  BNE $C6D6

    KIT_BLOCK(0xBFC6D4, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:C6D4  CLC
    KIT_RTS(0xBFC6D5);                                                   // $BF:C6D5  RTS

block_C6D6:
    KIT_BLOCK(0xBFC6D6, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0001);                                              // $BF:C6D6  CMP #$0001
    if (kit_branch(cpu, 0xBFC6D6, cpu->flag_z)) goto block_C6E5;         // $BF:C6D9  BEQ $C6E5

    KIT_BLOCK(0xBFC6DB, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0020);                                              // $BF:C6DB  CMP #$0020
    if (kit_branch(cpu, 0xBFC6DB, cpu->flag_z)) goto block_C6E5;         // $BF:C6DE  BEQ $C6E5

    KIT_BLOCK(0xBFC6E0, kit_cycles(kW16, kW16, {0x9E, 0x18, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $BF:C6E0  STZ $1595,X
    kit_clc(cpu);                                                        // $BF:C6E3  CLC
    KIT_RTS(0xBFC6E4);                                                   // $BF:C6E4  RTS

block_C6E5:
    KIT_BLOCK(0xBFC6E5, kit_cycles(kW16, kW16, {0x9E, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $BF:C6E5  STZ $1595,X
    KIT_JSL(lbl::CODE_BFFA85, 0xBFC6E8);                                 // $BF:C6E8  JSL $BF:FA85

    KIT_BLOCK(0xBFC6EC, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:C6EC  SEC
    KIT_RTS(0xBFC6ED);                                                   // $BF:C6ED  RTS
}

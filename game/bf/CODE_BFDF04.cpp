// Rolling tyre, state 1 (landed on, bouncing): on contact a hero moving down
// is held on the tyre's top (CODE_BFDC17); then the motion step through
// CODE_BFDE63. The state word is not changed here.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths (the no-contact jump a JML).
//
// free bytes: $BF:DF0D $88 direct page, not absolute $0088 (shortest)
// stated at: $BF:DF04 block
// stated at: $BF:DF07 block
// stated at: $BF:DF09 block
// stated at: $BF:DF0D block
// stated at: $BF:DF14 block
// stated at: $BF:DF17 block
//
// precision: reconstructed
//
//   $BF:DF04  20 08 DC     JSR $DC08
//   $BF:DF07  B0 04        BCS $DF0D
//   $BF:DF09  5C 63 DE BF  JML $BF:DE63
//   $BF:DF0D  A6 88        LDX $88
//   $BF:DF0F  BD F1 0E     LDA $0EF1,X
//   $BF:DF12  10 03        BPL $DF17
//   $BF:DF14  20 17 DC     JSR $DC17
//   $BF:DF17  4C 63 DE     JMP $DE63
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDF04_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDF04_M0X0", 0xBFDF04);

    KIT_BLOCK(0xBFDF04, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFDC08, 0xBFDF04);                                 // $BF:DF04  JSR $DC08

    KIT_BLOCK(0xBFDF07, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFDF07, cpu->flag_c)) goto block_DF0D;         // $BF:DF07  BCS $DF0D

    KIT_BLOCK(0xBFDF09, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BFDE63, 0xBFDF09);                                 // $BF:DF09  JML $BF:DE63

block_DF0D:
    KIT_BLOCK(0xBFDF0D, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDF0D, 0x88))); // $BF:DF0D  LDX $88
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDF0D, 0x0EF1)));  // $BF:DF0F  LDA $0EF1,X
    if (kit_branch(cpu, 0xBFDF0D, !cpu->flag_n)) goto block_DF17;        // $BF:DF12  BPL $DF17

    KIT_BLOCK(0xBFDF14, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFDC17, 0xBFDF14);                                 // $BF:DF14  JSR $DC17

block_DF17:
    KIT_BLOCK(0xBFDF17, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFDE63, 0xBFDF17);                                 // $BF:DF17  JMP $DE63
}

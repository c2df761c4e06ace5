// Vertical rope, state 4: as state 1; when after its reach test both $1AFD
// and $1B01 hold this rope's slot it passes to state 5, stops (x speed 0)
// and takes the travel speed $145D as its target.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:EE7B $BF:EE82 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:EE7D-$EE81 BEQ $EE82 over JMP $EE40, not one branch: the stated addresses fix the length (stated)
// stated at: $BF:EE68 block
// stated at: $BF:EE6B block
// stated at: $BF:EE6E block
// stated at: $BF:EE71 block
// stated at: $BF:EE76 block
// stated at: $BF:EE7B block
// stated at: $BF:EE7F block
// stated at: $BF:EE82 block
//
// precision: reconstructed
//
//   $BF:EE68  20 CD EE     JSR $EECD
//   $BF:EE6B  20 9B AF     JSR $AF9B
//   $BF:EE6E  20 0C EF     JSR $EF0C
//   $BF:EE71  AD FD 1A     LDA $1AFD
//   $BF:EE74  F0 09        BEQ $EE7F
//   $BF:EE76  CD 01 1B     CMP $1B01
//   $BF:EE79  D0 04        BNE $EE7F
//   $BF:EE7B  C5 82        CMP $82
//   $BF:EE7D  F0 03        BEQ $EE82
//   $BF:EE7F  4C 40 EE     JMP $EE40
//   $BF:EE82  A6 82        LDX $82
//   $BF:EE84  FE 29 10     INC $1029,X
//   $BF:EE87  9E 89 0E     STZ $0E89,X
//   $BF:EE8A  BD 5D 14     LDA $145D,X
//   $BF:EE8D  9D 25 0F     STA $0F25,X
//   $BF:EE90  4C 40 EE     JMP $EE40
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEE68_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEE68_M0X0", 0xBFEE68);

    KIT_BLOCK(0xBFEE68, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEECD, 0xBFEE68);                                 // $BF:EE68  JSR $EECD

    KIT_BLOCK(0xBFEE6B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFAF9B, 0xBFEE6B);                                 // $BF:EE6B  JSR $AF9B

    KIT_BLOCK(0xBFEE6E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFEF0C, 0xBFEE6E);                                 // $BF:EE6E  JSR $EF0C

    KIT_BLOCK(0xBFEE71, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AFD)));                 // $BF:EE71  LDA $1AFD
    if (kit_branch(cpu, 0xBFEE71, cpu->flag_z)) goto block_EE7F;         // $BF:EE74  BEQ $EE7F

    KIT_BLOCK(0xBFEE76, kit_cycles(kW16, kW16, {0xCD, 0xD0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B01)));                 // $BF:EE76  CMP $1B01
    if (kit_branch(cpu, 0xBFEE76, !cpu->flag_z)) goto block_EE7F;        // $BF:EE79  BNE $EE7F

    KIT_BLOCK(0xBFEE7B, kit_cycles(kW16, kW16, {0xC5, 0xF0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEE7B, 0x82)));        // $BF:EE7B  CMP $82
    if (kit_branch(cpu, 0xBFEE7B, cpu->flag_z)) goto block_EE82;         // $BF:EE7D  BEQ $EE82

block_EE7F:
    KIT_BLOCK(0xBFEE7F, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFEE40, 0xBFEE7F);                                 // $BF:EE7F  JMP $EE40

block_EE82:
    KIT_BLOCK(0xBFEE82, kit_cycles(kW16, kW16, {0xA6, 0xFE, 0x9E, 0xBD, 0x9D, 0x4C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEE82, 0x82))); // $BF:EE82  LDX $82
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $BF:EE84  INC $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:EE87  STZ $0E89,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEE82, 0x145D)));  // $BF:EE8A  LDA $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:EE8D  STA $0F25,X
    KIT_JMP(lbl::CODE_BFEE40, 0xBFEE90);                                 // $BF:EE90  JMP $EE40
}

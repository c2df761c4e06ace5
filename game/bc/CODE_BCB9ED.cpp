// Adds the to node (dp $78) to the from node's (dp $76) four-slot neighbour
// list in MapLinkTable: carry clear when it was stored in the first free
// slot, set when it is listed already or all four slots hold other nodes.
// The bytes are reconstructed from the routine's steps.
//
// free bytes: $BC:B9ED $76 direct page, not absolute $0076 (shortest)
// free bytes: $BC:B9FE $BC:BA08 $78 direct page, not absolute $0078 (shortest)
// stated at: $BC:B9ED block
// stated at: $BC:B9F5 block
// stated at: $BC:B9FE block
// stated at: $BC:BA02 block
// stated at: $BC:BA06 block
// stated at: $BC:BA07 RTS
// stated at: $BC:BA08 block
// stated at: $BC:BA13 RTS
//
// precision: reconstructed
//
//   $BC:B9ED  A5 76        LDA $76  // cycles 13
//   $BC:B9EF  0A           ASL A
//   $BC:B9F0  0A           ASL A
//   $BC:B9F1  AA           TAX
//   $BC:B9F2  A0 04 00     LDY #$0004
//   $BC:B9F5  BF 00 FC 7E  LDA $7E:FC00,X  // cycles 11
//   $BC:B9F9  29 FF 00     AND #$00FF
//   $BC:B9FC  F0 0A        BEQ $BA08
//   $BC:B9FE  C5 78        CMP $78
//   $BC:BA00  F0 04        BEQ $BA06
//   $BC:BA02  E8           INX
//   $BC:BA03  88           DEY
//   $BC:BA04  D0 EF        BNE $B9F5
//   $BC:BA06  38           SEC
//   $BC:BA07  60           RTS
//   $BC:BA08  A5 78        LDA $78  // cycles 24
//   $BC:BA0A  1F 00 FC 7E  ORA $7E:FC00,X
//   $BC:BA0E  9F 00 FC 7E  STA $7E:FC00,X
//   $BC:BA12  18           CLC
//   $BC:BA13  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB9ED_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB9ED_M0X0", 0xBCB9ED);

    KIT_BLOCK(0xBCB9ED, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0x0A, 0xAA, 0xA0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB9ED, 0x76))); // $BC:B9ED  LDA $76
    kit_asl_a16<kNoFlags>(cpu);                                          // $BC:B9EF  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BC:B9F0  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $BC:B9F1  TAX
    kit_ldy16<kNoFlags>(cpu, 0x0004);                                    // $BC:B9F2  LDY #$0004

block_B9F5:
    KIT_BLOCK(0xBCB9F5, kit_cycles(kW16, kW16, {0xBF, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EFC00)));  // $BC:B9F5  LDA $7E:FC00,X
    kit_and16<kFlagZ>(cpu, 0x00FF);                                      // $BC:B9F9  AND #$00FF
    if (kit_branch(cpu, 0xBCB9F5, cpu->flag_z)) goto block_BA08;         // $BC:B9FC  BEQ $BA08

    KIT_BLOCK(0xBCB9FE, kit_cycles(kW16, kW16, {0xC5, 0xF0}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB9FE, 0x78))); // $BC:B9FE  CMP $78
    if (kit_branch(cpu, 0xBCB9FE, cpu->flag_z)) goto block_BA06;         // $BC:BA00  BEQ $BA06

    KIT_BLOCK(0xBCBA02, kit_cycles(kW16, kW16, {0xE8, 0x88, 0xD0}));
    kit_inx16<kNoFlags>(cpu);                                            // $BC:BA02  INX
    kit_dey16(cpu);                                                      // $BC:BA03  DEY
    if (kit_branch(cpu, 0xBCBA02, !cpu->flag_z)) goto block_B9F5;        // $BC:BA04  BNE $B9F5

block_BA06:
    KIT_BLOCK(0xBCBA06, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BC:BA06  SEC
    KIT_RTS(0xBCBA07);                                                   // $BC:BA07  RTS

block_BA08:
    KIT_BLOCK(0xBCBA08, kit_cycles(kW16, kW16, {0xA5, 0x1F, 0x9F, 0x18, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCBA08, 0x78))); // $BC:BA08  LDA $78
    kit_ora16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EFC00)));            // $BC:BA0A  ORA $7E:FC00,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7EFC00), cpu->a);                    // $BC:BA0E  STA $7E:FC00,X
    kit_clc(cpu);                                                        // $BC:BA12  CLC
    KIT_RTS(0xBCBA13);                                                   // $BC:BA13  RTS
}

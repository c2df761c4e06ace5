// Y-button hold action: a hero that rides a sprite ($0512) goes to the
// riding action CODE_BFBE0D, one that holds a sprite ($16F5) to the empty
// CODE_BFBE38; otherwise the pick-up test CODE_BFBE39 runs and, when it
// picked nothing up (carry clear), the Y-action sub-state $16E5 selects the
// entry through the five words at $BF:BC8D, right after this code. No range
// check: a sub-state above 4 reads past the table, as the console does.
//
// Bytes reconstructed from the routine's steps; its block addresses and block
// cycle counts fix them.
//
// free bytes: $BF:BC6B $BF:BC82 $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:BC6B block
// stated at: $BF:BC72 block
// stated at: $BF:BC72 JMP CODE_BFBE0D
// stated at: $BF:BC75 block
// stated at: $BF:BC7A block
// stated at: $BF:BC7A JMP CODE_BFBE38
// stated at: $BF:BC7D block
// stated at: $BF:BC7D JSR CODE_BFBE39
// stated at: $BF:BC80 block
// stated at: $BF:BC82 block
// stated at: $BF:BC89 JMP
// stated at: $BF:BC8C block
// stated at: $BF:BC8C RTS
//
// precision: reconstructed
//
//   $BF:BC6B  A4 84        LDY $84  // cycles 11
//   $BF:BC6D  B9 12 05     LDA $0512,Y
//   $BF:BC70  F0 03        BEQ $BC75
//   $BF:BC72  4C 0D BE     JMP $BE0D  // cycles 3
//   $BF:BC75  B9 F5 16     LDA $16F5,Y  // cycles 7
//   $BF:BC78  F0 03        BEQ $BC7D
//   $BF:BC7A  4C 38 BE     JMP $BE38  // cycles 3
//   $BF:BC7D  20 39 BE     JSR $BE39  // cycles 6
//   $BF:BC80  B0 0A        BCS $BC8C  // cycles 2
//   $BF:BC82  A4 84        LDY $84  // cycles 19
//   $BF:BC84  B9 E5 16     LDA $16E5,Y
//   $BF:BC87  0A           ASL A
//   $BF:BC88  AA           TAX
//   $BF:BC89  7C 8D BC     JMP ($BC8D,X)
//                          // targets CODE_BFBC97 CODE_BFBCD7 CODE_BFBDD5 CODE_BFBDE7
//   $BF:BC8C  60           RTS  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBC6B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBC6B_M0X0", 0xBFBC6B);

    KIT_BLOCK(0xBFBC6B, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBC6B, 0x84))); // $BF:BC6B  LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBC6B, 0x0512)));  // $BF:BC6D  LDA $0512,Y
    if (kit_branch(cpu, 0xBFBC6B, cpu->flag_z)) goto block_BC75;         // $BF:BC70  BEQ $BC75

    KIT_BLOCK(0xBFBC72, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFBE0D, 0xBFBC72);                                 // $BF:BC72  JMP $BE0D

block_BC75:
    KIT_BLOCK(0xBFBC75, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBC75, 0x16F5)));  // $BF:BC75  LDA $16F5,Y
    if (kit_branch(cpu, 0xBFBC75, cpu->flag_z)) goto block_BC7D;         // $BF:BC78  BEQ $BC7D

    KIT_BLOCK(0xBFBC7A, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFBE38, 0xBFBC7A);                                 // $BF:BC7A  JMP $BE38

block_BC7D:
    KIT_BLOCK(0xBFBC7D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFBE39, 0xBFBC7D);                                 // $BF:BC7D  JSR $BE39

    KIT_BLOCK(0xBFBC80, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFBC80, cpu->flag_c)) goto block_BC8C;         // $BF:BC80  BCS $BC8C

    KIT_BLOCK(0xBFBC82, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBC82, 0x84))); // $BF:BC82  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBC82, 0x16E5))); // $BF:BC84  LDA $16E5,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:BC87  ASL A
    kit_tax16(cpu);                                                      // $BF:BC88  TAX
    KIT_JMP_TABLE(0xBFBC89, 0xBC8D, lbl::CODE_BFBC97, lbl::CODE_BFBCD7, lbl::CODE_BFBDD5, lbl::CODE_BFBDE7); // $BF:BC89  JMP ($BC8D,X)

block_BC8C:
    KIT_BLOCK(0xBFBC8C, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBC8C);                                                   // $BF:BC8C  RTS
}

// Strong slope push of the steep-slope class in scene modes 4 and 9,
// reached by the branch of CODE_BFA575: $0500 when bit 7 of $1209 is set
// (read as bit 15 of the word at $1208) and neither the X target speed nor
// the X speed is negative, $FB00 when it is clear and neither is positive;
// the carry is set when a push is stored, and a failing test leaves the
// offset $123D as it was.
//
// Bytes reconstructed from the routine's steps; the first two ($3C, $08)
// are also entry 7 of the slope offset table at $A5FE, and the block
// addresses and cycle counts fix the rest.
//
// free bytes: none
// stated at: $BF:A60C block
// stated at: $BF:A611 block
// stated at: $BF:A617 block
// stated at: $BF:A61D block
// stated at: $BF:A624 RTS
// stated at: $BF:A625 block
// stated at: $BF:A62A block
// stated at: $BF:A62F block
// stated at: $BF:A636 RTS
// stated at: $BF:A637 block
// stated at: $BF:A638 RTS
//
// precision: reconstructed
//
//   $BF:A60C  3C 08 12     BIT $1208,X  // cycles 7
//   $BF:A60F  30 14        BMI $A625
//   $BF:A611  BD 25 0F     LDA $0F25,X  // cycles 9
//   $BF:A614  3A           DEC A
//   $BF:A615  10 20        BPL $A637
//   $BF:A617  BD 89 0E     LDA $0E89,X  // cycles 9
//   $BF:A61A  3A           DEC A
//   $BF:A61B  10 1A        BPL $A637
//   $BF:A61D  A9 00 FB     LDA #$FB00  // cycles 17
//   $BF:A620  9D 3D 12     STA $123D,X
//   $BF:A623  38           SEC
//   $BF:A624  60           RTS
//   $BF:A625  BD 25 0F     LDA $0F25,X  // cycles 7
//   $BF:A628  30 0D        BMI $A637
//   $BF:A62A  BD 89 0E     LDA $0E89,X  // cycles 7
//   $BF:A62D  30 08        BMI $A637
//   $BF:A62F  A9 00 05     LDA #$0500  // cycles 17
//   $BF:A632  9D 3D 12     STA $123D,X
//   $BF:A635  38           SEC
//   $BF:A636  60           RTS
//   $BF:A637  18           CLC  // cycles 8
//   $BF:A638  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA60C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA60C_M0X0", 0xBFA60C);

    KIT_BLOCK(0xBFA60C, kit_cycles(kW16, kW16, {0x3C, 0x30}));
    kit_bit16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA60C, 0x1208))); // $BF:A60C  BIT $1208,X
    if (kit_branch(cpu, 0xBFA60C, cpu->flag_n)) goto block_A625;         // $BF:A60F  BMI $A625

    KIT_BLOCK(0xBFA611, kit_cycles(kW16, kW16, {0xBD, 0x3A, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA611, 0x0F25))); // $BF:A611  LDA $0F25,X
    kit_dec_a16(cpu);                                                    // $BF:A614  DEC A
    if (kit_branch(cpu, 0xBFA611, !cpu->flag_n)) goto block_A637;        // $BF:A615  BPL $A637

    KIT_BLOCK(0xBFA617, kit_cycles(kW16, kW16, {0xBD, 0x3A, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA617, 0x0E89))); // $BF:A617  LDA $0E89,X
    kit_dec_a16(cpu);                                                    // $BF:A61A  DEC A
    if (kit_branch(cpu, 0xBFA617, !cpu->flag_n)) goto block_A637;        // $BF:A61B  BPL $A637

    KIT_BLOCK(0xBFA61D, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x38, 0x60}));
    kit_lda16(cpu, 0xFB00);                                              // $BF:A61D  LDA #$FB00
    kit_wr16(cpu, kit_abs_x(cpu, 0x123D), cpu->a);                       // $BF:A620  STA $123D,X
    kit_sec(cpu);                                                        // $BF:A623  SEC
    KIT_RTS(0xBFA624);                                                   // $BF:A624  RTS

block_A625:
    KIT_BLOCK(0xBFA625, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA625, 0x0F25)));  // $BF:A625  LDA $0F25,X
    if (kit_branch(cpu, 0xBFA625, cpu->flag_n)) goto block_A637;         // $BF:A628  BMI $A637

    KIT_BLOCK(0xBFA62A, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA62A, 0x0E89)));  // $BF:A62A  LDA $0E89,X
    if (kit_branch(cpu, 0xBFA62A, cpu->flag_n)) goto block_A637;         // $BF:A62D  BMI $A637

    KIT_BLOCK(0xBFA62F, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x38, 0x60}));
    kit_lda16(cpu, 0x0500);                                              // $BF:A62F  LDA #$0500
    kit_wr16(cpu, kit_abs_x(cpu, 0x123D), cpu->a);                       // $BF:A632  STA $123D,X
    kit_sec(cpu);                                                        // $BF:A635  SEC
    KIT_RTS(0xBFA636);                                                   // $BF:A636  RTS

block_A637:
    KIT_BLOCK(0xBFA637, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:A637  CLC
    KIT_RTS(0xBFA638);                                                   // $BF:A638  RTS
}

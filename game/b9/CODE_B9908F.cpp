// Upload list 6 while SequenceStepTable is $81E9, else nothing.
//
// Bytes reconstructed from the routine's steps and block addresses.
//
// free bytes: none
// extent: $B9:908F-$909D, the routine's stated addresses, up to the next label CODE_B9909E
// stated at: $B9:9097 RTS
// stated at: $B9:9098 block
//
// precision: reconstructed
//
//   $B9:908F  AD 0A 05     LDA $050A
//   $B9:9092  C9 E9 81     CMP #$81E9
//   $B9:9095  F0 01        BEQ $9098
//   $B9:9097  60           RTS
//   $B9:9098  A9 06 00     LDA #$0006
//   $B9:909B  4C 24 A9     JMP $A924
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B9908F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B9908F_M0X0", 0xB9908F);

    KIT_BLOCK(0xB9908F, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x050A))); // $B9:908F  LDA $050A
    kit_cmp16(cpu, 0x81E9);                                        // $B9:9092  CMP #$81E9
    if (kit_branch(cpu, 0xB9908F, cpu->flag_z)) goto block_9098;   // $B9:9095  BEQ $9098

    KIT_BLOCK(0xB99097, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB99097);                                             // $B9:9097  RTS

block_9098:
    KIT_BLOCK(0xB99098, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
    kit_lda16(cpu, 0x0006);                                        // $B9:9098  LDA #$0006
    KIT_JMP(lbl::GFX_ProcessUploadList, 0xB9909B);                 // $B9:909B  JMP $A924
}

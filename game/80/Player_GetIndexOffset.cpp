// The active hero's sprite slot offset in Y: 4 when ActiveHeroSelector is 2,
// else 2 (0, 1 and every value from 3 to $8002); a selector from $8003 up
// gives twice its value. A keeps the selector (doubled where Y takes it).
// The bytes are reconstructed from the routine's steps.
//
// free bytes: none
// extent: $80:9BA0-$9BAF, the routine's stated addresses, up to the next label CODE_809BB0
// stated at: $80:9BA8 block
// stated at: $80:9BAD block
// stated at: $80:9BAF RTS
//
// precision: reconstructed
//
//   $80:9BA0  A0 02 00     LDY #$0002
//   $80:9BA3  AD 6F 05     LDA $056F
//   $80:9BA6  F0 07        BEQ $9BAF
//   $80:9BA8  C9 03 00     CMP #$0003
//   $80:9BAB  10 02        BPL $9BAF
//   $80:9BAD  0A           ASL A
//   $80:9BAE  A8           TAY
//   $80:9BAF  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Player_GetIndexOffset_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Player_GetIndexOffset_M0X0", 0x809BA0);

    KIT_BLOCK(0x809BA0, kit_cycles(kW16, kW16, {0xA0, 0xAD, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, 0x0002);                             // $80:9BA0  LDY #$0002
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056F)));          // $80:9BA3  LDA $056F
    if (kit_branch(cpu, 0x809BA0, cpu->flag_z)) goto block_9BAF;  // $80:9BA6  BEQ $9BAF

    KIT_BLOCK(0x809BA8, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x0003);                                       // $80:9BA8  CMP #$0003
    if (kit_branch(cpu, 0x809BA8, !cpu->flag_n)) goto block_9BAF; // $80:9BAB  BPL $9BAF

    KIT_BLOCK(0x809BAD, kit_cycles(kW16, kW16, {0x0A, 0xA8}));
    kit_asl_a16<kFlagC>(cpu);                                     // $80:9BAD  ASL A
    kit_tay16(cpu);                                               // $80:9BAE  TAY

block_9BAF:
    KIT_BLOCK(0x809BAF, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809BAF);                                            // $80:9BAF  RTS
}

// Tile-shape height routine. Slope 4 limited below: offset x 4 - 16 from 15
// up, else 15. A is the probe's offset in its 16-pixel column (0-15); the
// height comes back in A.
//
// stated at: $81:85A4 LDA
// stated at: $81:85A7 RTS
//
// precision: instruction
//
//   $81:8599  0A           ASL A
//   $81:859A  0A           ASL A
//   $81:859B  38           SEC
//   $81:859C  E9 10 00     SBC #$0010
//   $81:859F  C9 0F 00     CMP #$000F
//   $81:85A2  10 03        BPL $85A7
//   $81:85A4  A9 0F 00     LDA #$000F
//   $81:85A7  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_818599_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_818599_M0X0", 0x818599);

    KIT_BLOCK(0x818599, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x38, 0xE9, 0xC9, 0x10}));
    kit_asl_a16<kNoFlags>(cpu);                                   // $81:8599  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                   // $81:859A  ASL A
    kit_sec(cpu);                                                 // $81:859B  SEC
    kit_sbc16<kFlagV>(cpu, 0x0010);                               // $81:859C  SBC #$0010
    kit_cmp16(cpu, 0x000F);                                       // $81:859F  CMP #$000F
    if (kit_branch(cpu, 0x818599, !cpu->flag_n)) goto block_85A7; // $81:85A2  BPL $85A7

    KIT_BLOCK(0x8185A4, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x000F);                                       // $81:85A4  LDA #$000F

block_85A7:
    KIT_BLOCK(0x8185A7, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x8185A7);                                            // $81:85A7  RTS
}

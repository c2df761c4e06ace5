// The level-view initialisation on entering a level area: nothing for
// entrance 92; the player-tracking camera's set-up in scene mode 3 (and 9
// unless bit 5 of LevelFlags is set); else the standard camera's, which
// follows at $80:9E32.//
// stated at: $80:9E1E block
// stated at: $80:9E25 block
// stated at: $80:9E25 RTS
// stated at: $80:9E26 block
// stated at: $80:9E2D block
//
// precision: instruction
//
//   $80:9E1E  A5 3E        LDA $3E
//   $80:9E20  C9 5C 00     CMP #$005C
//   $80:9E23  D0 01        BNE $9E26
//   $80:9E25  60           RTS
//   $80:9E26  A5 32        LDA $32
//   $80:9E28  C9 03 00     CMP #$0003
//   $80:9E2B  F0 EE        BEQ $9E1B
//   $80:9E2D  C9 09 00     CMP #$0009
//   $80:9E30  F0 DF        BEQ $9E11
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809E1E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809E1E_M0X0", 0x809E1E);

    KIT_BLOCK(0x809E1E, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809E1E, 0x3E))); // $80:9E1E  LDA $3E
    kit_cmp16(cpu, 0x005C);                                              // $80:9E20  CMP #$005C
    if (kit_branch(cpu, 0x809E1E, !cpu->flag_z)) goto block_9E26;        // $80:9E23  BNE $9E26

    KIT_BLOCK(0x809E25, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809E25);                                                   // $80:9E25  RTS

block_9E26:
    KIT_BLOCK(0x809E26, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809E26, 0x32))); // $80:9E26  LDA $32
    kit_cmp16(cpu, 0x0003);                                              // $80:9E28  CMP #$0003
    if (kit_branch(cpu, 0x809E26, cpu->flag_z)) KIT_JMP(lbl::CODE_809E1B, 0x809E2B); // $80:9E2B  BEQ $9E1B

    KIT_BLOCK(0x809E2D, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0009);                                              // $80:9E2D  CMP #$0009
    if (kit_branch(cpu, 0x809E2D, cpu->flag_z)) KIT_JMP(lbl::CODE_809E11, 0x809E30); // $80:9E30  BEQ $9E11
    KIT_JMP(lbl::CODE_809E32, 0x809E30);                                 // falls into $80:9E32
}

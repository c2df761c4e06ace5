// Scene mode 9 of the level-view initialisation: the player-tracking
// camera's set-up unless bit 5 of LevelFlags is set, else the standard one.//
// stated at: $80:9E11 block
// stated at: $80:9E19 block
//
// precision: instruction
//
//   $80:9E11  AD 15 1E     LDA $1E15
//   $80:9E14  29 20 00     AND #$0020
//   $80:9E17  F0 02        BEQ $9E1B
//   $80:9E19  80 17        BRA $9E32
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809E11_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809E11_M0X0", 0x809E11);

    KIT_BLOCK(0x809E11, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $80:9E11  LDA $1E15
    kit_and16(cpu, 0x0020);                                              // $80:9E14  AND #$0020
    if (kit_branch(cpu, 0x809E11, cpu->flag_z)) KIT_JMP(lbl::CODE_809E1B, 0x809E17); // $80:9E17  BEQ $9E1B

    KIT_BLOCK(0x809E19, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_809E32, 0x809E19);                                 // $80:9E19  BRA $9E32
}

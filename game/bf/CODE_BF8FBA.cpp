// Hero state $0D: sets bit 1 of GameStateFlags and ends in the hero physics
// step with the standard gravity (JMP CODE_BF8584). No hit-event check, no
// input.
//
// stated at: $BF:8FBA LDA
// stated at: $BF:8FC3 JMP CODE_BF8584
//
// precision: instruction
//
//   $BF:8FBA  A9 02 00     LDA #$0002
//   $BF:8FBD  0D 79 05     ORA $0579
//   $BF:8FC0  8D 79 05     STA $0579
//   $BF:8FC3  4C 84 85     JMP $8584
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8FBA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8FBA_M0X0", 0xBF8FBA);

    KIT_BLOCK(0xBF8FBA, kit_cycles(kW16, kW16, {0xA9, 0x0D, 0x8D, 0x4C}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                    // $BF:8FBA  LDA #$0002
    kit_ora16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579))); // $BF:8FBD  ORA $0579
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);         // $BF:8FC0  STA $0579
    KIT_JMP(lbl::CODE_BF8584, 0xBF8FC3);                 // $BF:8FC3  JMP $8584
}

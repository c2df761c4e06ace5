// Tile-shape height routine. Slope 4 limited above: offset x 4 - 16 while that
// is below 15, else 15. A is the probe's offset in its 16-pixel column (0-15);
// the height comes back in A.
//
// stated at: $81:8595 LDA
// stated at: $81:8598 RTS
//
// precision: instruction
//
//   $81:858A  0A           ASL A
//   $81:858B  0A           ASL A
//   $81:858C  38           SEC
//   $81:858D  E9 10 00     SBC #$0010
//   $81:8590  C9 0F 00     CMP #$000F
//   $81:8593  30 03        BMI $8598
//   $81:8595  A9 0F 00     LDA #$000F
//   $81:8598  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81858A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81858A_M0X0", 0x81858A);

    KIT_BLOCK(0x81858A, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x38, 0xE9, 0xC9, 0x30}));
    kit_asl_a16<kNoFlags>(cpu);                                  // $81:858A  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                  // $81:858B  ASL A
    kit_sec(cpu);                                                // $81:858C  SEC
    kit_sbc16<kFlagV>(cpu, 0x0010);                              // $81:858D  SBC #$0010
    kit_cmp16(cpu, 0x000F);                                      // $81:8590  CMP #$000F
    if (kit_branch(cpu, 0x81858A, cpu->flag_n)) goto block_8598; // $81:8593  BMI $8598

    KIT_BLOCK(0x818595, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x000F);                                      // $81:8595  LDA #$000F

block_8598:
    KIT_BLOCK(0x818598, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x818598);                                           // $81:8598  RTS
}

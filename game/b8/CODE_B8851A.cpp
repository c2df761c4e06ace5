// Records the completion of the level of EntranceNumber for the active hero,
// keeping A, X and Y: the level's map byte gets the hero's number when it is
// still 0 (CODE_BCB999), then the hero's bit in the level's progress byte
// (CODE_BCB912 with A = 0, which may set bit 4 of LevelExitFlags).
//
// Bytes reconstructed from the routine's steps (the call at $B8:851D is
// stated); they fill the space up to CODE_B8852C exactly.
// free bytes: none
// stated at: $B8:851D JSL CODE_BCB999
//
// precision: reconstructed
//
//   $B8:851A  48           PHA
//   $B8:851B  DA           PHX
//   $B8:851C  5A           PHY
//   $B8:851D  22 99 B9 BC  JSL $BC:B999
//   $B8:8521  A9 00 00     LDA #$0000
//   $B8:8524  22 12 B9 BC  JSL $BC:B912
//   $B8:8528  7A           PLY
//   $B8:8529  FA           PLX
//   $B8:852A  68           PLA
//   $B8:852B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8851A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8851A_M0X0", 0xB8851A);

    KIT_BLOCK(0xB8851A, kit_cycles(kW16, kW16, {0x48, 0xDA, 0x5A, 0x22}));
    kit_pha16(cpu);                      // $B8:851A  PHA
    kit_phx16(cpu);                      // $B8:851B  PHX
    kit_phy16(cpu);                      // $B8:851C  PHY
    KIT_JSL(lbl::CODE_BCB999, 0xB8851D); // $B8:851D  JSL $BC:B999

    KIT_BLOCK(0xB88521, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0000);              // $B8:8521  LDA #$0000
    KIT_JSL(lbl::CODE_BCB912, 0xB88524); // $B8:8524  JSL $BC:B912

    KIT_BLOCK(0xB88528, kit_cycles(kW16, kW16, {0x7A, 0xFA, 0x68, 0x60}));
    kit_ply16<kNoFlags>(cpu);            // $B8:8528  PLY
    kit_plx16<kNoFlags>(cpu);            // $B8:8529  PLX
    kit_pla16(cpu);                      // $B8:852A  PLA
    KIT_RTS(0xB8852B);                   // $B8:852B  RTS
}

// Music dispatcher of an entrance: jumps to the handler that the word of
// Entrance_MusicTable ($B9:83B6 + 2 x EntranceNumber) names. The handler's
// RTL (through CODE_B99036) returns to the level load chain.
//
// Bytes reconstructed from the routine's steps and jump site.
//
// free bytes: $B9:8017 $3E direct page, not absolute $003E (shortest)
//
// precision: reconstructed
//
//   $B9:8017  A5 3E        LDA $3E
//   $B9:8019  0A           ASL A
//   $B9:801A  AA           TAX
//   $B9:801B  7C B6 83     JMP ($83B6,X)
//                          // targets CODE_B98582 CODE_B98589 CODE_B986FC CODE_B98703 CODE_B98908 CODE_B989F0
//                          // targets CODE_B98A84 CODE_B98B75 CODE_B98BC1 CODE_B98C16 CODE_B98C59 CODE_B98CE8
//                          // targets CODE_B98D5F CODE_B98DC3 CODE_B98E1B CODE_B98E61 CODE_B98FB4 CODE_B99015
//                          // targets CODE_B9901C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98017_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98017_M0X0", 0xB98017);

    KIT_BLOCK(0xB98017, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB98017, 0x3E))); // $B9:8017  LDA $3E
    kit_asl_a16<kFlagC>(cpu);                                            // $B9:8019  ASL A
    kit_tax16(cpu);                                                      // $B9:801A  TAX
    KIT_JMP_TABLE(0xB9801B, 0x83B6, lbl::CODE_B98582, lbl::CODE_B98589, lbl::CODE_B986FC, lbl::CODE_B98703, lbl::CODE_B98908, lbl::CODE_B989F0, lbl::CODE_B98A84, lbl::CODE_B98B75, lbl::CODE_B98BC1, lbl::CODE_B98C16, lbl::CODE_B98C59, lbl::CODE_B98CE8, lbl::CODE_B98D5F, lbl::CODE_B98DC3, lbl::CODE_B98E1B, lbl::CODE_B98E61, lbl::CODE_B98FB4, lbl::CODE_B99015, lbl::CODE_B9901C); // $B9:801B  JMP ($83B6,X)
}

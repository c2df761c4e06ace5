// Per-entrance dispatcher, VBlank handler only: jumps to the entrance's
// VBlank handler from Level_HandlerTable ($80:C5BD, four bytes per entrance);
// the handler's RTS returns to this routine's caller.
// extent: $80:9720-$9727, the routine's stated addresses, up to the next label CODE_809728
// stated at: $80:9720 block
// stated at: $80:9725 JMP
//
// precision: instruction
//
//   $80:9720  A5 3E        LDA $3E
//   $80:9722  0A           ASL A
//   $80:9723  0A           ASL A
//   $80:9724  AA           TAX
//   $80:9725  7C BD C5     JMP ($C5BD,X)
//                          // targets CODE_808C6C CODE_808CDC CODE_808D43 CODE_808DB4 CODE_808E38 CODE_808F28
//                          // targets CODE_808F9C CODE_808FFE CODE_80905C CODE_8090C3 CODE_809137 CODE_809196
//                          // targets CODE_8091F5 CODE_809326 CODE_8093B5 CODE_809446 CODE_8094CC CODE_809543
//                          // targets CODE_8095B6 CODE_809604 CODE_8096C4 CODE_809728 CODE_809756 CODE_80978C
//                          // targets CODE_8097C1 CODE_8097EC CODE_809821 CODE_809842 CODE_80986C CODE_809897
//                          // targets CODE_8098CC CODE_8098FC CODE_80992F CODE_809964 CODE_809993 CODE_8099B7
//                          // targets CODE_8099DB CODE_809A02 CODE_809AA8
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809720_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809720_M0X0", 0x809720);

    KIT_BLOCK(0x809720, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809720, 0x3E))); // $80:9720  LDA $3E
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:9722  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $80:9723  ASL A
    kit_tax16(cpu);                                                      // $80:9724  TAX
    KIT_JMP_TABLE(0x809725, 0xC5BD, lbl::CODE_808C6C, lbl::CODE_808CDC, lbl::CODE_808D43, lbl::CODE_808DB4, lbl::CODE_808E38, lbl::CODE_808F28, lbl::CODE_808F9C, lbl::CODE_808FFE, lbl::CODE_80905C, lbl::CODE_8090C3, lbl::CODE_809137, lbl::CODE_809196, lbl::CODE_8091F5, lbl::CODE_809326, lbl::CODE_8093B5, lbl::CODE_809446, lbl::CODE_8094CC, lbl::CODE_809543, lbl::CODE_8095B6, lbl::CODE_809604, lbl::CODE_8096C4, lbl::CODE_809728, lbl::CODE_809756, lbl::CODE_80978C, lbl::CODE_8097C1, lbl::CODE_8097EC, lbl::CODE_809821, lbl::CODE_809842, lbl::CODE_80986C, lbl::CODE_809897, lbl::CODE_8098CC, lbl::CODE_8098FC, lbl::CODE_80992F, lbl::CODE_809964, lbl::CODE_809993, lbl::CODE_8099B7, lbl::CODE_8099DB, lbl::CODE_809A02, lbl::CODE_809AA8); // $80:9725  JMP ($C5BD,X)
}

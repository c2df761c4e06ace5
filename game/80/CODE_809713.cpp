// Per-entrance dispatcher, VBlank handler and frame routine: calls the
// entrance's VBlank handler from Level_HandlerTable ($80:C5BD, four bytes per
// entrance) and jumps to its frame routine, whose RTS returns to this
// routine's caller.
// extent: $80:9713-$971F, the routine's stated addresses, up to the next label CODE_809720
// stated at: $80:9713 block
// stated at: $80:9719 JSR $C5BD
// stated at: $80:971C block
// stated at: $80:971D JMP
//
// precision: instruction
//
//   $80:9713  A5 3E        LDA $3E
//   $80:9715  0A           ASL A
//   $80:9716  0A           ASL A
//   $80:9717  AA           TAX
//   $80:9718  DA           PHX
//   $80:9719  FC BD C5     JSR ($C5BD,X)
//                          // targets CODE_808C6C CODE_808CDC CODE_808D43 CODE_808DB4 CODE_808E38 CODE_808F28
//                          // targets CODE_808F9C CODE_808FFE CODE_80905C CODE_8090C3 CODE_809137 CODE_809196
//                          // targets CODE_8091F5 CODE_809326 CODE_8093B5 CODE_809446 CODE_8094CC CODE_809543
//                          // targets CODE_8095B6 CODE_809604 CODE_8096C4
//   $80:971C  FA           PLX
//   $80:971D  7C BF C5     JMP ($C5BF,X)
//                          // targets CODE_809728 CODE_809756 CODE_80978C CODE_8097C1 CODE_8097EC CODE_809821
//                          // targets CODE_809842 CODE_80986C CODE_809897 CODE_8098CC CODE_8098FC CODE_80992F
//                          // targets CODE_809964 CODE_809993 CODE_8099B7 CODE_8099DB CODE_809A02 CODE_809AA8
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809713_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809713_M0X0", 0x809713);

    KIT_BLOCK(0x809713, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0x0A, 0xAA, 0xDA, 0xFC}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809713, 0x3E))); // $80:9713  LDA $3E
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:9715  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $80:9716  ASL A
    kit_tax16(cpu);                                                      // $80:9717  TAX
    kit_phx16(cpu);                                                      // $80:9718  PHX
    KIT_JSR_TABLE(0x809719, 0xC5BD, lbl::CODE_808C6C, lbl::CODE_808CDC, lbl::CODE_808D43, lbl::CODE_808DB4, lbl::CODE_808E38, lbl::CODE_808F28, lbl::CODE_808F9C, lbl::CODE_808FFE, lbl::CODE_80905C, lbl::CODE_8090C3, lbl::CODE_809137, lbl::CODE_809196, lbl::CODE_8091F5, lbl::CODE_809326, lbl::CODE_8093B5, lbl::CODE_809446, lbl::CODE_8094CC, lbl::CODE_809543, lbl::CODE_8095B6, lbl::CODE_809604, lbl::CODE_8096C4); // $80:9719  JSR ($C5BD,X)

    KIT_BLOCK(0x80971C, kit_cycles(kW16, kW16, {0xFA, 0x7C}));
    kit_plx16(cpu);                                                      // $80:971C  PLX
    KIT_JMP_TABLE(0x80971D, 0xC5BF, lbl::CODE_809728, lbl::CODE_809756, lbl::CODE_80978C, lbl::CODE_8097C1, lbl::CODE_8097EC, lbl::CODE_809821, lbl::CODE_809842, lbl::CODE_80986C, lbl::CODE_809897, lbl::CODE_8098CC, lbl::CODE_8098FC, lbl::CODE_80992F, lbl::CODE_809964, lbl::CODE_809993, lbl::CODE_8099B7, lbl::CODE_8099DB, lbl::CODE_809A02, lbl::CODE_809AA8); // $80:971D  JMP ($C5BF,X)
}

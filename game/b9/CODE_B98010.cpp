// Display-extras dispatcher of an entrance: jumps to the handler that the word
// of Entrance_DisplaySetupTable ($B9:81EA + 2 x EntranceNumber) names. The
// handler's RTL returns to the level load chain.
//
// Bytes reconstructed from the routine's steps and jump site.
//
// free bytes: $B9:8010 $3E direct page, not absolute $003E (shortest)
//
// precision: reconstructed
//
//   $B9:8010  A5 3E        LDA $3E
//   $B9:8012  0A           ASL A
//   $B9:8013  AA           TAX
//   $B9:8014  7C EA 81     JMP ($81EA,X)
//                          // targets CODE_B985F0 CODE_B98608 CODE_B9861B CODE_B9862E CODE_B9887B CODE_B989D7
//                          // targets CODE_B989E6 CODE_B98A5B CODE_B98A76 CODE_B98AD4 CODE_B98AE2 CODE_B98BB6
//                          // targets CODE_B98C0B CODE_B98C4E CODE_B98CDD CODE_B98D2A CODE_B98D9A CODE_B98E10
//                          // targets CODE_B98E56 CODE_B98E9C CODE_B98EAA CODE_B98F29 CODE_B9900B
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98010_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98010_M0X0", 0xB98010);

    KIT_BLOCK(0xB98010, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB98010, 0x3E))); // $B9:8010  LDA $3E
    kit_asl_a16<kFlagC>(cpu);                                            // $B9:8012  ASL A
    kit_tax16(cpu);                                                      // $B9:8013  TAX
    KIT_JMP_TABLE(0xB98014, 0x81EA, lbl::CODE_B985F0, lbl::CODE_B98608, lbl::CODE_B9861B, lbl::CODE_B9862E, lbl::CODE_B9887B, lbl::CODE_B989D7, lbl::CODE_B989E6, lbl::CODE_B98A5B, lbl::CODE_B98A76, lbl::CODE_B98AD4, lbl::CODE_B98AE2, lbl::CODE_B98BB6, lbl::CODE_B98C0B, lbl::CODE_B98C4E, lbl::CODE_B98CDD, lbl::CODE_B98D2A, lbl::CODE_B98D9A, lbl::CODE_B98E10, lbl::CODE_B98E56, lbl::CODE_B98E9C, lbl::CODE_B98EAA, lbl::CODE_B98F29, lbl::CODE_B9900B); // $B9:8014  JMP ($81EA,X)
}

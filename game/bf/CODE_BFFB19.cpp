// Shared tail of the sound-effect requests: the command word (high byte in
// A) ORed with the effect word at DP $F5 goes to APU_SubmitCommand in X;
// the caller's X and its register widths come back.
//
// Bytes reconstructed from the routine's steps; the block after the call
// starts at $BF:FB24 and the next label at $BF:FB27.
//
// free bytes: $BF:FB1D $F5 direct page, not absolute $00F5 (shortest)
//
// stated at: $BF:FB24 PLX
//
// precision: reconstructed
//
//   $BF:FB19  08           PHP
//   $BF:FB1A  C2 30        REP #$30
//   $BF:FB1C  DA           PHX
//   $BF:FB1D  05 F5        ORA $F5
//   $BF:FB1F  AA           TAX
//   $BF:FB20  22 AA B1 8A  JSL $8A:B1AA
//   $BF:FB24  FA           PLX
//   $BF:FB25  28           PLP
//   $BF:FB26  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFFB19_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFFB19_M0X0", 0xBFFB19);

    KIT_BLOCK(0xBFFB19, kit_cycles(kW16, kW16, {0x08, 0xC2, 0xDA, 0x05, 0xAA, 0x22}));
    kit_php(cpu);                                                        // $BF:FB19  PHP
    kit_rep(cpu, 0x30);                                                  // $BF:FB1A  REP #$30
    kit_phx16(cpu);                                                      // $BF:FB1C  PHX
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFB19, 0xF5))); // $BF:FB1D  ORA $F5
    kit_tax16(cpu);                                                      // $BF:FB1F  TAX
    KIT_JSL(lbl::APU_SubmitCommand, 0xBFFB20);                           // $BF:FB20  JSL $8A:B1AA

    KIT_BLOCK(0xBFFB24, kit_cycles(kW16, kW16, {0xFA, 0x28, 0x60}));
    kit_plx16(cpu);                                                      // $BF:FB24  PLX
    kit_plp(cpu);                                                        // $BF:FB25  PLP
    KIT_RTS(0xBFFB26);                                                   // $BF:FB26  RTS
}

// No-horizontal-direction action of the hero input step (neither Left nor
// Right held): doubles the input set $180F and jumps through the action
// table at $BF:C2F5 (the empty action CODE_BFBA39 or CODE_BFC192; any other
// word runs in the interpreter).
//
// Bytes reconstructed from the routine's steps; the jump at $BF:C18F fixes
// their lengths.
//
// extent: $BF:C18A-$C191, the routine's stated addresses
// free bytes: none
//
// stated at: $BF:C18F JMP
//
// precision: reconstructed
//
//   $BF:C18A  AD 0F 18     LDA $180F
//   $BF:C18D  0A           ASL A
//   $BF:C18E  AA           TAX
//   $BF:C18F  7C F5 C2     JMP ($C2F5,X)
//                          // targets CODE_BFBA39 CODE_BFC192
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC18A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC18A_M0X0", 0xBFC18A);

    KIT_BLOCK(0xBFC18A, kit_cycles(kW16, kW16, {0xAD, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x180F)));       // $BF:C18A  LDA $180F
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:C18D  ASL A
    kit_tax16(cpu);                                                      // $BF:C18E  TAX
    KIT_JMP_TABLE(0xBFC18F, 0xC2F5, lbl::CODE_BFBA39, lbl::CODE_BFC192); // $BF:C18F  JMP ($C2F5,X)
}

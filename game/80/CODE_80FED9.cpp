// Starts a hardware division: dividend A (16 bits) to $4204, divisor the low
// byte of X to $4206; the quotient ($4214) and remainder ($4216) can be read
// as soon as it returns.
//
// Bytes reconstructed from the routine's steps; the return address fixes the
// instruction lengths.
//
// free bytes: none
// extent: $80:FED9-$FEE5, the routine's stated addresses (its RTS at $80:FEE5), up to the next label CODE_80FEE6
// stated at: $80:FEE5 RTS
//
// precision: reconstructed
//
//   $80:FED9  8D 04 42     STA $4204
//   $80:FEDC  E2 10        SEP #$10
//   $80:FEDE  8E 06 42     STX $4206
//   $80:FEE1  C2 10        REP #$10
//   $80:FEE3  EA           NOP
//   $80:FEE4  EA           NOP
//   $80:FEE5  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80FED9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80FED9_M0X0", 0x80FED9);

    KIT_BLOCK(0x80FED9, kit_cycles(kW16, kW16, {0x8D, 0xE2}) + kit_cycles(kW16, kW8, {0x8E, 0xC2}) + kit_cycles(kW16, kW16, {0xEA, 0xEA, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x4204), cpu->a); // $80:FED9  STA $4204
    kit_sep(cpu, 0x10);                          // $80:FEDC  SEP #$10
    kit_wr8(cpu, kit_abs(cpu, 0x4206), cpu->x);  // $80:FEDE  STX $4206
    kit_rep(cpu, 0x10);                          // $80:FEE1  REP #$10
                                                // $80:FEE3  NOP
                                                // $80:FEE4  NOP
    KIT_RTS(0x80FEE5);                           // $80:FEE5  RTS
}

// Divider load of the digit conversion: dividend A at $4204/$4205, then
// the low byte of X as the divisor at $4206 (8-bit index registers for the
// store, which clears the high bytes of X and Y as the CPU does), three
// no-operations while the divider works, RTS.
//
// Bytes reconstructed from the routine's steps; its span $B6:FA16-$B6:FA23
// fixes the instruction lengths.
//
// extent: $B6:FA16-$FA23, the routine's stated addresses
// free bytes: none
//
// precision: reconstructed
//
//   $B6:FA16  8D 04 42     STA $4204
//   $B6:FA19  E2 10        SEP #$10
//   $B6:FA1B  8E 06 42     STX $4206
//   $B6:FA1E  C2 10        REP #$10
//   $B6:FA20  EA           NOP
//   $B6:FA21  EA           NOP
//   $B6:FA22  EA           NOP
//   $B6:FA23  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6FA16_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6FA16_M0X0", 0xB6FA16);

    KIT_BLOCK(0xB6FA16, kit_cycles(kW16, kW16, {0x8D, 0xE2}) + kit_cycles(kW16, kW8, {0x8E, 0xC2}) + kit_cycles(kW16, kW16, {0xEA, 0xEA, 0xEA, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x4204), cpu->a); // $B6:FA16  STA $4204
    kit_sep(cpu, 0x10);                          // $B6:FA19  SEP #$10
    kit_wr8(cpu, kit_abs(cpu, 0x4206), cpu->x);  // $B6:FA1B  STX $4206
    kit_rep(cpu, 0x10);                          // $B6:FA1E  REP #$10
                                                // $B6:FA20  NOP
                                                // $B6:FA21  NOP
                                                // $B6:FA22  NOP
    KIT_RTS(0xB6FA23);                           // $B6:FA23  RTS
}

// Starts one hardware division: A is the dividend ($4204), the low byte of
// X the divisor ($4206). Two NOPs and the return give the divider its time;
// the caller's next instruction reads the quotient and remainder.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// free bytes: none
// stated at: $80:FE48 RTS
//
// precision: reconstructed
//
//   $80:FE3C  8D 04 42     STA $4204  // cycles 25
//   $80:FE3F  E2 10        SEP #$10
//   $80:FE41  8E 06 42     STX $4206
//   $80:FE44  C2 10        REP #$10
//   $80:FE46  EA           NOP
//   $80:FE47  EA           NOP
//   $80:FE48  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80FE3C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80FE3C_M0X0", 0x80FE3C);

    KIT_BLOCK(0x80FE3C, kit_cycles(kW16, kW16, {0x8D, 0xE2}) + kit_cycles(kW16, kW8, {0x8E, 0xC2}) + kit_cycles(kW16, kW16, {0xEA, 0xEA, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x4204), cpu->a); // $80:FE3C  STA $4204
    kit_sep(cpu, 0x10);                          // $80:FE3F  SEP #$10
    kit_wr8(cpu, kit_abs(cpu, 0x4206), cpu->x);  // $80:FE41  STX $4206
    kit_rep(cpu, 0x10);                          // $80:FE44  REP #$10
                                                // $80:FE46  NOP
                                                // $80:FE47  NOP
    KIT_RTS(0x80FE48);                           // $80:FE48  RTS
}

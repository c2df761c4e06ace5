// Small flier movement script, the end of a step: the script pointer $13E9,X = Y; RTS to the state
// routine that called CODE_B69534.
//
// Bytes reconstructed from the routine's steps; its block addresses and call sites fix the
// instruction lengths.
//
// free bytes: $B6:9553 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:9552 block
//
// precision: reconstructed
//
//   $B6:9552  98           TYA
//   $B6:9553  A6 82        LDX $82
//   $B6:9555  9D E9 13     STA $13E9,X
//   $B6:9558  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69552_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69552_M0X0", 0xB69552);

    KIT_BLOCK(0xB69552, kit_cycles(kW16, kW16, {0x98, 0xA6, 0x9D, 0x60}));
    kit_tya16<kNoFlags>(cpu);                                     // $B6:9552  TYA
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69552, 0x82))); // $B6:9553  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                // $B6:9555  STA $13E9,X
    KIT_RTS(0xB69558);                                            // $B6:9558  RTS
}

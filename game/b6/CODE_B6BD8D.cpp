// Shellspit behaviour script, end of a run: the pointer Y is stored back in
// $13E9 of the current sprite (X = the slot, A = Y) and the run returns to
// the caller of CODE_B6BD6C.
//
// Bytes reconstructed from the routine's steps; the block's length fixes the
// instruction lengths.
//
// free bytes: $B6:BD8D $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:BD8D block
//
// precision: reconstructed
//
//   $B6:BD8D  A6 82        LDX $82
//   $B6:BD8F  98           TYA
//   $B6:BD90  9D E9 13     STA $13E9,X
//   $B6:BD93  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BD8D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BD8D_M0X0", 0xB6BD8D);

    KIT_BLOCK(0xB6BD8D, kit_cycles(kW16, kW16, {0xA6, 0x98, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BD8D, 0x82))); // $B6:BD8D  LDX $82
    kit_tya16(cpu);                                                      // $B6:BD8F  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:BD90  STA $13E9,X
    KIT_RTS(0xB6BD93);                                                   // $B6:BD93  RTS
}

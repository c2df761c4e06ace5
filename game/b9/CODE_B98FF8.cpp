// Scroll reset: two word stores of zero at $2112 (BG3VOFS and BG4HOFS each
// receive two zero bytes), then the camera words $0889, $088B, $0895 and $0897
// cleared in that order; A, X, Y and the flags are kept (STZ only).
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths: the routine's span up to $B9:900B fixes the six
// three-byte stores.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B9:8FF8  9C 12 21     STZ $2112
//   $B9:8FFB  9C 12 21     STZ $2112
//   $B9:8FFE  9C 89 08     STZ $0889
//   $B9:9001  9C 8B 08     STZ $088B
//   $B9:9004  9C 95 08     STZ $0895
//   $B9:9007  9C 97 08     STZ $0897
//   $B9:900A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98FF8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98FF8_M0X0", 0xB98FF8);

    KIT_BLOCK(0xB98FF8, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x2112), 0); // $B9:8FF8  STZ $2112
    kit_wr16(cpu, kit_abs(cpu, 0x2112), 0); // $B9:8FFB  STZ $2112
    kit_wr16(cpu, kit_abs(cpu, 0x0889), 0); // $B9:8FFE  STZ $0889
    kit_wr16(cpu, kit_abs(cpu, 0x088B), 0); // $B9:9001  STZ $088B
    kit_wr16(cpu, kit_abs(cpu, 0x0895), 0); // $B9:9004  STZ $0895
    kit_wr16(cpu, kit_abs(cpu, 0x0897), 0); // $B9:9007  STZ $0897
    KIT_RTS(0xB9900A);                      // $B9:900A  RTS
}

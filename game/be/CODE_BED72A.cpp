// Script callback: the X target speed $0F25,X is cleared. Long return.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:D72A  9E 25 0F     STZ $0F25,X
//   $BE:D72D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BED72A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BED72A_M0X0", 0xBED72A);

    KIT_BLOCK(0xBED72A, kit_cycles(kW16, kW16, {0x9E, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0); // $BE:D72A  STZ $0F25,X
    KIT_RTL(0xBED72D);                        // $BE:D72D  RTL
}

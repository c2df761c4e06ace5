// Script callback: the X speed $0E89,X is cleared. Long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:D72E  9E 89 0E     STZ $0E89,X
//   $BE:D731  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_D72E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_D72E_M0X0", 0xBED72E);

    KIT_BLOCK(0xBED72E, kit_cycles(kW16, kW16, {0x9E, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0); // $BE:D72E  STZ $0E89,X
    KIT_RTL(0xBED731);                        // $BE:D731  RTL
}

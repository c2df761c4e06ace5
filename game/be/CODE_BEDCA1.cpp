// Script callback: the state word $1029,X becomes 0 (a store of zero; A is
// not changed). Long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:DCA1  9E 29 10     STZ $1029,X
//   $BE:DCA4  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEDCA1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEDCA1_M0X0", 0xBEDCA1);

    KIT_BLOCK(0xBEDCA1, kit_cycles(kW16, kW16, {0x9E, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0); // $BE:DCA1  STZ $1029,X
    KIT_RTL(0xBEDCA4);                        // $BE:DCA4  RTL
}

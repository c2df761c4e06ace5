// Script callback: stops the hero's horizontal motion: the target speed
// $0F25,X, the speed $0E89,X and the slope offset $123D,X become 0, in that
// order; the vertical speed is left alone and no register changes.
//
// Bytes reconstructed from the routine's steps; the next label ($BE:9956)
// fixes their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:994C  9E 25 0F     STZ $0F25,X
//   $BE:994F  9E 89 0E     STZ $0E89,X
//   $BE:9952  9E 3D 12     STZ $123D,X
//   $BE:9955  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_994C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_994C_M0X0", 0xBE994C);

    KIT_BLOCK(0xBE994C, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x9E, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0); // $BE:994C  STZ $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0); // $BE:994F  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x123D), 0); // $BE:9952  STZ $123D,X
    KIT_RTL(0xBE9955);                        // $BE:9955  RTL
}

// The RTL that ends an item display's frame when the contact test finds nothing or a record
// ignores the contact.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D505) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:D504  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D504_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D504_M0X0", 0xB6D504);

    KIT_BLOCK(0xB6D504, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6D504); // $B6:D504  RTL
}

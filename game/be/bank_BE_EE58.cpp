// Script callback: the x fraction $0DB9,X cleared, then a long jump to
// CODE_BEA8CF, which inverts bit 14 of $0C69,X and whose long return ends
// it.
//
// Bytes reconstructed from the routine's steps. The stated range fixes the
// length, which they fill exactly.
//
// extent: $BE:EE58-$EE5E, the routine's stated addresses
// free bytes: none
//
// precision: reconstructed
//
//   $BE:EE58  9E B9 0D     STZ $0DB9,X
//   $BE:EE5B  5C CF A8 BE  JML $BE:A8CF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_EE58_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_EE58_M0X0", 0xBEEE58);

    KIT_BLOCK(0xBEEE58, kit_cycles(kW16, kW16, {0x9E, 0x5C}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DB9), 0); // $BE:EE58  STZ $0DB9,X
    KIT_JML(lbl::CODE_BEA8CF, 0xBEEE5B);      // $BE:EE5B  JML $BE:A8CF
}

// Placement command 9 (also the section header's word): carry set, so the
// dispatch goes on with the next entry; nothing else changes. The bytes are
// reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BD:FE37  38           SEC
//   $BD:FE38  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFE37_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFE37_M0X0", 0xBDFE37);

    KIT_BLOCK(0xBDFE37, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);      // $BD:FE37  SEC
    KIT_RTS(0xBDFE38); // $BD:FE38  RTS
}

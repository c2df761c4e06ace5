// Hiding step of a breakable wall section: frame $0D11,X and pose $0AE5,X cleared, state + 1, then
// on into CODE_B6C638 in the same frame (a tail transfer, so that routine's RTL returns to the
// sprite pass).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:C638) fixes their length.
// free bytes: $B6:C62D-$C62E LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:C62D  A6 82        LDX $82
//   $B6:C62F  9E 11 0D     STZ $0D11,X
//   $B6:C632  9E E5 0A     STZ $0AE5,X
//   $B6:C635  FE 29 10     INC $1029,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C62D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C62D_M0X0", 0xB6C62D);

    KIT_BLOCK(0xB6C62D, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x9E, 0xFE}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C62D, 0x82))); // $B6:C62D  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $B6:C62F  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                            // $B6:C632  STZ $0AE5,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:C635  INC $1029,X
    KIT_JMP(lbl::CODE_B6C638, 0xB6C635);                                 // falls into $B6:C638
}

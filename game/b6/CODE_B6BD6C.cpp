// Shellspit, script step entry: DB = $B6, X = the slot, Y = the
// behaviour-script pointer $13E9; runs on into the interpreter CODE_B6BD73.
//
// Bytes reconstructed from the routine's steps; the block's length fixes the
// instruction lengths.
//
// free bytes: $B6:BD6E $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:BD6C block
//
// precision: reconstructed
//
//   $B6:BD6C  4B           PHK
//   $B6:BD6D  AB           PLB
//   $B6:BD6E  A6 82        LDX $82
//   $B6:BD70  BC E9 13     LDY $13E9,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BD6C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BD6C_M0X0", 0xB6BD6C);

    KIT_BLOCK(0xB6BD6C, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA6, 0xBC}));
    kit_phk(cpu);                                                        // $B6:BD6C  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:BD6D  PLB
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BD6C, 0x82))); // $B6:BD6E  LDX $82
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BD6C, 0x13E9)));  // $B6:BD70  LDY $13E9,X
    KIT_JMP(lbl::CODE_B6BD73, 0xB6BD70);                                 // falls into $B6:BD73
}

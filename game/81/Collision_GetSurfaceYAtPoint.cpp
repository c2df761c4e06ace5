// Terrain surface query at the slot's own x: A = the slot x ($0B19,X), then
// the query body CODE_818003.
//
// precision: instruction
//
//   $81:8000  BD 19 0B     LDA $0B19,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Collision_GetSurfaceYAtPoint_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Collision_GetSurfaceYAtPoint_M0X0", 0x818000);

    KIT_BLOCK(0x818000, kit_cycles(kW16, kW16, {0xBD}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x818000, 0x0B19))); // $81:8000  LDA $0B19,X
    KIT_JMP(lbl::CODE_818003, 0x818000);                                // falls into $81:8003
}

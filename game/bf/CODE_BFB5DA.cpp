// Left handler: while the hero faces left (bit 14 of $0C69,X, tested by BIT
// into the overflow flag) it returns; while it faces right it branches into
// CODE_BFB64B, whose RTS returns to Player_ProcessInput. X = dp $82.
//
// Bytes reconstructed from the routine's steps; its branch into the next
// routine and its stated addresses fix the lengths. The steps take 8 of the 10
// bytes up to the next label; the two bytes from $BF:B5E2 are not placed by
// them (gap line below).
// gap: $BF:B5E2-$B5E3 before the next label CODE_BFB5E4: two bytes inside the routine's extent that the steps' forms leave over; the description gives none of them, not known
// free bytes: $BF:B5DF BVC to CODE_BFB64B over the RTS, a branch for "branch to CODE_BFB64B" (shortest)
//
// precision: reconstructed
//
//   $BF:B5DA  A6 82        LDX $82
//   $BF:B5DC  3C 69 0C     BIT $0C69,X
//   $BF:B5DF  50 6A        BVC $B64B
//   $BF:B5E1  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB5DA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB5DA_M0X0", 0xBFB5DA);

    KIT_BLOCK(0xBFB5DA, kit_cycles(kW16, kW16, {0xA6, 0x3C, 0x50}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB5DA, 0x82))); // $BF:B5DA  LDX $82
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFB5DA, 0x0C69)));  // $BF:B5DC  BIT $0C69,X
    if (kit_branch(cpu, 0xBFB5DA, !cpu->flag_v)) KIT_JMP(lbl::CODE_BFB64B, 0xBFB5DF); // $BF:B5DF  BVC $B64B

    KIT_BLOCK(0xBFB5E1, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB5E1);                                                   // $BF:B5E1  RTS
}

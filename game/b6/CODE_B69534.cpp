// Small flier movement script, the entry of a step (JSR): DB = $B6 (not restored), Y = the slot's
// script pointer $13E9,X; it falls into the fetch CODE_B6953C.
//
// Bytes reconstructed from the routine's steps; its block addresses and call sites fix the
// instruction lengths.
//
// free bytes: $B6:9536 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:9534 block
//
// precision: reconstructed
//
//   $B6:9534  4B           PHK
//   $B6:9535  AB           PLB
//   $B6:9536  A6 82        LDX $82
//   $B6:9538  BD E9 13     LDA $13E9,X
//   $B6:953B  A8           TAY
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69534_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69534_M0X0", 0xB69534);

    KIT_BLOCK(0xB69534, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA6, 0xBD, 0xA8}));
    kit_phk(cpu);                                                        // $B6:9534  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:9535  PLB
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69534, 0x82))); // $B6:9536  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69534, 0x13E9))); // $B6:9538  LDA $13E9,X
    kit_tay16(cpu);                                                      // $B6:953B  TAY
    KIT_JMP(lbl::CODE_B6953C, 0xB6953B);                                 // falls into $B6:953C
}

// Barrel cannon, carried sprite: when $152D of the barrel names a slot, that
// slot's position words $0B19 and $0BC1 take the barrel's (fractions and
// velocities untouched). X = the barrel's slot; Y = the carried slot when
// there is one.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes the lengths: the empty slot branches to the routine's one RTS.
// free bytes: $BF:E760 BEQ to the routine's one RTS at $E76F (shortest)
//
// precision: reconstructed
//
//   $BF:E75B  A6 82        LDX $82
//   $BF:E75D  BD 2D 15     LDA $152D,X
//   $BF:E760  F0 0D        BEQ $E76F
//   $BF:E762  A8           TAY
//   $BF:E763  BD 19 0B     LDA $0B19,X
//   $BF:E766  99 19 0B     STA $0B19,Y
//   $BF:E769  BD C1 0B     LDA $0BC1,X
//   $BF:E76C  99 C1 0B     STA $0BC1,Y
//   $BF:E76F  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE75B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE75B_M0X0", 0xBFE75B);

    KIT_BLOCK(0xBFE75B, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE75B, 0x82))); // $BF:E75B  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE75B, 0x152D)));  // $BF:E75D  LDA $152D,X
    if (kit_branch(cpu, 0xBFE75B, cpu->flag_z)) goto block_E76F;         // $BF:E760  BEQ $E76F

    KIT_BLOCK(0xBFE762, kit_cycles(kW16, kW16, {0xA8, 0xBD, 0x99, 0xBD, 0x99}));
    kit_tay16<kNoFlags>(cpu);                                            // $BF:E762  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE762, 0x0B19))); // $BF:E763  LDA $0B19,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $BF:E766  STA $0B19,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE762, 0x0BC1)));  // $BF:E769  LDA $0BC1,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $BF:E76C  STA $0BC1,Y

block_E76F:
    KIT_BLOCK(0xBFE76F, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFE76F);                                                   // $BF:E76F  RTS
}

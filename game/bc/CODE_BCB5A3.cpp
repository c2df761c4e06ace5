// Flip toggle of the positioning mode: on a new press of Select ($0504 bit 13)
// the horizontal flip (bit 14 of $0C69) of the sprite in CurrentSpriteSlot is
// toggled; otherwise A = 0 and X is kept. RTS.
//
// The bytes are reconstructed from the routine's steps; the handlers occupy
// their stated stretch in their stated order, so this one ends where the
// hitbox handler CODE_BCB5B8 starts.
// extent: $BC:B5A3-$B5B7, up to the next handler CODE_BCB5B8 in the stated order
// free bytes: $BC:B5A3-$B5B7 the forms of the steps: the shortest that spell them (shortest)
// free bytes: $BC:B5A9-$B5AB BNE over a return of its own for the early return
// (the return without Select), not a BEQ to the final RTS: the stated extent
// needs the byte (stated)
//
// precision: reconstructed
//
//   $BC:B5A3  AD 04 05     LDA $0504
//   $BC:B5A6  29 00 20     AND #$2000
//   $BC:B5A9  D0 01        BNE $B5AC
//   $BC:B5AB  60           RTS
//   $BC:B5AC  A6 82        LDX $82
//   $BC:B5AE  BD 69 0C     LDA $0C69,X
//   $BC:B5B1  49 00 40     EOR #$4000
//   $BC:B5B4  9D 69 0C     STA $0C69,X
//   $BC:B5B7  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB5A3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB5A3_M0X0", 0xBCB5A3);

    KIT_BLOCK(0xBCB5A3, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));       // $BC:B5A3  LDA $0504
    kit_and16(cpu, 0x2000);                                              // $BC:B5A6  AND #$2000
    if (kit_branch(cpu, 0xBCB5A3, !cpu->flag_z)) goto block_B5AC;        // $BC:B5A9  BNE $B5AC

    KIT_BLOCK(0xBCB5AB, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCB5AB);                                                   // $BC:B5AB  RTS

block_B5AC:
    KIT_BLOCK(0xBCB5AC, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x49, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB5AC, 0x82))); // $BC:B5AC  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB5AC, 0x0C69))); // $BC:B5AE  LDA $0C69,X
    kit_eor16(cpu, 0x4000);                                              // $BC:B5B1  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BC:B5B4  STA $0C69,X
    KIT_RTS(0xBCB5B7);                                                   // $BC:B5B7  RTS
}

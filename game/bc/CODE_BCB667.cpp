// Position handler of the positioning mode: the x word $0B19 of the sprite in
// CurrentSpriteSlot plus the step word $1E3F (16 bits, no bound); X = the
// slot, A = the sum. RTS.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:B667-$B673 the forms of the steps: the shortest that spell them (shortest)
// extent: $BC:B667-$B673, the routine's stated addresses, the last of the routines that lie back to back up to that address
//
// precision: reconstructed
//
//   $BC:B667  A6 82        LDX $82
//   $BC:B669  BD 19 0B     LDA $0B19,X
//   $BC:B66C  18           CLC
//   $BC:B66D  6D 3F 1E     ADC $1E3F
//   $BC:B670  9D 19 0B     STA $0B19,X
//   $BC:B673  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB667_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB667_M0X0", 0xBCB667);

    KIT_BLOCK(0xBCB667, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x18, 0x6D, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB667, 0x82))); // $BC:B667  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB667, 0x0B19))); // $BC:B669  LDA $0B19,X
    kit_clc(cpu);                                                        // $BC:B66C  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E3F)));                 // $BC:B66D  ADC $1E3F
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BC:B670  STA $0B19,X
    KIT_RTS(0xBCB673);                                                   // $BC:B673  RTS
}

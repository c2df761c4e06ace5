// Position handler of the positioning mode: the y word $0BC1 of the sprite in
// CurrentSpriteSlot plus the step word $1E3F (16 bits, no bound); X = the
// slot, A = the sum. RTS.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:B634-$B640 the forms of the steps: the shortest that spell them (shortest)
// extent: $BC:B634-$B640, the routine's stated addresses, up to the next label CODE_BCB641
//
// precision: reconstructed
//
//   $BC:B634  A6 82        LDX $82
//   $BC:B636  BD C1 0B     LDA $0BC1,X
//   $BC:B639  18           CLC
//   $BC:B63A  6D 3F 1E     ADC $1E3F
//   $BC:B63D  9D C1 0B     STA $0BC1,X
//   $BC:B640  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB634_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB634_M0X0", 0xBCB634);

    KIT_BLOCK(0xBCB634, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x18, 0x6D, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB634, 0x82))); // $BC:B634  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB634, 0x0BC1))); // $BC:B636  LDA $0BC1,X
    kit_clc(cpu);                                                        // $BC:B639  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E3F)));                 // $BC:B63A  ADC $1E3F
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BC:B63D  STA $0BC1,X
    KIT_RTS(0xBCB640);                                                   // $BC:B640  RTS
}

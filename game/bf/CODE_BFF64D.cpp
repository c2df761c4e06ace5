// Every frame of the circling state: the angle word $13E9 advances by the
// step in the x speed (wrapping modulo $10000), and CODE_BFF719 puts the
// sprite on its circle about the centre. Leaves what CODE_BFF719 leaves
// (data bank $BF).
//
// Bytes reconstructed from the routine's steps; the addresses of its jump,
// its table and the next label fix their length.
//
// free bytes: $BF:F64D $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:F659 JSR CODE_BFF719
// stated at: $BF:F65C RTS
//
// precision: reconstructed
//
//   $BF:F64D  A6 82        LDX $82
//   $BF:F64F  BD 89 0E     LDA $0E89,X
//   $BF:F652  18           CLC
//   $BF:F653  7D E9 13     ADC $13E9,X
//   $BF:F656  9D E9 13     STA $13E9,X
//   $BF:F659  20 19 F7     JSR $F719
//   $BF:F65C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF64D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF64D_M0X0", 0xBFF64D);

    KIT_BLOCK(0xBFF64D, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x18, 0x7D, 0x9D, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF64D, 0x82))); // $BF:F64D  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF64D, 0x0E89))); // $BF:F64F  LDA $0E89,X
    kit_clc(cpu);                                                        // $BF:F652  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF64D, 0x13E9)));  // $BF:F653  ADC $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $BF:F656  STA $13E9,X
    KIT_JSR(lbl::CODE_BFF719, 0xBFF659);                                 // $BF:F659  JSR $F719

    KIT_BLOCK(0xBFF65C, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF65C);                                                   // $BF:F65C  RTS
}

// Save record selection: points the long pointer $7A-$7C at save record A
// through the table at $B8:944B (three bytes per record), keeps A in $4C and
// computes the record's check values. Returns with carry set.
//
// Bytes assembled from the routine's steps.
//
// free bytes: $B8:9435 $B8:9438 $4C direct page, not absolute $004C (shortest)
// extent: $B8:9435-$944A, the routine's stated addresses
// stated at: $B8:944A RTS
//
// precision: reconstructed
//
//   $B8:9435  85 4C        STA $4C
//   $B8:9437  0A           ASL A
//   $B8:9438  65 4C        ADC $4C
//   $B8:943A  AA           TAX
//   $B8:943B  BF 4B 94 B8  LDA $B8:944B,X
//   $B8:943F  A8           TAY
//   $B8:9440  BF 4D 94 B8  LDA $B8:944D,X
//   $B8:9444  29 FF 00     AND #$00FF
//   $B8:9447  20 AC 96     JSR $96AC
//   $B8:944A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B89435_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89435_M0X0", 0xB89435);

    KIT_BLOCK(0xB89435, kit_cycles(kW16, kW16, {0x85, 0x0A, 0x65, 0xAA, 0xBF, 0xA8, 0xBF, 0x29, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89435, 0x4C), cpu->a);                // $B8:9435  STA $4C
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:9437  ASL A
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89435, 0x4C))); // $B8:9438  ADC $4C
    kit_tax16<kNoFlags>(cpu);                                            // $B8:943A  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB8944B)));  // $B8:943B  LDA $B8:944B,X
    kit_tay16<kNoFlags>(cpu);                                            // $B8:943F  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB8944D)));  // $B8:9440  LDA $B8:944D,X
    kit_and16(cpu, 0x00FF);                                              // $B8:9444  AND #$00FF
    KIT_JSR(lbl::CODE_B896AC, 0xB89447);                                 // $B8:9447  JSR $96AC

    KIT_BLOCK(0xB8944A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB8944A);                                                   // $B8:944A  RTS
}

// Push of a sprite struck by the explosion spawner (X = its slot): d = its
// x minus the camera x $088B; d negative or d - $80 negative (left of the
// screen middle) gives the X speed $0300 + r, otherwise $FC00 + r, r being
// the low byte of a fresh random word (CODE_BFFA51): towards the middle at
// 3 to 4 pixels per frame. RTS.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:E311-$E338, up to the next label QVR1_NorSpr33_UnknownSprite_Main
// free bytes: $BF:E31F-$E334 the two speed cases each with its own JSR, AND, CLC, ADC; the right-half case first, ending in a BRA to the store; by the extent (stated)
//
// precision: reconstructed
//
//   $BF:E311  BD 19 0B     LDA $0B19,X
//   $BF:E314  38           SEC
//   $BF:E315  ED 8B 08     SBC $088B
//   $BF:E318  30 11        BMI $E32B
//   $BF:E31A  C9 80 00     CMP #$0080
//   $BF:E31D  30 0C        BMI $E32B
//   $BF:E31F  20 51 FA     JSR $FA51
//   $BF:E322  29 FF 00     AND #$00FF
//   $BF:E325  18           CLC
//   $BF:E326  69 00 FC     ADC #$FC00
//   $BF:E329  80 0A        BRA $E335
//   $BF:E32B  20 51 FA     JSR $FA51
//   $BF:E32E  29 FF 00     AND #$00FF
//   $BF:E331  18           CLC
//   $BF:E332  69 00 03     ADC #$0300
//   $BF:E335  9D 89 0E     STA $0E89,X
//   $BF:E338  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE311_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE311_M0X0", 0xBFE311);

    KIT_BLOCK(0xBFE311, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xED, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE311, 0x0B19))); // $BF:E311  LDA $0B19,X
    kit_sec(cpu);                                                        // $BF:E314  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BF:E315  SBC $088B
    if (kit_branch(cpu, 0xBFE311, cpu->flag_n)) goto block_E32B;         // $BF:E318  BMI $E32B

    KIT_BLOCK(0xBFE31A, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0x0080);                                              // $BF:E31A  CMP #$0080
    if (kit_branch(cpu, 0xBFE31A, cpu->flag_n)) goto block_E32B;         // $BF:E31D  BMI $E32B

    KIT_BLOCK(0xBFE31F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFFA51, 0xBFE31F);                                 // $BF:E31F  JSR $FA51

    KIT_BLOCK(0xBFE322, kit_cycles(kW16, kW16, {0x29, 0x18, 0x69, 0x80}));
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:E322  AND #$00FF
    kit_clc(cpu);                                                        // $BF:E325  CLC
    kit_adc16(cpu, 0xFC00);                                              // $BF:E326  ADC #$FC00
    goto block_E335;                                                     // $BF:E329  BRA $E335

block_E32B:
    KIT_BLOCK(0xBFE32B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFFA51, 0xBFE32B);                                 // $BF:E32B  JSR $FA51

    KIT_BLOCK(0xBFE32E, kit_cycles(kW16, kW16, {0x29, 0x18, 0x69}));
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:E32E  AND #$00FF
    kit_clc(cpu);                                                        // $BF:E331  CLC
    kit_adc16(cpu, 0x0300);                                              // $BF:E332  ADC #$0300

block_E335:
    KIT_BLOCK(0xBFE335, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:E335  STA $0E89,X
    KIT_RTS(0xBFE338);                                                   // $BF:E338  RTS
}

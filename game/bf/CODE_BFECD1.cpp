// Swinging rope placement: the swing offset ($0D11 - $2670) >> 3, mirrored
// to $000F - offset when the rope is flipped, goes to $13E9; x = anchor
// $1375 + offset, plus the odd-frame step $145D on odd frames.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:ECD1 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:ECF3 $28 direct page, not absolute $0028 (shortest)
// stated at: $BF:ECD1 block
// stated at: $BF:ECE2 block
// stated at: $BF:ECE9 block
// stated at: $BF:ECF8 block
// stated at: $BF:ED02 block
//
// precision: reconstructed
//
//   $BF:ECD1  A6 82        LDX $82
//   $BF:ECD3  BD 11 0D     LDA $0D11,X
//   $BF:ECD6  38           SEC
//   $BF:ECD7  E9 70 26     SBC #$2670
//   $BF:ECDA  4A           LSR A
//   $BF:ECDB  4A           LSR A
//   $BF:ECDC  4A           LSR A
//   $BF:ECDD  3C 69 0C     BIT $0C69,X
//   $BF:ECE0  50 07        BVC $ECE9
//   $BF:ECE2  49 FF FF     EOR #$FFFF
//   $BF:ECE5  18           CLC
//   $BF:ECE6  69 10 00     ADC #$0010
//   $BF:ECE9  9D E9 13     STA $13E9,X
//   $BF:ECEC  18           CLC
//   $BF:ECED  7D 75 13     ADC $1375,X
//   $BF:ECF0  9D 19 0B     STA $0B19,X
//   $BF:ECF3  A5 28        LDA $28
//   $BF:ECF5  4A           LSR A
//   $BF:ECF6  90 0A        BCC $ED02
//   $BF:ECF8  BD 5D 14     LDA $145D,X
//   $BF:ECFB  18           CLC
//   $BF:ECFC  7D 19 0B     ADC $0B19,X
//   $BF:ECFF  9D 19 0B     STA $0B19,X
//   $BF:ED02  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFECD1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFECD1_M0X0", 0xBFECD1);

    KIT_BLOCK(0xBFECD1, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xE9, 0x4A, 0x4A, 0x4A, 0x3C, 0x50}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFECD1, 0x82))); // $BF:ECD1  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFECD1, 0x0D11))); // $BF:ECD3  LDA $0D11,X
    kit_sec(cpu);                                                        // $BF:ECD6  SEC
    kit_sbc16<kNoFlags>(cpu, 0x2670);                                    // $BF:ECD7  SBC #$2670
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:ECDA  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:ECDB  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:ECDC  LSR A
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFECD1, 0x0C69))); // $BF:ECDD  BIT $0C69,X
    if (kit_branch(cpu, 0xBFECD1, !cpu->flag_v)) goto block_ECE9;        // $BF:ECE0  BVC $ECE9

    KIT_BLOCK(0xBFECE2, kit_cycles(kW16, kW16, {0x49, 0x18, 0x69}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:ECE2  EOR #$FFFF
    kit_clc(cpu);                                                        // $BF:ECE5  CLC
    kit_adc16<kNoFlags>(cpu, 0x0010);                                    // $BF:ECE6  ADC #$0010

block_ECE9:
    KIT_BLOCK(0xBFECE9, kit_cycles(kW16, kW16, {0x9D, 0x18, 0x7D, 0x9D, 0xA5, 0x4A, 0x90}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $BF:ECE9  STA $13E9,X
    kit_clc(cpu);                                                        // $BF:ECEC  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFECE9, 0x1375))); // $BF:ECED  ADC $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:ECF0  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFECE9, 0x28))); // $BF:ECF3  LDA $28
    kit_lsr_a16(cpu);                                                    // $BF:ECF5  LSR A
    if (kit_branch(cpu, 0xBFECE9, !cpu->flag_c)) goto block_ED02;        // $BF:ECF6  BCC $ED02

    KIT_BLOCK(0xBFECF8, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x7D, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFECF8, 0x145D))); // $BF:ECF8  LDA $145D,X
    kit_clc(cpu);                                                        // $BF:ECFB  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFECF8, 0x0B19)));  // $BF:ECFC  ADC $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:ECFF  STA $0B19,X

block_ED02:
    KIT_BLOCK(0xBFED02, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFED02);                                                   // $BF:ED02  RTS
}

// Horizontal-only fixed-margin window test of the current sprite, carry
// clear inside: L = camera x - 192, R = L + 640 (a bound L of $FC00 or more
// is a wrapped bound: x from 0 to L passes). The bytes are reconstructed from
// the routine's steps.
//
// free bytes: $BD:F81C $82 direct page, not absolute $0082 (shortest)
// free bytes: $BD:F841 BRA, not JMP (shortest)
// stated at: $BD:F81C block
// stated at: $BD:F827 block
// stated at: $BD:F82C block
// stated at: $BD:F835 block
// stated at: $BD:F836 RTS
// stated at: $BD:F837 block
// stated at: $BD:F83C block
// stated at: $BD:F841 block
// stated at: $BD:F843 block
// stated at: $BD:F844 RTS
//
// precision: reconstructed
//
//   $BD:F81C  A6 82        LDX $82
//   $BD:F81E  AD 8B 08     LDA $088B
//   $BD:F821  38           SEC
//   $BD:F822  E9 C0 00     SBC #$00C0
//   $BD:F825  30 10        BMI $F837
//   $BD:F827  DD 19 0B     CMP $0B19,X
//   $BD:F82A  B0 17        BCS $F843
//   $BD:F82C  18           CLC
//   $BD:F82D  69 80 02     ADC #$0280
//   $BD:F830  DD 19 0B     CMP $0B19,X
//   $BD:F833  90 0E        BCC $F843
//   $BD:F835  18           CLC
//   $BD:F836  60           RTS
//   $BD:F837  C9 00 FC     CMP #$FC00
//   $BD:F83A  90 EB        BCC $F827
//   $BD:F83C  DD 19 0B     CMP $0B19,X
//   $BD:F83F  90 02        BCC $F843
//   $BD:F841  80 E9        BRA $F82C
//   $BD:F843  38           SEC
//   $BD:F844  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF81C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF81C_M0X0", 0xBDF81C);

    KIT_BLOCK(0xBDF81C, kit_cycles(kW16, kW16, {0xA6, 0xAD, 0x38, 0xE9, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF81C, 0x82))); // $BD:F81C  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $BD:F81E  LDA $088B
    kit_sec(cpu);                                                        // $BD:F821  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, 0x00C0);                             // $BD:F822  SBC #$00C0
    if (kit_branch(cpu, 0xBDF81C, cpu->flag_n)) goto block_F837;         // $BD:F825  BMI $F837

block_F827:
    KIT_BLOCK(0xBDF827, kit_cycles(kW16, kW16, {0xDD, 0xB0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF827, 0x0B19)));  // $BD:F827  CMP $0B19,X
    if (kit_branch(cpu, 0xBDF827, cpu->flag_c)) goto block_F843;         // $BD:F82A  BCS $F843

block_F82C:
    KIT_BLOCK(0xBDF82C, kit_cycles(kW16, kW16, {0x18, 0x69, 0xDD, 0x90}));
    kit_clc(cpu);                                                        // $BD:F82C  CLC
    kit_adc16<kFlagV>(cpu, 0x0280);                                      // $BD:F82D  ADC #$0280
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF82C, 0x0B19)));  // $BD:F830  CMP $0B19,X
    if (kit_branch(cpu, 0xBDF82C, !cpu->flag_c)) goto block_F843;        // $BD:F833  BCC $F843

    KIT_BLOCK(0xBDF835, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BD:F835  CLC
    KIT_RTS(0xBDF836);                                                   // $BD:F836  RTS

block_F837:
    KIT_BLOCK(0xBDF837, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16<kFlagC>(cpu, 0xFC00);                                      // $BD:F837  CMP #$FC00
    if (kit_branch(cpu, 0xBDF837, !cpu->flag_c)) goto block_F827;        // $BD:F83A  BCC $F827

    KIT_BLOCK(0xBDF83C, kit_cycles(kW16, kW16, {0xDD, 0x90}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF83C, 0x0B19)));  // $BD:F83C  CMP $0B19,X
    if (kit_branch(cpu, 0xBDF83C, !cpu->flag_c)) goto block_F843;        // $BD:F83F  BCC $F843

    KIT_BLOCK(0xBDF841, kit_cycles(kW16, kW16, {0x80}));
    goto block_F82C;                                                     // $BD:F841  BRA $F82C

block_F843:
    KIT_BLOCK(0xBDF843, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BD:F843  SEC
    KIT_RTS(0xBDF844);                                                   // $BD:F844  RTS
}

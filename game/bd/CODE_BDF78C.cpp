// Camera activation-window test of the current sprite, carry clear inside:
// L = camera x - the left margin (32, widened by the host in the wide view),
// R = L + the window width (320, likewise); a bound L of $FC00 or more is a
// wrapped bound (x from 0 to L passes); then the band d = YReference + 32 -
// y (kept in dp $76) with camera y - d negative and camera y + 288 - d not
// negative. The host's two values are the immediate operands of the SBC and
// the ADC. The bytes are reconstructed from the routine's steps.
//
// free bytes: $BD:F78C $82 direct page, not absolute $0082 (shortest)
// free bytes: $BD:F7A5 $4A direct page, not absolute $004A (shortest)
// free bytes: $BD:F7AF $BD:F7B4 $BD:F7BC $76 direct page, not absolute $0076 (shortest)
// free bytes: $BD:F7CC BRA, not JMP (shortest)
// stated at: $BD:F78C block
// stated at: $BD:F797 block
// stated at: $BD:F79C block
// stated at: $BD:F7A5 block
// stated at: $BD:F7B8 block
// stated at: $BD:F7C0 block
// stated at: $BD:F7C1 RTS
// stated at: $BD:F7C2 block
// stated at: $BD:F7C7 block
// stated at: $BD:F7CC block
// stated at: $BD:F7CE block
// stated at: $BD:F7CF RTS
//
// precision: reconstructed
//
//   $BD:F78C  A6 82        LDX $82  // cycles 16
//   $BD:F78E  AD 8B 08     LDA $088B
//   $BD:F791  38           SEC
//   $BD:F792  E9 20 00     SBC #$0020  // host_value screen_x_adjust
//   $BD:F795  30 2B        BMI $F7C2
//   $BD:F797  DD 19 0B     CMP $0B19,X  // cycles 7
//   $BD:F79A  B0 32        BCS $F7CE
//   $BD:F79C  18           CLC  // cycles 12
//   $BD:F79D  69 40 01     ADC #$0140  // host_value screen_x_adjust_right
//   $BD:F7A0  DD 19 0B     CMP $0B19,X
//   $BD:F7A3  90 29        BCC $F7CE
//   $BD:F7A5  A5 4A        LDA $4A  // cycles 31
//   $BD:F7A7  18           CLC
//   $BD:F7A8  69 20 00     ADC #$0020
//   $BD:F7AB  38           SEC
//   $BD:F7AC  FD C1 0B     SBC $0BC1,X
//   $BD:F7AF  85 76        STA $76
//   $BD:F7B1  AD 95 08     LDA $0895
//   $BD:F7B4  C5 76        CMP $76
//   $BD:F7B6  10 16        BPL $F7CE
//   $BD:F7B8  18           CLC  // cycles 11
//   $BD:F7B9  69 20 01     ADC #$0120
//   $BD:F7BC  C5 76        CMP $76
//   $BD:F7BE  30 0E        BMI $F7CE
//   $BD:F7C0  18           CLC  // cycles 8
//   $BD:F7C1  60           RTS
//   $BD:F7C2  C9 00 FC     CMP #$FC00  // cycles 5
//   $BD:F7C5  90 D0        BCC $F797
//   $BD:F7C7  DD 19 0B     CMP $0B19,X  // cycles 7
//   $BD:F7CA  90 02        BCC $F7CE
//   $BD:F7CC  80 CE        BRA $F79C  // cycles 3
//   $BD:F7CE  38           SEC
//   $BD:F7CF  60           RTS
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF78C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF78C_M0X0", 0xBDF78C);

    KIT_BLOCK(0xBDF78C, kit_cycles(kW16, kW16, {0xA6, 0xAD, 0x38, 0xE9, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF78C, 0x82))); // $BD:F78C  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BD:F78E  LDA $088B
    kit_sec(cpu);                                                        // $BD:F791  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0020)); // $BD:F792  SBC #$0020
    if (kit_branch(cpu, 0xBDF78C, cpu->flag_n)) goto block_F7C2;         // $BD:F795  BMI $F7C2

block_F797:
    KIT_BLOCK(0xBDF797, kit_cycles(kW16, kW16, {0xDD, 0xB0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF797, 0x0B19)));  // $BD:F797  CMP $0B19,X
    if (kit_branch(cpu, 0xBDF797, cpu->flag_c)) goto block_F7CE;         // $BD:F79A  BCS $F7CE

block_F79C:
    KIT_BLOCK(0xBDF79C, kit_cycles(kW16, kW16, {0x18, 0x69, 0xDD, 0x90}));
    kit_clc(cpu);                                                        // $BD:F79C  CLC
    kit_adc16<kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust_right, 0x0140)); // $BD:F79D  ADC #$0140
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF79C, 0x0B19)));  // $BD:F7A0  CMP $0B19,X
    if (kit_branch(cpu, 0xBDF79C, !cpu->flag_c)) goto block_F7CE;        // $BD:F7A3  BCC $F7CE

    KIT_BLOCK(0xBDF7A5, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x38, 0xFD, 0x85, 0xAD, 0xC5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF7A5, 0x4A))); // $BD:F7A5  LDA $4A
    kit_clc(cpu);                                                        // $BD:F7A7  CLC
    kit_adc16<kNoFlags>(cpu, 0x0020);                                    // $BD:F7A8  ADC #$0020
    kit_sec(cpu);                                                        // $BD:F7AB  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF7A5, 0x0BC1))); // $BD:F7AC  SBC $0BC1,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF7A5, 0x76), cpu->a);                // $BD:F7AF  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $BD:F7B1  LDA $0895
    kit_cmp16<kFlagN | kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF7A5, 0x76))); // $BD:F7B4  CMP $76
    if (kit_branch(cpu, 0xBDF7A5, !cpu->flag_n)) goto block_F7CE;        // $BD:F7B6  BPL $F7CE

    KIT_BLOCK(0xBDF7B8, kit_cycles(kW16, kW16, {0x18, 0x69, 0xC5, 0x30}));
    kit_clc(cpu);                                                        // $BD:F7B8  CLC
    kit_adc16<kFlagV>(cpu, 0x0120);                                      // $BD:F7B9  ADC #$0120
    kit_cmp16<kFlagN | kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF7B8, 0x76))); // $BD:F7BC  CMP $76
    if (kit_branch(cpu, 0xBDF7B8, cpu->flag_n)) goto block_F7CE;         // $BD:F7BE  BMI $F7CE

    KIT_BLOCK(0xBDF7C0, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BD:F7C0  CLC
    KIT_RTS(0xBDF7C1);                                                   // $BD:F7C1  RTS

block_F7C2:
    KIT_BLOCK(0xBDF7C2, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16<kFlagC>(cpu, 0xFC00);                                      // $BD:F7C2  CMP #$FC00
    if (kit_branch(cpu, 0xBDF7C2, !cpu->flag_c)) goto block_F797;        // $BD:F7C5  BCC $F797

    KIT_BLOCK(0xBDF7C7, kit_cycles(kW16, kW16, {0xDD, 0x90}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF7C7, 0x0B19)));  // $BD:F7C7  CMP $0B19,X
    if (kit_branch(cpu, 0xBDF7C7, !cpu->flag_c)) goto block_F7CE;        // $BD:F7CA  BCC $F7CE

    KIT_BLOCK(0xBDF7CC, kit_cycles(kW16, kW16, {0x80}));
    goto block_F79C;                                                     // $BD:F7CC  BRA $F79C

block_F7CE:
    KIT_BLOCK(0xBDF7CE, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BD:F7CE  SEC
    KIT_RTS(0xBDF7CF);                                                   // $BD:F7CF  RTS
}

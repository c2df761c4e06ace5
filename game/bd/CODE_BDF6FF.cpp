// Camera activation-window test with a y-range fallback, carry clear
// inside: the horizontal steps of CODE_BDF78C (the host's widened margin and
// width as the immediate operands), then the band d = YReference + 32 - y;
// a negative d, or camera y - d not negative, leaves the decision to the y
// word alone (inside for y $0000-$01FF); camera y + 288 - d negative is
// outside. The bytes are reconstructed from the routine's steps.
//
// free bytes: $BD:F6FF $82 direct page, not absolute $0082 (shortest)
// free bytes: $BD:F718 $4A direct page, not absolute $004A (shortest)
// free bytes: $BD:F724 $BD:F729 $BD:F731 $76 direct page, not absolute $0076 (shortest)
// free bytes: $BD:F74D BRA, not JMP (shortest)
// stated at: $BD:F6FF block
// stated at: $BD:F70A block
// stated at: $BD:F70F block
// stated at: $BD:F718 block
// stated at: $BD:F724 block
// stated at: $BD:F72D block
// stated at: $BD:F735 block
// stated at: $BD:F736 RTS
// stated at: $BD:F737 block
// stated at: $BD:F73C block
// stated at: $BD:F741 block
// stated at: $BD:F742 RTS
// stated at: $BD:F743 block
// stated at: $BD:F748 block
// stated at: $BD:F74D block
// stated at: $BD:F74F block
// stated at: $BD:F750 RTS
//
// precision: reconstructed
//
//   $BD:F6FF  A6 82        LDX $82
//   $BD:F701  AD 8B 08     LDA $088B
//   $BD:F704  38           SEC
//   $BD:F705  E9 20 00     SBC #$0020  // host_value screen_x_adjust
//   $BD:F708  30 39        BMI $F743
//   $BD:F70A  DD 19 0B     CMP $0B19,X
//   $BD:F70D  B0 40        BCS $F74F
//   $BD:F70F  18           CLC
//   $BD:F710  69 40 01     ADC #$0140  // host_value screen_x_adjust_right
//   $BD:F713  DD 19 0B     CMP $0B19,X
//   $BD:F716  90 37        BCC $F74F
//   $BD:F718  A5 4A        LDA $4A
//   $BD:F71A  18           CLC
//   $BD:F71B  69 20 00     ADC #$0020
//   $BD:F71E  38           SEC
//   $BD:F71F  FD C1 0B     SBC $0BC1,X
//   $BD:F722  30 13        BMI $F737
//   $BD:F724  85 76        STA $76
//   $BD:F726  AD 95 08     LDA $0895
//   $BD:F729  C5 76        CMP $76
//   $BD:F72B  10 0A        BPL $F737
//   $BD:F72D  18           CLC
//   $BD:F72E  69 20 01     ADC #$0120
//   $BD:F731  C5 76        CMP $76
//   $BD:F733  30 1A        BMI $F74F
//   $BD:F735  18           CLC
//   $BD:F736  60           RTS
//   $BD:F737  BD C1 0B     LDA $0BC1,X
//   $BD:F73A  30 13        BMI $F74F
//   $BD:F73C  C9 00 02     CMP #$0200
//   $BD:F73F  10 0E        BPL $F74F
//   $BD:F741  18           CLC
//   $BD:F742  60           RTS
//   $BD:F743  C9 00 FC     CMP #$FC00
//   $BD:F746  90 C2        BCC $F70A
//   $BD:F748  DD 19 0B     CMP $0B19,X
//   $BD:F74B  90 02        BCC $F74F
//   $BD:F74D  80 C0        BRA $F70F
//   $BD:F74F  38           SEC
//   $BD:F750  60           RTS
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF6FF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF6FF_M0X0", 0xBDF6FF);

    KIT_BLOCK(0xBDF6FF, kit_cycles(kW16, kW16, {0xA6, 0xAD, 0x38, 0xE9, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF6FF, 0x82))); // $BD:F6FF  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BD:F701  LDA $088B
    kit_sec(cpu);                                                        // $BD:F704  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0020)); // $BD:F705  SBC #$0020
    if (kit_branch(cpu, 0xBDF6FF, cpu->flag_n)) goto block_F743;         // $BD:F708  BMI $F743

block_F70A:
    KIT_BLOCK(0xBDF70A, kit_cycles(kW16, kW16, {0xDD, 0xB0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF70A, 0x0B19)));  // $BD:F70A  CMP $0B19,X
    if (kit_branch(cpu, 0xBDF70A, cpu->flag_c)) goto block_F74F;         // $BD:F70D  BCS $F74F

block_F70F:
    KIT_BLOCK(0xBDF70F, kit_cycles(kW16, kW16, {0x18, 0x69, 0xDD, 0x90}));
    kit_clc(cpu);                                                        // $BD:F70F  CLC
    kit_adc16<kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust_right, 0x0140)); // $BD:F710  ADC #$0140
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF70F, 0x0B19)));  // $BD:F713  CMP $0B19,X
    if (kit_branch(cpu, 0xBDF70F, !cpu->flag_c)) goto block_F74F;        // $BD:F716  BCC $F74F

    KIT_BLOCK(0xBDF718, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x38, 0xFD, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF718, 0x4A))); // $BD:F718  LDA $4A
    kit_clc(cpu);                                                        // $BD:F71A  CLC
    kit_adc16<kNoFlags>(cpu, 0x0020);                                    // $BD:F71B  ADC #$0020
    kit_sec(cpu);                                                        // $BD:F71E  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF718, 0x0BC1))); // $BD:F71F  SBC $0BC1,X
    if (kit_branch(cpu, 0xBDF718, cpu->flag_n)) goto block_F737;         // $BD:F722  BMI $F737

    KIT_BLOCK(0xBDF724, kit_cycles(kW16, kW16, {0x85, 0xAD, 0xC5, 0x10}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF724, 0x76), cpu->a);                // $BD:F724  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $BD:F726  LDA $0895
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF724, 0x76))); // $BD:F729  CMP $76
    if (kit_branch(cpu, 0xBDF724, !cpu->flag_n)) goto block_F737;        // $BD:F72B  BPL $F737

    KIT_BLOCK(0xBDF72D, kit_cycles(kW16, kW16, {0x18, 0x69, 0xC5, 0x30}));
    kit_clc(cpu);                                                        // $BD:F72D  CLC
    kit_adc16<kFlagV>(cpu, 0x0120);                                      // $BD:F72E  ADC #$0120
    kit_cmp16<kFlagN | kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF72D, 0x76))); // $BD:F731  CMP $76
    if (kit_branch(cpu, 0xBDF72D, cpu->flag_n)) goto block_F74F;         // $BD:F733  BMI $F74F

    KIT_BLOCK(0xBDF735, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BD:F735  CLC
    KIT_RTS(0xBDF736);                                                   // $BD:F736  RTS

block_F737:
    KIT_BLOCK(0xBDF737, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF737, 0x0BC1)));  // $BD:F737  LDA $0BC1,X
    if (kit_branch(cpu, 0xBDF737, cpu->flag_n)) goto block_F74F;         // $BD:F73A  BMI $F74F

    KIT_BLOCK(0xBDF73C, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0200);                             // $BD:F73C  CMP #$0200
    if (kit_branch(cpu, 0xBDF73C, !cpu->flag_n)) goto block_F74F;        // $BD:F73F  BPL $F74F

    KIT_BLOCK(0xBDF741, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BD:F741  CLC
    KIT_RTS(0xBDF742);                                                   // $BD:F742  RTS

block_F743:
    KIT_BLOCK(0xBDF743, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16<kFlagC>(cpu, 0xFC00);                                      // $BD:F743  CMP #$FC00
    if (kit_branch(cpu, 0xBDF743, !cpu->flag_c)) goto block_F70A;        // $BD:F746  BCC $F70A

    KIT_BLOCK(0xBDF748, kit_cycles(kW16, kW16, {0xDD, 0x90}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF748, 0x0B19)));  // $BD:F748  CMP $0B19,X
    if (kit_branch(cpu, 0xBDF748, !cpu->flag_c)) goto block_F74F;        // $BD:F74B  BCC $F74F

    KIT_BLOCK(0xBDF74D, kit_cycles(kW16, kW16, {0x80}));
    goto block_F70F;                                                     // $BD:F74D  BRA $F70F

block_F74F:
    KIT_BLOCK(0xBDF74F, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BD:F74F  SEC
    KIT_RTS(0xBDF750);                                                   // $BD:F750  RTS
}

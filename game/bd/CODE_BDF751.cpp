// Camera activation-window test without a right bound, carry clear inside:
// the left test of CODE_BDF78C (the host's widened margin as the SBC
// operand), then the band d = YReference + 128 - y (kept in dp $76) with
// camera y - d negative and camera y + 384 - d not negative. The bytes are
// reconstructed from the routine's steps.
//
// free bytes: $BD:F751 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BD:F761 $4A direct page, not absolute $004A (shortest)
// free bytes: $BD:F76B $BD:F770 $BD:F778 $76 direct page, not absolute $0076 (shortest)
// free bytes: $BD:F788 BRA, not JMP (shortest)
// stated at: $BD:F751 block
// stated at: $BD:F75C block
// stated at: $BD:F761 block
// stated at: $BD:F774 block
// stated at: $BD:F77C block
// stated at: $BD:F77D RTS
// stated at: $BD:F77E block
// stated at: $BD:F783 block
// stated at: $BD:F788 block
// stated at: $BD:F78A block
// stated at: $BD:F78B RTS
//
// precision: reconstructed
//
//   $BD:F751  A6 82        LDX $82
//   $BD:F753  AD 8B 08     LDA $088B
//   $BD:F756  38           SEC
//   $BD:F757  E9 20 00     SBC #$0020  // host_value screen_x_adjust
//   $BD:F75A  30 22        BMI $F77E
//   $BD:F75C  DD 19 0B     CMP $0B19,X
//   $BD:F75F  B0 29        BCS $F78A
//   $BD:F761  A5 4A        LDA $4A
//   $BD:F763  18           CLC
//   $BD:F764  69 80 00     ADC #$0080
//   $BD:F767  38           SEC
//   $BD:F768  FD C1 0B     SBC $0BC1,X
//   $BD:F76B  85 76        STA $76
//   $BD:F76D  AD 95 08     LDA $0895
//   $BD:F770  C5 76        CMP $76
//   $BD:F772  10 16        BPL $F78A
//   $BD:F774  18           CLC
//   $BD:F775  69 80 01     ADC #$0180
//   $BD:F778  C5 76        CMP $76
//   $BD:F77A  30 0E        BMI $F78A
//   $BD:F77C  18           CLC
//   $BD:F77D  60           RTS
//   $BD:F77E  C9 00 FC     CMP #$FC00
//   $BD:F781  90 D9        BCC $F75C
//   $BD:F783  DD 19 0B     CMP $0B19,X
//   $BD:F786  90 02        BCC $F78A
//   $BD:F788  80 D7        BRA $F761
//   $BD:F78A  38           SEC
//   $BD:F78B  60           RTS
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF751_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF751_M0X0", 0xBDF751);

    KIT_BLOCK(0xBDF751, kit_cycles(kW16, kW16, {0xA6, 0xAD, 0x38, 0xE9, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF751, 0x82))); // $BD:F751  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BD:F753  LDA $088B
    kit_sec(cpu);                                                        // $BD:F756  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0020)); // $BD:F757  SBC #$0020
    if (kit_branch(cpu, 0xBDF751, cpu->flag_n)) goto block_F77E;         // $BD:F75A  BMI $F77E

block_F75C:
    KIT_BLOCK(0xBDF75C, kit_cycles(kW16, kW16, {0xDD, 0xB0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF75C, 0x0B19)));  // $BD:F75C  CMP $0B19,X
    if (kit_branch(cpu, 0xBDF75C, cpu->flag_c)) goto block_F78A;         // $BD:F75F  BCS $F78A

block_F761:
    KIT_BLOCK(0xBDF761, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x38, 0xFD, 0x85, 0xAD, 0xC5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF761, 0x4A))); // $BD:F761  LDA $4A
    kit_clc(cpu);                                                        // $BD:F763  CLC
    kit_adc16<kNoFlags>(cpu, 0x0080);                                    // $BD:F764  ADC #$0080
    kit_sec(cpu);                                                        // $BD:F767  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF761, 0x0BC1))); // $BD:F768  SBC $0BC1,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF761, 0x76), cpu->a);                // $BD:F76B  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $BD:F76D  LDA $0895
    kit_cmp16<kFlagN | kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF761, 0x76))); // $BD:F770  CMP $76
    if (kit_branch(cpu, 0xBDF761, !cpu->flag_n)) goto block_F78A;        // $BD:F772  BPL $F78A

    KIT_BLOCK(0xBDF774, kit_cycles(kW16, kW16, {0x18, 0x69, 0xC5, 0x30}));
    kit_clc(cpu);                                                        // $BD:F774  CLC
    kit_adc16<kFlagV>(cpu, 0x0180);                                      // $BD:F775  ADC #$0180
    kit_cmp16<kFlagN | kFlagZ>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF774, 0x76))); // $BD:F778  CMP $76
    if (kit_branch(cpu, 0xBDF774, cpu->flag_n)) goto block_F78A;         // $BD:F77A  BMI $F78A

    KIT_BLOCK(0xBDF77C, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BD:F77C  CLC
    KIT_RTS(0xBDF77D);                                                   // $BD:F77D  RTS

block_F77E:
    KIT_BLOCK(0xBDF77E, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16<kFlagC>(cpu, 0xFC00);                                      // $BD:F77E  CMP #$FC00
    if (kit_branch(cpu, 0xBDF77E, !cpu->flag_c)) goto block_F75C;        // $BD:F781  BCC $F75C

    KIT_BLOCK(0xBDF783, kit_cycles(kW16, kW16, {0xDD, 0x90}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF783, 0x0B19)));  // $BD:F783  CMP $0B19,X
    if (kit_branch(cpu, 0xBDF783, !cpu->flag_c)) goto block_F78A;        // $BD:F786  BCC $F78A

    KIT_BLOCK(0xBDF788, kit_cycles(kW16, kW16, {0x80}));
    goto block_F761;                                                     // $BD:F788  BRA $F761

block_F78A:
    KIT_BLOCK(0xBDF78A, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BD:F78A  SEC
    KIT_RTS(0xBDF78B);                                                   // $BD:F78B  RTS
}

// Band scroll update: unless bit 0 of FadeState is set (the VBlank side then
// fills the bands), the high bytes of (V >> 3) + k x S for k = 0 to 3 go to
// the low bytes of the four BandScrollTable values, with V the word at $088A
// and S = camera x x 16 (kept in ScratchPointer); entry 0's high byte is
// cleared. Ends the frame routine that jumped here. The bytes are
// reconstructed from the routine's steps.
//
// free bytes: $80:9ADE $80:9AF6 $4C direct page, not absolute $004C (shortest)
// extent: $80:9ACD-$9AFE, the routine's stated addresses, up to the next label CODE_809AFF
// stated at: $80:9AD3 RTS
// stated at: $80:9AEC block
// stated at: $80:9AFE RTS
//
// precision: reconstructed
//
//   $80:9ACD  AD F1 1D     LDA $1DF1
//   $80:9AD0  4A           LSR A
//   $80:9AD1  90 01        BCC $9AD4
//   $80:9AD3  60           RTS
//   $80:9AD4  9C 98 06     STZ $0698
//   $80:9AD7  AD 8B 08     LDA $088B
//   $80:9ADA  0A           ASL A
//   $80:9ADB  0A           ASL A
//   $80:9ADC  0A           ASL A
//   $80:9ADD  0A           ASL A
//   $80:9ADE  85 4C        STA $4C
//   $80:9AE0  AD 8A 08     LDA $088A
//   $80:9AE3  4A           LSR A
//   $80:9AE4  4A           LSR A
//   $80:9AE5  4A           LSR A
//   $80:9AE6  A0 04 00     LDY #$0004
//   $80:9AE9  A2 00 00     LDX #$0000
//   $80:9AEC  E2 20        SEP #$20
//   $80:9AEE  EB           XBA
//   $80:9AEF  9D 98 06     STA $0698,X
//   $80:9AF2  EB           XBA
//   $80:9AF3  C2 20        REP #$20
//   $80:9AF5  18           CLC
//   $80:9AF6  65 4C        ADC $4C
//   $80:9AF8  E8           INX
//   $80:9AF9  E8           INX
//   $80:9AFA  E8           INX
//   $80:9AFB  88           DEY
//   $80:9AFC  D0 EE        BNE $9AEC
//   $80:9AFE  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809ACD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809ACD_M0X0", 0x809ACD);

    KIT_BLOCK(0x809ACD, kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1DF1)));       // $80:9ACD  LDA $1DF1
    kit_lsr_a16(cpu);                                                    // $80:9AD0  LSR A
    if (kit_branch(cpu, 0x809ACD, !cpu->flag_c)) goto block_9AD4;        // $80:9AD1  BCC $9AD4

    KIT_BLOCK(0x809AD3, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809AD3);                                                   // $80:9AD3  RTS

block_9AD4:
    KIT_BLOCK(0x809AD4, kit_cycles(kW16, kW16, {0x9C, 0xAD, 0x0A, 0x0A, 0x0A, 0x0A, 0x85, 0xAD, 0x4A, 0x4A, 0x4A, 0xA0, 0xA2}));
    kit_wr16(cpu, kit_abs(cpu, 0x0698), 0);                              // $80:9AD4  STZ $0698
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $80:9AD7  LDA $088B
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:9ADA  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:9ADB  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:9ADC  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:9ADD  ASL A
    kit_wr16(cpu, kit_dp_c(cpu, 0x809AD4, 0x4C), cpu->a);                // $80:9ADE  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088A)));       // $80:9AE0  LDA $088A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:9AE3  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:9AE4  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $80:9AE5  LSR A
    kit_ldy16<kNoFlags>(cpu, 0x0004);                                    // $80:9AE6  LDY #$0004
    kit_ldx16(cpu, 0x0000);                                              // $80:9AE9  LDX #$0000

block_9AEC:
    KIT_BLOCK(0x809AEC, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xEB, 0x9D, 0xEB, 0xC2}) + kit_cycles(kW16, kW16, {0x18, 0x65, 0xE8, 0xE8, 0xE8, 0x88, 0xD0}));
    kit_sep(cpu, 0x20);                                                  // $80:9AEC  SEP #$20
    kit_xba<kNoFlags>(cpu);                                              // $80:9AEE  XBA
    kit_wr8(cpu, kit_abs_x(cpu, 0x0698), cpu->a);                        // $80:9AEF  STA $0698,X
    kit_xba(cpu);                                                        // $80:9AF2  XBA
    kit_rep(cpu, 0x20);                                                  // $80:9AF3  REP #$20
    kit_clc(cpu);                                                        // $80:9AF5  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x809AEC, 0x4C))); // $80:9AF6  ADC $4C
    kit_inx16<kNoFlags>(cpu);                                            // $80:9AF8  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:9AF9  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:9AFA  INX
    kit_dey16(cpu);                                                      // $80:9AFB  DEY
    if (kit_branch(cpu, 0x809AEC, !cpu->flag_z)) goto block_9AEC;        // $80:9AFC  BNE $9AEC

    KIT_BLOCK(0x809AFE, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809AFE);                                                   // $80:9AFE  RTS
}

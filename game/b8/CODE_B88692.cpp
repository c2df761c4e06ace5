// Ambient bubble spawner, DB = $B8: on frames with FrameCounter & 3 = 0 and
// a free element among 8 to 17 (CODE_B886FA from X = $10), a random word r
// (CODE_BFFA4D) gives BubbleX = (((3 x (r & $1FF)) >> 2) - 32 + camera x)
// << 2 (DP $4C holds r & $1FF) and the kind k = (r >> 8) & 7, or
// (FrameCounter & $0C) >> 2 when k is 6 or 7; BubbleY = (camera y + $F0) <<
// 2; the element is made live, idle (CODE_B886E3 with Y = 0, carry clear).
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_B886E3 exactly.
// free bytes: $B8:8694 AND #$0003 for "FrameCounter & 3" (mnemonic)
// free bytes: $B8:86CB-$86CC TYA, XBA for the high byte of r (shortest)
//
// precision: reconstructed
//
//   $B8:8692  A5 28        LDA $28
//   $B8:8694  29 03 00     AND #$0003
//   $B8:8697  D0 49        BNE $86E2
//   $B8:8699  A2 10 00     LDX #$0010
//   $B8:869C  20 FA 86     JSR $86FA
//   $B8:869F  D0 41        BNE $86E2
//   $B8:86A1  22 4D FA BF  JSL $BF:FA4D
//   $B8:86A5  A8           TAY
//   $B8:86A6  29 FF 01     AND #$01FF
//   $B8:86A9  85 4C        STA $4C
//   $B8:86AB  0A           ASL A
//   $B8:86AC  65 4C        ADC $4C
//   $B8:86AE  4A           LSR A
//   $B8:86AF  4A           LSR A
//   $B8:86B0  38           SEC
//   $B8:86B1  E9 20 00     SBC #$0020
//   $B8:86B4  18           CLC
//   $B8:86B5  6D 8B 08     ADC $088B
//   $B8:86B8  0A           ASL A
//   $B8:86B9  0A           ASL A
//   $B8:86BA  9F FD 36 7F  STA $7F:36FD,X
//   $B8:86BE  A9 F0 00     LDA #$00F0
//   $B8:86C1  18           CLC
//   $B8:86C2  6D 95 08     ADC $0895
//   $B8:86C5  0A           ASL A
//   $B8:86C6  0A           ASL A
//   $B8:86C7  9F 45 37 7F  STA $7F:3745,X
//   $B8:86CB  98           TYA
//   $B8:86CC  EB           XBA
//   $B8:86CD  29 07 00     AND #$0007
//   $B8:86D0  C9 06 00     CMP #$0006
//   $B8:86D3  90 07        BCC $86DC
//   $B8:86D5  A5 28        LDA $28
//   $B8:86D7  29 0C 00     AND #$000C
//   $B8:86DA  4A           LSR A
//   $B8:86DB  4A           LSR A
//   $B8:86DC  A0 00 00     LDY #$0000
//   $B8:86DF  20 E3 86     JSR $86E3
//   $B8:86E2  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B88692_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B88692_M0X0", 0xB88692);

    KIT_BLOCK(0xB88692, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB88692, 0x28))); // $B8:8692  LDA $28
    kit_and16(cpu, 0x0003);                                              // $B8:8694  AND #$0003
    if (kit_branch(cpu, 0xB88692, !cpu->flag_z)) goto block_86E2;        // $B8:8697  BNE $86E2

    KIT_BLOCK(0xB88699, kit_cycles(kW16, kW16, {0xA2, 0x20}));
    kit_ldx16(cpu, 0x0010);                                              // $B8:8699  LDX #$0010
    KIT_JSR(lbl::CODE_B886FA, 0xB8869C);                                 // $B8:869C  JSR $86FA

    KIT_BLOCK(0xB8869F, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0xB8869F, !cpu->flag_z)) goto block_86E2;        // $B8:869F  BNE $86E2

    KIT_BLOCK(0xB886A1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFFA4D, 0xB886A1);                                 // $B8:86A1  JSL $BF:FA4D

    KIT_BLOCK(0xB886A5, kit_cycles(kW16, kW16, {0xA8, 0x29, 0x85, 0x0A, 0x65, 0x4A, 0x4A, 0x38, 0xE9, 0x18, 0x6D, 0x0A, 0x0A, 0x9F, 0xA9, 0x18, 0x6D, 0x0A, 0x0A, 0x9F, 0x98, 0xEB, 0x29, 0xC9, 0x90}));
    kit_tay16<kNoFlags>(cpu);                                            // $B8:86A5  TAY
    kit_and16<kNoFlags>(cpu, 0x01FF);                                    // $B8:86A6  AND #$01FF
    kit_wr16(cpu, kit_dp_c(cpu, 0xB886A5, 0x4C), cpu->a);                // $B8:86A9  STA $4C
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:86AB  ASL A
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB886A5, 0x4C))); // $B8:86AC  ADC $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:86AE  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:86AF  LSR A
    kit_sec(cpu);                                                        // $B8:86B0  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0020);                                    // $B8:86B1  SBC #$0020
    kit_clc(cpu);                                                        // $B8:86B4  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $B8:86B5  ADC $088B
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:86B8  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:86B9  ASL A
    kit_wr16(cpu, kit_long_x(cpu, 0x7F36FD), cpu->a);                    // $B8:86BA  STA $7F:36FD,X
    kit_lda16<kNoFlags>(cpu, 0x00F0);                                    // $B8:86BE  LDA #$00F0
    kit_clc(cpu);                                                        // $B8:86C1  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));         // $B8:86C2  ADC $0895
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:86C5  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:86C6  ASL A
    kit_wr16(cpu, kit_long_x(cpu, 0x7F3745), cpu->a);                    // $B8:86C7  STA $7F:3745,X
    kit_tya16<kNoFlags>(cpu);                                            // $B8:86CB  TYA
    kit_xba<kNoFlags>(cpu);                                              // $B8:86CC  XBA
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $B8:86CD  AND #$0007
    kit_cmp16<kFlagC>(cpu, 0x0006);                                      // $B8:86D0  CMP #$0006
    if (kit_branch(cpu, 0xB886A5, !cpu->flag_c)) goto block_86DC;        // $B8:86D3  BCC $86DC

    KIT_BLOCK(0xB886D5, kit_cycles(kW16, kW16, {0xA5, 0x29, 0x4A, 0x4A}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB886D5, 0x28))); // $B8:86D5  LDA $28
    kit_and16<kNoFlags>(cpu, 0x000C);                                    // $B8:86D7  AND #$000C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:86DA  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $B8:86DB  LSR A

block_86DC:
    KIT_BLOCK(0xB886DC, kit_cycles(kW16, kW16, {0xA0, 0x20}));
    kit_ldy16(cpu, 0x0000);                                              // $B8:86DC  LDY #$0000
    KIT_JSR(lbl::CODE_B886E3, 0xB886DF);                                 // $B8:86DF  JSR $86E3

block_86E2:
    KIT_BLOCK(0xB886E2, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB886E2);                                                   // $B8:86E2  RTS
}

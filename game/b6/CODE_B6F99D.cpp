// Timer digit display: while fewer than 6 ticks remain ($1375 - 6
// negative) and bit 2 of FrameCounter is set, both display words $145D are
// 0 (blink-off); otherwise the timer's frame is $221C + 4 x the tens digit
// of $13E9, its partner's ($14C5) $221C + 4 x the ones digit, and both
// display words $0B00. X = the timer, Y = the partner.
//
// Bytes reconstructed from the routine's steps; its block addresses and
// its two RTS at $B6:F9BA and $B6:F9E8 fix the instruction lengths.
//
// free bytes: $B6:F99D $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:F9A7 $28 direct page, not absolute $0028 (shortest)
// stated at: $B6:F9A7 block
// stated at: $B6:F9AE block
// stated at: $B6:F9BA RTS
// stated at: $B6:F9BB block
// stated at: $B6:F9E8 RTS
//
// precision: reconstructed
//
//   $B6:F99D  A6 82        LDX $82
//   $B6:F99F  BD 75 13     LDA $1375,X
//   $B6:F9A2  C9 06 00     CMP #$0006
//   $B6:F9A5  10 14        BPL $F9BB
//   $B6:F9A7  A5 28        LDA $28
//   $B6:F9A9  29 04 00     AND #$0004
//   $B6:F9AC  F0 0D        BEQ $F9BB
//   $B6:F9AE  9E 5D 14     STZ $145D,X
//   $B6:F9B1  BC C5 14     LDY $14C5,X
//   $B6:F9B4  A9 00 00     LDA #$0000
//   $B6:F9B7  99 5D 14     STA $145D,Y
//   $B6:F9BA  60           RTS
//   $B6:F9BB  BD E9 13     LDA $13E9,X
//   $B6:F9BE  29 F0 00     AND #$00F0
//   $B6:F9C1  4A           LSR A
//   $B6:F9C2  4A           LSR A
//   $B6:F9C3  18           CLC
//   $B6:F9C4  69 1C 22     ADC #$221C
//   $B6:F9C7  9D 11 0D     STA $0D11,X
//   $B6:F9CA  A9 00 0B     LDA #$0B00
//   $B6:F9CD  9D 5D 14     STA $145D,X
//   $B6:F9D0  BC C5 14     LDY $14C5,X
//   $B6:F9D3  BD E9 13     LDA $13E9,X
//   $B6:F9D6  29 0F 00     AND #$000F
//   $B6:F9D9  0A           ASL A
//   $B6:F9DA  0A           ASL A
//   $B6:F9DB  18           CLC
//   $B6:F9DC  69 1C 22     ADC #$221C
//   $B6:F9DF  99 11 0D     STA $0D11,Y
//   $B6:F9E2  A9 00 0B     LDA #$0B00
//   $B6:F9E5  99 5D 14     STA $145D,Y
//   $B6:F9E8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F99D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F99D_M0X0", 0xB6F99D);

    KIT_BLOCK(0xB6F99D, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F99D, 0x82))); // $B6:F99D  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F99D, 0x1375))); // $B6:F99F  LDA $1375,X
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0006);                             // $B6:F9A2  CMP #$0006
    if (kit_branch(cpu, 0xB6F99D, !cpu->flag_n)) goto block_F9BB;        // $B6:F9A5  BPL $F9BB

    KIT_BLOCK(0xB6F9A7, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F9A7, 0x28))); // $B6:F9A7  LDA $28
    kit_and16<kFlagZ>(cpu, 0x0004);                                      // $B6:F9A9  AND #$0004
    if (kit_branch(cpu, 0xB6F9A7, cpu->flag_z)) goto block_F9BB;         // $B6:F9AC  BEQ $F9BB

    KIT_BLOCK(0xB6F9AE, kit_cycles(kW16, kW16, {0x9E, 0xBC, 0xA9, 0x99, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), 0);                            // $B6:F9AE  STZ $145D,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F9AE, 0x14C5))); // $B6:F9B1  LDY $14C5,X
    kit_lda16(cpu, 0x0000);                                              // $B6:F9B4  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $B6:F9B7  STA $145D,Y
    KIT_RTS(0xB6F9BA);                                                   // $B6:F9BA  RTS

block_F9BB:
    KIT_BLOCK(0xB6F9BB, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x4A, 0x4A, 0x18, 0x69, 0x9D, 0xA9, 0x9D, 0xBC, 0xBD, 0x29, 0x0A, 0x0A, 0x18, 0x69, 0x99, 0xA9, 0x99, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F9BB, 0x13E9))); // $B6:F9BB  LDA $13E9,X
    kit_and16<kNoFlags>(cpu, 0x00F0);                                    // $B6:F9BE  AND #$00F0
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:F9C1  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:F9C2  LSR A
    kit_clc(cpu);                                                        // $B6:F9C3  CLC
    kit_adc16<kNoFlags>(cpu, 0x221C);                                    // $B6:F9C4  ADC #$221C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $B6:F9C7  STA $0D11,X
    kit_lda16<kNoFlags>(cpu, 0x0B00);                                    // $B6:F9CA  LDA #$0B00
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:F9CD  STA $145D,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F9BB, 0x14C5))); // $B6:F9D0  LDY $14C5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F9BB, 0x13E9))); // $B6:F9D3  LDA $13E9,X
    kit_and16<kNoFlags>(cpu, 0x000F);                                    // $B6:F9D6  AND #$000F
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:F9D9  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:F9DA  ASL A
    kit_clc(cpu);                                                        // $B6:F9DB  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x221C);                             // $B6:F9DC  ADC #$221C
    kit_wr16(cpu, kit_abs_y(cpu, 0x0D11), cpu->a);                       // $B6:F9DF  STA $0D11,Y
    kit_lda16(cpu, 0x0B00);                                              // $B6:F9E2  LDA #$0B00
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $B6:F9E5  STA $145D,Y
    KIT_RTS(0xB6F9E8);                                                   // $B6:F9E8  RTS
}

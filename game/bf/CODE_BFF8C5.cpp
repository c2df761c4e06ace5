// The leg mover's shake: the amplitude is the high byte of the shake
// counter $1491; it is added to the x position, negated while bit 1 of
// FrameCounter is set (two frames each way); the sprite then moves by its
// speeds (Sprite_ApplyVelocity). The counter plus $10 is stored while bit 15
// of (sum - $0480) is set; otherwise the sub-state $1561 goes one higher and
// the counter stays. From $0100 the shake lasts 56 frames. Leaves X = slot
// offset, Y = this frame's offset, A = the counter plus $10.
//
// Bytes reconstructed from the routine's steps; its calls, its table jump,
// its extent up to the next label and its stated addresses fix the lengths.
// extent: $BF:F8C5-$F8F8, up to the next label CODE_BFF8F9
// free bytes: none
//
// precision: reconstructed
//
//   $BF:F8C5  BB           TYX
//   $BF:F8C6  BD 91 14     LDA $1491,X
//   $BF:F8C9  EB           XBA
//   $BF:F8CA  29 FF 00     AND #$00FF
//   $BF:F8CD  A8           TAY
//   $BF:F8CE  A5 28        LDA $28
//   $BF:F8D0  4A           LSR A
//   $BF:F8D1  4A           LSR A
//   $BF:F8D2  90 06        BCC $F8DA
//   $BF:F8D4  98           TYA
//   $BF:F8D5  49 FF FF     EOR #$FFFF
//   $BF:F8D8  1A           INC A
//   $BF:F8D9  A8           TAY
//   $BF:F8DA  98           TYA
//   $BF:F8DB  18           CLC
//   $BF:F8DC  7D 19 0B     ADC $0B19,X
//   $BF:F8DF  9D 19 0B     STA $0B19,X
//   $BF:F8E2  20 75 B0     JSR $B075
//   $BF:F8E5  BD 91 14     LDA $1491,X
//   $BF:F8E8  18           CLC
//   $BF:F8E9  69 10 00     ADC #$0010
//   $BF:F8EC  C9 80 04     CMP #$0480
//   $BF:F8EF  10 04        BPL $F8F5
//   $BF:F8F1  9D 91 14     STA $1491,X
//   $BF:F8F4  60           RTS
//   $BF:F8F5  FE 61 15     INC $1561,X
//   $BF:F8F8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF8C5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF8C5_M0X0", 0xBFF8C5);

    KIT_BLOCK(0xBFF8C5, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0xEB, 0x29, 0xA8, 0xA5, 0x4A, 0x4A, 0x90}));
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:F8C5  TYX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF8C5, 0x1491))); // $BF:F8C6  LDA $1491,X
    kit_xba<kNoFlags>(cpu);                                              // $BF:F8C9  XBA
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:F8CA  AND #$00FF
    kit_tay16<kNoFlags>(cpu);                                            // $BF:F8CD  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF8C5, 0x28))); // $BF:F8CE  LDA $28
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:F8D0  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $BF:F8D1  LSR A
    if (kit_branch(cpu, 0xBFF8C5, !cpu->flag_c)) goto block_F8DA;        // $BF:F8D2  BCC $F8DA

    KIT_BLOCK(0xBFF8D4, kit_cycles(kW16, kW16, {0x98, 0x49, 0x1A, 0xA8}));
    kit_tya16<kNoFlags>(cpu);                                            // $BF:F8D4  TYA
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:F8D5  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:F8D8  INC A
    kit_tay16<kNoFlags>(cpu);                                            // $BF:F8D9  TAY

block_F8DA:
    KIT_BLOCK(0xBFF8DA, kit_cycles(kW16, kW16, {0x98, 0x18, 0x7D, 0x9D, 0x20}));
    kit_tya16<kNoFlags>(cpu);                                            // $BF:F8DA  TYA
    kit_clc(cpu);                                                        // $BF:F8DB  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF8DA, 0x0B19)));  // $BF:F8DC  ADC $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:F8DF  STA $0B19,X
    KIT_JSR(lbl::Sprite_ApplyVelocity, 0xBFF8E2);                        // $BF:F8E2  JSR $B075

    KIT_BLOCK(0xBFF8E5, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0xC9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFF8E5, 0x1491))); // $BF:F8E5  LDA $1491,X
    kit_clc(cpu);                                                        // $BF:F8E8  CLC
    kit_adc16<kFlagV>(cpu, 0x0010);                                      // $BF:F8E9  ADC #$0010
    kit_cmp16(cpu, 0x0480);                                              // $BF:F8EC  CMP #$0480
    if (kit_branch(cpu, 0xBFF8E5, !cpu->flag_n)) goto block_F8F5;        // $BF:F8EF  BPL $F8F5

    KIT_BLOCK(0xBFF8F1, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $BF:F8F1  STA $1491,X
    KIT_RTS(0xBFF8F4);                                                   // $BF:F8F4  RTS

block_F8F5:
    KIT_BLOCK(0xBFF8F5, kit_cycles(kW16, kW16, {0xFE, 0x60}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1561));                              // $BF:F8F5  INC $1561,X
    KIT_RTS(0xBFF8F8);                                                   // $BF:F8F8  RTS
}

// Boss dash, sub-state 0 (set-up): BossTargetX $0FC1 = the start x; the dash speed is the
// partner's x speed v (negated while the flip bit is set) into DashStartSpeed $13E9 and the x
// speed; DashAccel $145D = $0020 with the flip bit set, else $FFE0; the braking distance d = bits
// 5-12 of the console's 8 x 8 product of (v >> 4) and (v >> 5) + 1 (single-byte writes to $4202
// and $4203 with 8-bit index registers, the word read at $4216); DashBrakeX $1491 = x + T with T =
// W - d (W the word $0DB9), negated when the new speed is negative; DashFrameCount $14C5 and
// DashTurnFlag $14F9 = 0; the sub-state moves on by one and the long jump to Anim_Advance ends the
// frame (no move, no contact test).
//
// Bytes reconstructed from the routine's steps (the second operand is shifted on from the first
// rather than read again); they reach CODE_B6EFA2 exactly.
// free bytes: $B6:EF4A INC A for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:EF5F INC A for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:EF7A-$EF7C AND #$FF00 for the step's bit test (mnemonic)
// free bytes: $B6:EF8D INC A for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:EF35  BB           TYX
//   $B6:EF36  BD 19 0B     LDA $0B19,X
//   $B6:EF39  9D C1 0F     STA $0FC1,X
//   $B6:EF3C  BC ED 0D     LDY $0DED,X
//   $B6:EF3F  B9 89 0E     LDA $0E89,Y
//   $B6:EF42  3C 69 0C     BIT $0C69,X
//   $B6:EF45  50 04        BVC $EF4B
//   $B6:EF47  49 FF FF     EOR #$FFFF
//   $B6:EF4A  1A           INC A
//   $B6:EF4B  9D E9 13     STA $13E9,X
//   $B6:EF4E  9D 89 0E     STA $0E89,X
//   $B6:EF51  B9 89 0E     LDA $0E89,Y
//   $B6:EF54  4A           LSR A
//   $B6:EF55  4A           LSR A
//   $B6:EF56  4A           LSR A
//   $B6:EF57  4A           LSR A
//   $B6:EF58  E2 10        SEP #$10
//   $B6:EF5A  A8           TAY
//   $B6:EF5B  8C 02 42     STY $4202
//   $B6:EF5E  4A           LSR A
//   $B6:EF5F  1A           INC A
//   $B6:EF60  A8           TAY
//   $B6:EF61  8C 03 42     STY $4203
//   $B6:EF64  C2 10        REP #$10
//   $B6:EF66  A9 E0 FF     LDA #$FFE0
//   $B6:EF69  3C 69 0C     BIT $0C69,X
//   $B6:EF6C  50 03        BVC $EF71
//   $B6:EF6E  A9 20 00     LDA #$0020
//   $B6:EF71  9D 5D 14     STA $145D,X
//   $B6:EF74  AD 16 42     LDA $4216
//   $B6:EF77  0A           ASL A
//   $B6:EF78  0A           ASL A
//   $B6:EF79  0A           ASL A
//   $B6:EF7A  29 00 FF     AND #$FF00
//   $B6:EF7D  EB           XBA
//   $B6:EF7E  49 FF FF     EOR #$FFFF
//   $B6:EF81  38           SEC
//   $B6:EF82  7D B9 0D     ADC $0DB9,X
//   $B6:EF85  3C 89 0E     BIT $0E89,X
//   $B6:EF88  10 04        BPL $EF8E
//   $B6:EF8A  49 FF FF     EOR #$FFFF
//   $B6:EF8D  1A           INC A
//   $B6:EF8E  18           CLC
//   $B6:EF8F  7D 19 0B     ADC $0B19,X
//   $B6:EF92  9D 91 14     STA $1491,X
//   $B6:EF95  9E C5 14     STZ $14C5,X
//   $B6:EF98  9E F9 14     STZ $14F9,X
//   $B6:EF9B  FE 2D 15     INC $152D,X
//   $B6:EF9E  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6EF35_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6EF35_M0X0", 0xB6EF35);

    KIT_BLOCK(0xB6EF35, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x9D, 0xBC, 0xB9, 0x3C, 0x50}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:EF35  TYX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6EF35, 0x0B19))); // $B6:EF36  LDA $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FC1), cpu->a);                       // $B6:EF39  STA $0FC1,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6EF35, 0x0DED))); // $B6:EF3C  LDY $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6EF35, 0x0E89))); // $B6:EF3F  LDA $0E89,Y
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6EF35, 0x0C69))); // $B6:EF42  BIT $0C69,X
    if (kit_branch(cpu, 0xB6EF35, !cpu->flag_v)) goto block_EF4B;        // $B6:EF45  BVC $EF4B

    KIT_BLOCK(0xB6EF47, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:EF47  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:EF4A  INC A

block_EF4B:
    KIT_BLOCK(0xB6EF4B, kit_cycles(kW16, kW16, {0x9D, 0x9D, 0xB9, 0x4A, 0x4A, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW16, kW8, {0xA8, 0x8C, 0x4A, 0x1A, 0xA8, 0x8C, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x3C, 0x50}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:EF4B  STA $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:EF4E  STA $0E89,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6EF4B, 0x0E89))); // $B6:EF51  LDA $0E89,Y
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:EF54  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:EF55  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:EF56  LSR A
    kit_lsr_a16(cpu);                                                    // $B6:EF57  LSR A
    kit_sep(cpu, 0x10);                                                  // $B6:EF58  SEP #$10
    kit_tay8<kNoFlags>(cpu);                                             // $B6:EF5A  TAY
    kit_wr8(cpu, kit_abs(cpu, 0x4202), cpu->y);                          // $B6:EF5B  STY $4202
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:EF5E  LSR A
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:EF5F  INC A
    kit_tay8(cpu);                                                       // $B6:EF60  TAY
    kit_wr8(cpu, kit_abs(cpu, 0x4203), cpu->y);                          // $B6:EF61  STY $4203
    kit_rep(cpu, 0x10);                                                  // $B6:EF64  REP #$10
    kit_lda16<kNoFlags>(cpu, 0xFFE0);                                    // $B6:EF66  LDA #$FFE0
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6EF4B, 0x0C69))); // $B6:EF69  BIT $0C69,X
    if (kit_branch(cpu, 0xB6EF4B, !cpu->flag_v)) goto block_EF71;        // $B6:EF6C  BVC $EF71

    KIT_BLOCK(0xB6EF6E, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0020);                                    // $B6:EF6E  LDA #$0020

block_EF71:
    KIT_BLOCK(0xB6EF71, kit_cycles(kW16, kW16, {0x9D, 0xAD, 0x0A, 0x0A, 0x0A, 0x29, 0xEB, 0x49, 0x38, 0x7D, 0x3C, 0x10}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:EF71  STA $145D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));       // $B6:EF74  LDA $4216
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:EF77  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:EF78  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:EF79  ASL A
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $B6:EF7A  AND #$FF00
    kit_xba<kNoFlags>(cpu);                                              // $B6:EF7D  XBA
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:EF7E  EOR #$FFFF
    kit_sec(cpu);                                                        // $B6:EF81  SEC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6EF71, 0x0DB9))); // $B6:EF82  ADC $0DB9,X
    kit_bit16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6EF71, 0x0E89))); // $B6:EF85  BIT $0E89,X
    if (kit_branch(cpu, 0xB6EF71, !cpu->flag_n)) goto block_EF8E;        // $B6:EF88  BPL $EF8E

    KIT_BLOCK(0xB6EF8A, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:EF8A  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:EF8D  INC A

block_EF8E:
    KIT_BLOCK(0xB6EF8E, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0x9E, 0x9E, 0xFE, 0x5C}));
    kit_clc(cpu);                                                        // $B6:EF8E  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6EF8E, 0x0B19))); // $B6:EF8F  ADC $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $B6:EF92  STA $1491,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), 0);                            // $B6:EF95  STZ $14C5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), 0);                            // $B6:EF98  STZ $14F9,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x152D));                              // $B6:EF9B  INC $152D,X
    KIT_JML(lbl::Anim_Advance, 0xB6EF9E);                                // $B6:EF9E  JML $BE:80E1
}

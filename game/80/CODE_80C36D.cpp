// Vertical approach step of the tracking camera: on the target's pixel ($1A50
// = $1A4C) the velocity $1A57/$1A59 becomes 0; otherwise it gains or loses $20
// by the sign of the whole difference, the velocity's sign and, where they
// agree, velocity / 16 against the whole-pixel distance (unsigned), and the
// speed in the step's direction is capped by the limit for the hero's negated
// Y speed.
//
// Bytes reconstructed from the routine's steps, the arithmetic shift with the
// form of the vertical camera's (CMP #$8000, ROR A); they fill the space up
// to CODE_80C405 exactly.
// free bytes: $80:C38D-$C3B0 the sign cases as BMI, BEQ, BRA and BPL on the difference's high word and V (shortest)
// free bytes: $80:C3CB-$C3CE EOR #$FFFF, INC A for the negated Y speed (stated)
//
// precision: reconstructed
//
//   $80:C36D  AD 50 1A     LDA $1A50
//   $80:C370  CD 4C 1A     CMP $1A4C
//   $80:C373  D0 07        BNE $C37C
//   $80:C375  9C 57 1A     STZ $1A57
//   $80:C378  9C 59 1A     STZ $1A59
//   $80:C37B  60           RTS
//   $80:C37C  38           SEC
//   $80:C37D  AD 4F 1A     LDA $1A4F
//   $80:C380  ED 4B 1A     SBC $1A4B
//   $80:C383  85 4C        STA $4C
//   $80:C385  AD 51 1A     LDA $1A51
//   $80:C388  ED 4D 1A     SBC $1A4D
//   $80:C38B  85 4E        STA $4E
//   $80:C38D  30 09        BMI $C398
//   $80:C38F  AD 57 1A     LDA $1A57
//   $80:C392  30 1D        BMI $C3B1
//   $80:C394  F0 1B        BEQ $C3B1
//   $80:C396  80 05        BRA $C39D
//   $80:C398  AD 57 1A     LDA $1A57
//   $80:C39B  10 3E        BPL $C3DB
//   $80:C39D  C9 00 80     CMP #$8000
//   $80:C3A0  6A           ROR A
//   $80:C3A1  C9 00 80     CMP #$8000
//   $80:C3A4  6A           ROR A
//   $80:C3A5  C9 00 80     CMP #$8000
//   $80:C3A8  6A           ROR A
//   $80:C3A9  C9 00 80     CMP #$8000
//   $80:C3AC  6A           ROR A
//   $80:C3AD  C5 4D        CMP $4D
//   $80:C3AF  B0 2A        BCS $C3DB
//   $80:C3B1  AD 57 1A     LDA $1A57
//   $80:C3B4  18           CLC
//   $80:C3B5  69 20 00     ADC #$0020
//   $80:C3B8  8D 57 1A     STA $1A57
//   $80:C3BB  AD 59 1A     LDA $1A59
//   $80:C3BE  69 00 00     ADC #$0000
//   $80:C3C1  8D 59 1A     STA $1A59
//   $80:C3C4  30 14        BMI $C3DA
//   $80:C3C6  A4 82        LDY $82
//   $80:C3C8  B9 F1 0E     LDA $0EF1,Y
//   $80:C3CB  49 FF FF     EOR #$FFFF
//   $80:C3CE  1A           INC A
//   $80:C3CF  20 20 C4     JSR $C420
//   $80:C3D2  CD 57 1A     CMP $1A57
//   $80:C3D5  B0 03        BCS $C3DA
//   $80:C3D7  8D 57 1A     STA $1A57
//   $80:C3DA  60           RTS
//   $80:C3DB  AD 57 1A     LDA $1A57
//   $80:C3DE  38           SEC
//   $80:C3DF  E9 20 00     SBC #$0020
//   $80:C3E2  8D 57 1A     STA $1A57
//   $80:C3E5  AD 59 1A     LDA $1A59
//   $80:C3E8  E9 00 00     SBC #$0000
//   $80:C3EB  8D 59 1A     STA $1A59
//   $80:C3EE  10 14        BPL $C404
//   $80:C3F0  A4 82        LDY $82
//   $80:C3F2  B9 F1 0E     LDA $0EF1,Y
//   $80:C3F5  49 FF FF     EOR #$FFFF
//   $80:C3F8  1A           INC A
//   $80:C3F9  20 05 C4     JSR $C405
//   $80:C3FC  CD 57 1A     CMP $1A57
//   $80:C3FF  90 03        BCC $C404
//   $80:C401  8D 57 1A     STA $1A57
//   $80:C404  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C36D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C36D_M0X0", 0x80C36D);

    KIT_BLOCK(0x80C36D, kit_cycles(kW16, kW16, {0xAD, 0xCD, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A50)));       // $80:C36D  LDA $1A50
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A4C)));                 // $80:C370  CMP $1A4C
    if (kit_branch(cpu, 0x80C36D, !cpu->flag_z)) goto block_C37C;        // $80:C373  BNE $C37C

    KIT_BLOCK(0x80C375, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A57), 0);                              // $80:C375  STZ $1A57
    kit_wr16(cpu, kit_abs(cpu, 0x1A59), 0);                              // $80:C378  STZ $1A59
    KIT_RTS(0x80C37B);                                                   // $80:C37B  RTS

block_C37C:
    KIT_BLOCK(0x80C37C, kit_cycles(kW16, kW16, {0x38, 0xAD, 0xED, 0x85, 0xAD, 0xED, 0x85, 0x30}));
    kit_sec(cpu);                                                        // $80:C37C  SEC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A4F)));       // $80:C37D  LDA $1A4F
    kit_sbc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A4B)));         // $80:C380  SBC $1A4B
    kit_wr16(cpu, kit_dp_c(cpu, 0x80C37C, 0x4C), cpu->a);                // $80:C383  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A51)));       // $80:C385  LDA $1A51
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A4D))); // $80:C388  SBC $1A4D
    kit_wr16(cpu, kit_dp_c(cpu, 0x80C37C, 0x4E), cpu->a);                // $80:C38B  STA $4E
    if (kit_branch(cpu, 0x80C37C, cpu->flag_n)) goto block_C398;         // $80:C38D  BMI $C398

    KIT_BLOCK(0x80C38F, kit_cycles(kW16, kW16, {0xAD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A57)));                 // $80:C38F  LDA $1A57
    if (kit_branch(cpu, 0x80C38F, cpu->flag_n)) goto block_C3B1;         // $80:C392  BMI $C3B1

    KIT_BLOCK(0x80C394, kit_cycles(kW16, kW16, {0xF0}));
    if (kit_branch(cpu, 0x80C394, cpu->flag_z)) goto block_C3B1;         // $80:C394  BEQ $C3B1

    KIT_BLOCK(0x80C396, kit_cycles(kW16, kW16, {0x80}));
    goto block_C39D;                                                     // $80:C396  BRA $C39D

block_C398:
    KIT_BLOCK(0x80C398, kit_cycles(kW16, kW16, {0xAD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A57)));         // $80:C398  LDA $1A57
    if (kit_branch(cpu, 0x80C398, !cpu->flag_n)) goto block_C3DB;        // $80:C39B  BPL $C3DB

block_C39D:
    KIT_BLOCK(0x80C39D, kit_cycles(kW16, kW16, {0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0xC5, 0xB0}));
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:C39D  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:C3A0  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:C3A1  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:C3A4  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:C3A5  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:C3A8  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:C3A9  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $80:C3AC  ROR A
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80C39D, 0x4D))); // $80:C3AD  CMP $4D
    if (kit_branch(cpu, 0x80C39D, cpu->flag_c)) goto block_C3DB;         // $80:C3AF  BCS $C3DB

block_C3B1:
    KIT_BLOCK(0x80C3B1, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0x8D, 0xAD, 0x69, 0x8D, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A57)));       // $80:C3B1  LDA $1A57
    kit_clc(cpu);                                                        // $80:C3B4  CLC
    kit_adc16<kFlagC>(cpu, 0x0020);                                      // $80:C3B5  ADC #$0020
    kit_wr16(cpu, kit_abs(cpu, 0x1A57), cpu->a);                         // $80:C3B8  STA $1A57
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A59)));       // $80:C3BB  LDA $1A59
    kit_adc16(cpu, 0x0000);                                              // $80:C3BE  ADC #$0000
    kit_wr16(cpu, kit_abs(cpu, 0x1A59), cpu->a);                         // $80:C3C1  STA $1A59
    if (kit_branch(cpu, 0x80C3B1, cpu->flag_n)) goto block_C3DA;         // $80:C3C4  BMI $C3DA

    KIT_BLOCK(0x80C3C6, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x49, 0x1A, 0x20}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80C3C6, 0x82))); // $80:C3C6  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80C3C6, 0x0EF1))); // $80:C3C8  LDA $0EF1,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $80:C3CB  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $80:C3CE  INC A
    KIT_JSR(lbl::CODE_80C420, 0x80C3CF);                                 // $80:C3CF  JSR $C420

    KIT_BLOCK(0x80C3D2, kit_cycles(kW16, kW16, {0xCD, 0xB0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A57)));                 // $80:C3D2  CMP $1A57
    if (kit_branch(cpu, 0x80C3D2, cpu->flag_c)) goto block_C3DA;         // $80:C3D5  BCS $C3DA

    KIT_BLOCK(0x80C3D7, kit_cycles(kW16, kW16, {0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A57), cpu->a);                         // $80:C3D7  STA $1A57

block_C3DA:
    KIT_BLOCK(0x80C3DA, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80C3DA);                                                   // $80:C3DA  RTS

block_C3DB:
    KIT_BLOCK(0x80C3DB, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0x8D, 0xAD, 0xE9, 0x8D, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A57)));       // $80:C3DB  LDA $1A57
    kit_sec(cpu);                                                        // $80:C3DE  SEC
    kit_sbc16<kFlagC>(cpu, 0x0020);                                      // $80:C3DF  SBC #$0020
    kit_wr16(cpu, kit_abs(cpu, 0x1A57), cpu->a);                         // $80:C3E2  STA $1A57
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A59)));       // $80:C3E5  LDA $1A59
    kit_sbc16(cpu, 0x0000);                                              // $80:C3E8  SBC #$0000
    kit_wr16(cpu, kit_abs(cpu, 0x1A59), cpu->a);                         // $80:C3EB  STA $1A59
    if (kit_branch(cpu, 0x80C3DB, !cpu->flag_n)) goto block_C404;        // $80:C3EE  BPL $C404

    KIT_BLOCK(0x80C3F0, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x49, 0x1A, 0x20}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80C3F0, 0x82))); // $80:C3F0  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80C3F0, 0x0EF1))); // $80:C3F2  LDA $0EF1,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $80:C3F5  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $80:C3F8  INC A
    KIT_JSR(lbl::CODE_80C405, 0x80C3F9);                                 // $80:C3F9  JSR $C405

    KIT_BLOCK(0x80C3FC, kit_cycles(kW16, kW16, {0xCD, 0x90}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A57)));                 // $80:C3FC  CMP $1A57
    if (kit_branch(cpu, 0x80C3FC, !cpu->flag_c)) goto block_C404;        // $80:C3FF  BCC $C404

    KIT_BLOCK(0x80C401, kit_cycles(kW16, kW16, {0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A57), cpu->a);                         // $80:C401  STA $1A57

block_C404:
    KIT_BLOCK(0x80C404, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80C404);                                                   // $80:C404  RTS
}

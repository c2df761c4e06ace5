// Run of $4C consecutive free sprite VRAM blocks for slot X: walks down from
// block offset 28 to 8 for the first run of that length, writes the run's
// lowest block's base tile into bits 0-8 of the slot's attribute word and the
// slot offset into every block word of the run. Carry clear on success, set
// when no such run exists (nothing written).
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F2EB-$F332 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F2EB  A5 4C        LDA $4C
//   $BD:F2ED  85 4E        STA $4E
//   $BD:F2EF  A0 1C 00     LDY #$001C
//   $BD:F2F2  B9 6F 1A     LDA $1A6F,Y
//   $BD:F2F5  F0 09        BEQ $F300
//   $BD:F2F7  88           DEY
//   $BD:F2F8  88           DEY
//   $BD:F2F9  C0 08 00     CPY #$0008
//   $BD:F2FC  B0 F4        BCS $F2F2
//   $BD:F2FE  38           SEC
//   $BD:F2FF  60           RTS
//   $BD:F300  C6 4C        DEC $4C
//   $BD:F302  F0 12        BEQ $F316
//   $BD:F304  88           DEY
//   $BD:F305  88           DEY
//   $BD:F306  C0 08 00     CPY #$0008
//   $BD:F309  90 F3        BCC $F2FE
//   $BD:F30B  B9 6F 1A     LDA $1A6F,Y
//   $BD:F30E  F0 F0        BEQ $F300
//   $BD:F310  A5 4E        LDA $4E
//   $BD:F312  85 4C        STA $4C
//   $BD:F314  80 E1        BRA $F2F7
//   $BD:F316  98           TYA
//   $BD:F317  0A           ASL A
//   $BD:F318  0A           ASL A
//   $BD:F319  0A           ASL A
//   $BD:F31A  0A           ASL A
//   $BD:F31B  5D 69 0C     EOR $0C69,X
//   $BD:F31E  29 FF 01     AND #$01FF
//   $BD:F321  5D 69 0C     EOR $0C69,X
//   $BD:F324  9D 69 0C     STA $0C69,X
//   $BD:F327  8A           TXA
//   $BD:F328  99 6F 1A     STA $1A6F,Y
//   $BD:F32B  C8           INY
//   $BD:F32C  C8           INY
//   $BD:F32D  C6 4E        DEC $4E
//   $BD:F32F  D0 F7        BNE $F328
//   $BD:F331  18           CLC
//   $BD:F332  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF2EB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF2EB_M0X0", 0xBDF2EB);

    KIT_BLOCK(0xBDF2EB, kit_cycles(kW16, kW16, {0xA5, 0x85, 0xA0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF2EB, 0x4C))); // $BD:F2EB  LDA $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF2EB, 0x4E), cpu->a);                // $BD:F2ED  STA $4E
    kit_ldy16<kNoFlags>(cpu, 0x001C);                                    // $BD:F2EF  LDY #$001C

block_F2F2:
    KIT_BLOCK(0xBDF2F2, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF2F2, 0x1A6F))); // $BD:F2F2  LDA $1A6F,Y
    if (kit_branch(cpu, 0xBDF2F2, cpu->flag_z)) goto block_F300;         // $BD:F2F5  BEQ $F300

block_F2F7:
    KIT_BLOCK(0xBDF2F7, kit_cycles(kW16, kW16, {0x88, 0x88, 0xC0, 0xB0}));
    kit_dey16<kNoFlags>(cpu);                                            // $BD:F2F7  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BD:F2F8  DEY
    kit_cpy16(cpu, 0x0008);                                              // $BD:F2F9  CPY #$0008
    if (kit_branch(cpu, 0xBDF2F7, cpu->flag_c)) goto block_F2F2;         // $BD:F2FC  BCS $F2F2

block_F2FE:
    KIT_BLOCK(0xBDF2FE, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BD:F2FE  SEC
    KIT_RTS(0xBDF2FF);                                                   // $BD:F2FF  RTS

block_F300:
    KIT_BLOCK(0xBDF300, kit_cycles(kW16, kW16, {0xC6, 0xF0}));
    kit_dec16<kFlagZ>(cpu, kit_dp_c(cpu, 0xBDF300, 0x4C));               // $BD:F300  DEC $4C
    if (kit_branch(cpu, 0xBDF300, cpu->flag_z)) goto block_F316;         // $BD:F302  BEQ $F316

    KIT_BLOCK(0xBDF304, kit_cycles(kW16, kW16, {0x88, 0x88, 0xC0, 0x90}));
    kit_dey16<kNoFlags>(cpu);                                            // $BD:F304  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BD:F305  DEY
    kit_cpy16(cpu, 0x0008);                                              // $BD:F306  CPY #$0008
    if (kit_branch(cpu, 0xBDF304, !cpu->flag_c)) goto block_F2FE;        // $BD:F309  BCC $F2FE

    KIT_BLOCK(0xBDF30B, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDF30B, 0x1A6F))); // $BD:F30B  LDA $1A6F,Y
    if (kit_branch(cpu, 0xBDF30B, cpu->flag_z)) goto block_F300;         // $BD:F30E  BEQ $F300

    KIT_BLOCK(0xBDF310, kit_cycles(kW16, kW16, {0xA5, 0x85, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF310, 0x4E)));        // $BD:F310  LDA $4E
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF310, 0x4C), cpu->a);                // $BD:F312  STA $4C
    goto block_F2F7;                                                     // $BD:F314  BRA $F2F7

block_F316:
    KIT_BLOCK(0xBDF316, kit_cycles(kW16, kW16, {0x98, 0x0A, 0x0A, 0x0A, 0x0A, 0x5D, 0x29, 0x5D, 0x9D, 0x8A}));
    kit_tya16<kNoFlags>(cpu);                                            // $BD:F316  TYA
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F317  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F318  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F319  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BD:F31A  ASL A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF316, 0x0C69))); // $BD:F31B  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x01FF);                                    // $BD:F31E  AND #$01FF
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF316, 0x0C69))); // $BD:F321  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BD:F324  STA $0C69,X
    kit_txa16<kNoFlags>(cpu);                                            // $BD:F327  TXA

block_F328:
    KIT_BLOCK(0xBDF328, kit_cycles(kW16, kW16, {0x99, 0xC8, 0xC8, 0xC6, 0xD0}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x1A6F), cpu->a);                       // $BD:F328  STA $1A6F,Y
    kit_iny16<kNoFlags>(cpu);                                            // $BD:F32B  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BD:F32C  INY
    kit_dec16(cpu, kit_dp_c(cpu, 0xBDF328, 0x4E));                       // $BD:F32D  DEC $4E
    if (kit_branch(cpu, 0xBDF328, !cpu->flag_z)) goto block_F328;        // $BD:F32F  BNE $F328

    KIT_BLOCK(0xBDF331, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BD:F331  CLC
    KIT_RTS(0xBDF332);                                                   // $BD:F332  RTS
}

// Tracking walk of the camera spans (data bank $BC, X = the offset of record
// CameraSpanIndex): Y = CurrentSpriteSlot and x = that sprite's $0B19. When x
// is not below the record's start x, steps forward (X + 8, CameraSpanIndex +
// 1) while the next start x is not the end marker $FFFF and x is not below it,
// then steps back once. Otherwise steps back while x lies below the start x,
// and undoes a step that takes the index below 0. Each pass ticks the frame
// watchdog. RTS.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:B0B9-$B101 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:B0B9  A4 82        LDY $82
//   $BC:B0BB  B9 19 0B     LDA $0B19,Y
//   $BC:B0BE  DD 00 00     CMP $0000,X
//   $BC:B0C1  30 21        BMI $B0E4
//   $BC:B0C3  8A           TXA
//   $BC:B0C4  18           CLC
//   $BC:B0C5  69 08 00     ADC #$0008
//   $BC:B0C8  AA           TAX
//   $BC:B0C9  EE F9 1A     INC $1AF9
//   $BC:B0CC  BD 00 00     LDA $0000,X
//   $BC:B0CF  1A           INC A
//   $BC:B0D0  F0 08        BEQ $B0DA
//   $BC:B0D2  B9 19 0B     LDA $0B19,Y
//   $BC:B0D5  DD 00 00     CMP $0000,X
//   $BC:B0D8  10 E9        BPL $B0C3
//   $BC:B0DA  8A           TXA
//   $BC:B0DB  38           SEC
//   $BC:B0DC  E9 08 00     SBC #$0008
//   $BC:B0DF  AA           TAX
//   $BC:B0E0  CE F9 1A     DEC $1AF9
//   $BC:B0E3  60           RTS
//   $BC:B0E4  8A           TXA
//   $BC:B0E5  38           SEC
//   $BC:B0E6  E9 08 00     SBC #$0008
//   $BC:B0E9  AA           TAX
//   $BC:B0EA  CE F9 1A     DEC $1AF9
//   $BC:B0ED  30 09        BMI $B0F8
//   $BC:B0EF  B9 19 0B     LDA $0B19,Y
//   $BC:B0F2  DD 00 00     CMP $0000,X
//   $BC:B0F5  30 ED        BMI $B0E4
//   $BC:B0F7  60           RTS
//   $BC:B0F8  EE F9 1A     INC $1AF9
//   $BC:B0FB  8A           TXA
//   $BC:B0FC  18           CLC
//   $BC:B0FD  69 08 00     ADC #$0008
//   $BC:B100  AA           TAX
//   $BC:B101  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB0B9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB0B9_M0X0", 0xBCB0B9);

    KIT_BLOCK(0xBCB0B9, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xDD, 0x30}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB0B9, 0x82))); // $BC:B0B9  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB0B9, 0x0B19))); // $BC:B0BB  LDA $0B19,Y
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB0B9, 0x0000))); // $BC:B0BE  CMP $0000,X
    if (kit_branch(cpu, 0xBCB0B9, cpu->flag_n)) goto block_B0E4;         // $BC:B0C1  BMI $B0E4

block_B0C3:
    KIT_BLOCK(0xBCB0C3, kit_cycles(kW16, kW16, {0x8A, 0x18, 0x69, 0xAA, 0xEE, 0xBD, 0x1A, 0xF0}));
    kit_txa16<kNoFlags>(cpu);                                            // $BC:B0C3  TXA
    kit_clc(cpu);                                                        // $BC:B0C4  CLC
    kit_adc16<kNoFlags>(cpu, 0x0008);                                    // $BC:B0C5  ADC #$0008
    kit_tax16<kNoFlags>(cpu);                                            // $BC:B0C8  TAX
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x1AF9));                      // $BC:B0C9  INC $1AF9
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB0C3, 0x0000))); // $BC:B0CC  LDA $0000,X
    kit_inc_a16<kFlagZ>(cpu);                                            // $BC:B0CF  INC A
    if (kit_branch(cpu, 0xBCB0C3, cpu->flag_z)) goto block_B0DA;         // $BC:B0D0  BEQ $B0DA

    KIT_BLOCK(0xBCB0D2, kit_cycles(kW16, kW16, {0xB9, 0xDD, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB0D2, 0x0B19))); // $BC:B0D2  LDA $0B19,Y
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB0D2, 0x0000))); // $BC:B0D5  CMP $0000,X
    if (kit_branch(cpu, 0xBCB0D2, !cpu->flag_n)) goto block_B0C3;        // $BC:B0D8  BPL $B0C3

block_B0DA:
    KIT_BLOCK(0xBCB0DA, kit_cycles(kW16, kW16, {0x8A, 0x38, 0xE9, 0xAA, 0xCE, 0x60}));
    kit_txa16<kNoFlags>(cpu);                                            // $BC:B0DA  TXA
    kit_sec(cpu);                                                        // $BC:B0DB  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0008);                             // $BC:B0DC  SBC #$0008
    kit_tax16<kNoFlags>(cpu);                                            // $BC:B0DF  TAX
    kit_dec16(cpu, kit_abs(cpu, 0x1AF9));                                // $BC:B0E0  DEC $1AF9
    KIT_RTS(0xBCB0E3);                                                   // $BC:B0E3  RTS

block_B0E4:
    KIT_BLOCK(0xBCB0E4, kit_cycles(kW16, kW16, {0x8A, 0x38, 0xE9, 0xAA, 0xCE, 0x30}));
    kit_txa16<kNoFlags>(cpu);                                            // $BC:B0E4  TXA
    kit_sec(cpu);                                                        // $BC:B0E5  SEC
    kit_sbc16<kFlagV>(cpu, 0x0008);                                      // $BC:B0E6  SBC #$0008
    kit_tax16<kNoFlags>(cpu);                                            // $BC:B0E9  TAX
    kit_dec16<kFlagN>(cpu, kit_abs(cpu, 0x1AF9));                        // $BC:B0EA  DEC $1AF9
    if (kit_branch(cpu, 0xBCB0E4, cpu->flag_n)) goto block_B0F8;         // $BC:B0ED  BMI $B0F8

    KIT_BLOCK(0xBCB0EF, kit_cycles(kW16, kW16, {0xB9, 0xDD, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB0EF, 0x0B19))); // $BC:B0EF  LDA $0B19,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB0EF, 0x0000)));  // $BC:B0F2  CMP $0000,X
    if (kit_branch(cpu, 0xBCB0EF, cpu->flag_n)) goto block_B0E4;         // $BC:B0F5  BMI $B0E4

    KIT_BLOCK(0xBCB0F7, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCB0F7);                                                   // $BC:B0F7  RTS

block_B0F8:
    KIT_BLOCK(0xBCB0F8, kit_cycles(kW16, kW16, {0xEE, 0x8A, 0x18, 0x69, 0xAA, 0x60}));
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x1AF9));                      // $BC:B0F8  INC $1AF9
    kit_txa16<kNoFlags>(cpu);                                            // $BC:B0FB  TXA
    kit_clc(cpu);                                                        // $BC:B0FC  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0008);                             // $BC:B0FD  ADC #$0008
    kit_tax16(cpu);                                                      // $BC:B100  TAX
    KIT_RTS(0xBCB101);                                                   // $BC:B101  RTS
}

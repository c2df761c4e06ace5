// Chained Y-button move: action phase $16E5,Y = 3, press stamp $16A1,Y =
// FrameCounter, move speed $16F1,Y raised by $0100 (CLC, ADC, by the
// decimal flag) and set to $0800 unless the difference to $0800 is
// negative (a sign test, so $FE00 becomes $FF00 and stays), then the move
// starts again through CODE_BFBDA9.
//
// Bytes reconstructed from the routine's steps; the block addresses
// at $BF:BE02 and $BF:BE05, the call site and the return fix their lengths.
//
// free bytes: $BF:BDE7 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:BDE9 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:BDF1 $28 direct page, not absolute $0028 (shortest)
// stated at: $BF:BE02 block
// stated at: $BF:BE05 block
// stated at: $BF:BE08 JSL CODE_BFBDA9
// stated at: $BF:BE0C RTS
//
// precision: reconstructed
//
//   $BF:BDE7  A6 82        LDX $82
//   $BF:BDE9  A4 84        LDY $84
//   $BF:BDEB  A9 03 00     LDA #$0003
//   $BF:BDEE  99 E5 16     STA $16E5,Y
//   $BF:BDF1  A5 28        LDA $28
//   $BF:BDF3  99 A1 16     STA $16A1,Y
//   $BF:BDF6  B9 F1 16     LDA $16F1,Y
//   $BF:BDF9  18           CLC
//   $BF:BDFA  69 00 01     ADC #$0100
//   $BF:BDFD  C9 00 08     CMP #$0800
//   $BF:BE00  30 03        BMI $BE05
//   $BF:BE02  A9 00 08     LDA #$0800
//   $BF:BE05  99 F1 16     STA $16F1,Y
//   $BF:BE08  22 A9 BD BF  JSL $BF:BDA9
//   $BF:BE0C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBDE7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBDE7_M0X0", 0xBFBDE7);

    KIT_BLOCK(0xBFBDE7, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xA9, 0x99, 0xA5, 0x99, 0xB9, 0x18, 0x69, 0xC9, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBDE7, 0x82))); // $BF:BDE7  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBDE7, 0x84))); // $BF:BDE9  LDY $84
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $BF:BDEB  LDA #$0003
    kit_wr16(cpu, kit_abs_y(cpu, 0x16E5), cpu->a);                       // $BF:BDEE  STA $16E5,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBDE7, 0x28))); // $BF:BDF1  LDA $28
    kit_wr16(cpu, kit_abs_y(cpu, 0x16A1), cpu->a);                       // $BF:BDF3  STA $16A1,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBDE7, 0x16F1))); // $BF:BDF6  LDA $16F1,Y
    kit_clc(cpu);                                                        // $BF:BDF9  CLC
    kit_adc16<kFlagV>(cpu, 0x0100);                                      // $BF:BDFA  ADC #$0100
    kit_cmp16(cpu, 0x0800);                                              // $BF:BDFD  CMP #$0800
    if (kit_branch(cpu, 0xBFBDE7, cpu->flag_n)) goto block_BE05;         // $BF:BE00  BMI $BE05

    KIT_BLOCK(0xBFBE02, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0800);                                              // $BF:BE02  LDA #$0800

block_BE05:
    KIT_BLOCK(0xBFBE05, kit_cycles(kW16, kW16, {0x99, 0x22}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x16F1), cpu->a);                       // $BF:BE05  STA $16F1,Y
    KIT_JSL(lbl::CODE_BFBDA9, 0xBFBE08);                                 // $BF:BE08  JSL $BF:BDA9

    KIT_BLOCK(0xBFBE0C, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBE0C);                                                   // $BF:BE0C  RTS
}

// Dash launch parameters (Y = HeroIndex; long-called by the Y-press move start
// and by an animation-script callback): Y-action sub-state 1, $1E17 = 0, dash
// speed $16F1 = $0100 ($0300 with Left or Right held), the Y-press and dash
// stamps $16A1 and $16A9 = FrameCounter; a start less than 16 frames after the
// run stamp $16E1 (bit 15 of the difference minus 16 set) is quick: speed
// $0400 and $1699 bit 6 set, else bit 6 cleared. Outside slot 2 the speed
// becomes speed + speed / 8 (truncated; dp $76 holds the unscaled speed).
//
// Bytes reconstructed from the routine's steps; its block addresses and block
// cycle counts fix them.
//
// free bytes: $BF:BD5E $7E direct page, not absolute $007E (shortest)
// free bytes: $BF:BD6B $28 direct page, not absolute $0028 (shortest)
// free bytes: $BF:BD93 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:BD9D $BF:BDA3 $76 direct page, not absolute $0076 (shortest)
// free bytes: $BF:BD88 BRA, not JMP (shortest)
// stated at: $BF:BD4F block
// stated at: $BF:BD65 block
// stated at: $BF:BD6B block
// stated at: $BF:BD7C block
// stated at: $BF:BD8A block
// stated at: $BF:BD90 block
// stated at: $BF:BD9A block
// stated at: $BF:BDA8 block
// stated at: $BF:BDA8 RTL
//
// precision: reconstructed
//
//   $BF:BD4F  A9 01 00     LDA #$0001  // cycles 32
//   $BF:BD52  99 E5 16     STA $16E5,Y
//   $BF:BD55  9C 17 1E     STZ $1E17
//   $BF:BD58  A9 00 01     LDA #$0100
//   $BF:BD5B  99 F1 16     STA $16F1,Y
//   $BF:BD5E  A5 7E        LDA $7E
//   $BF:BD60  29 00 03     AND #$0300
//   $BF:BD63  F0 06        BEQ $BD6B
//   $BF:BD65  A9 00 03     LDA #$0300  // cycles 9
//   $BF:BD68  99 F1 16     STA $16F1,Y
//   $BF:BD6B  A5 28        LDA $28  // cycles 28
//   $BF:BD6D  99 A1 16     STA $16A1,Y
//   $BF:BD70  99 A9 16     STA $16A9,Y
//   $BF:BD73  38           SEC
//   $BF:BD74  F9 E1 16     SBC $16E1,Y
//   $BF:BD77  C9 10 00     CMP #$0010
//   $BF:BD7A  10 0E        BPL $BD8A
//   $BF:BD7C  A9 00 04     LDA #$0400  // cycles 20
//   $BF:BD7F  99 F1 16     STA $16F1,Y
//   $BF:BD82  B9 99 16     LDA $1699,Y
//   $BF:BD85  09 40 00     ORA #$0040
//   $BF:BD88  80 06        BRA $BD90
//   $BF:BD8A  B9 99 16     LDA $1699,Y  // cycles 8
//   $BF:BD8D  29 BF FF     AND #$FFBF
//   $BF:BD90  99 99 16     STA $1699,Y  // cycles 15
//   $BF:BD93  A5 82        LDA $82
//   $BF:BD95  C9 02 00     CMP #$0002
//   $BF:BD98  F0 0E        BEQ $BDA8
//   $BF:BD9A  B9 F1 16     LDA $16F1,Y  // cycles 27
//   $BF:BD9D  85 76        STA $76
//   $BF:BD9F  4A           LSR A
//   $BF:BDA0  4A           LSR A
//   $BF:BDA1  4A           LSR A
//   $BF:BDA2  18           CLC
//   $BF:BDA3  65 76        ADC $76
//   $BF:BDA5  99 F1 16     STA $16F1,Y
//   $BF:BDA8  6B           RTL  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBD4F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBD4F_M0X0", 0xBFBD4F);

    KIT_BLOCK(0xBFBD4F, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x9C, 0xA9, 0x99, 0xA5, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:BD4F  LDA #$0001
    kit_wr16(cpu, kit_abs_y(cpu, 0x16E5), cpu->a);                       // $BF:BD52  STA $16E5,Y
    kit_wr16(cpu, kit_abs(cpu, 0x1E17), 0);                              // $BF:BD55  STZ $1E17
    kit_lda16<kNoFlags>(cpu, 0x0100);                                    // $BF:BD58  LDA #$0100
    kit_wr16(cpu, kit_abs_y(cpu, 0x16F1), cpu->a);                       // $BF:BD5B  STA $16F1,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBD4F, 0x7E))); // $BF:BD5E  LDA $7E
    kit_and16<kFlagZ>(cpu, 0x0300);                                      // $BF:BD60  AND #$0300
    if (kit_branch(cpu, 0xBFBD4F, cpu->flag_z)) goto block_BD6B;         // $BF:BD63  BEQ $BD6B

    KIT_BLOCK(0xBFBD65, kit_cycles(kW16, kW16, {0xA9, 0x99}));
    kit_lda16<kNoFlags>(cpu, 0x0300);                                    // $BF:BD65  LDA #$0300
    kit_wr16(cpu, kit_abs_y(cpu, 0x16F1), cpu->a);                       // $BF:BD68  STA $16F1,Y

block_BD6B:
    KIT_BLOCK(0xBFBD6B, kit_cycles(kW16, kW16, {0xA5, 0x99, 0x99, 0x38, 0xF9, 0xC9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBD6B, 0x28))); // $BF:BD6B  LDA $28
    kit_wr16(cpu, kit_abs_y(cpu, 0x16A1), cpu->a);                       // $BF:BD6D  STA $16A1,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x16A9), cpu->a);                       // $BF:BD70  STA $16A9,Y
    kit_sec(cpu);                                                        // $BF:BD73  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBD6B, 0x16E1))); // $BF:BD74  SBC $16E1,Y
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x0010);                             // $BF:BD77  CMP #$0010
    if (kit_branch(cpu, 0xBFBD6B, !cpu->flag_n)) goto block_BD8A;        // $BF:BD7A  BPL $BD8A

    KIT_BLOCK(0xBFBD7C, kit_cycles(kW16, kW16, {0xA9, 0x99, 0xB9, 0x09, 0x80}));
    kit_lda16<kNoFlags>(cpu, 0x0400);                                    // $BF:BD7C  LDA #$0400
    kit_wr16(cpu, kit_abs_y(cpu, 0x16F1), cpu->a);                       // $BF:BD7F  STA $16F1,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBD7C, 0x1699))); // $BF:BD82  LDA $1699,Y
    kit_ora16(cpu, 0x0040);                                              // $BF:BD85  ORA #$0040
    goto block_BD90;                                                     // $BF:BD88  BRA $BD90

block_BD8A:
    KIT_BLOCK(0xBFBD8A, kit_cycles(kW16, kW16, {0xB9, 0x29}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBD8A, 0x1699))); // $BF:BD8A  LDA $1699,Y
    kit_and16<kNoFlags>(cpu, 0xFFBF);                                    // $BF:BD8D  AND #$FFBF

block_BD90:
    KIT_BLOCK(0xBFBD90, kit_cycles(kW16, kW16, {0x99, 0xA5, 0xC9, 0xF0}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:BD90  STA $1699,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBD90, 0x82))); // $BF:BD93  LDA $82
    kit_cmp16(cpu, 0x0002);                                              // $BF:BD95  CMP #$0002
    if (kit_branch(cpu, 0xBFBD90, cpu->flag_z)) goto block_BDA8;         // $BF:BD98  BEQ $BDA8

    KIT_BLOCK(0xBFBD9A, kit_cycles(kW16, kW16, {0xB9, 0x85, 0x4A, 0x4A, 0x4A, 0x18, 0x65, 0x99}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBD9A, 0x16F1))); // $BF:BD9A  LDA $16F1,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFBD9A, 0x76), cpu->a);                // $BF:BD9D  STA $76
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:BD9F  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:BDA0  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:BDA1  LSR A
    kit_clc(cpu);                                                        // $BF:BDA2  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBD9A, 0x76)));        // $BF:BDA3  ADC $76
    kit_wr16(cpu, kit_abs_y(cpu, 0x16F1), cpu->a);                       // $BF:BDA5  STA $16F1,Y

block_BDA8:
    KIT_BLOCK(0xBFBDA8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFBDA8);                                                   // $BF:BDA8  RTL
}

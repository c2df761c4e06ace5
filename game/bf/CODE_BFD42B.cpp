// Landing of the hero (Y) on the box's top (X): only a hero moving
// downward that is 0 to 7 pixels below the top (box y + $22) is put on it:
// y = the top, vertical speed $FF00, ground distance 0, bit $0010 ORed into
// its collision flags; carry set. Carry clear only for a downward hero 8 or
// more pixels below the top; carry set otherwise.
//
// free bytes: none
// stated at: $BF:D430 block
// stated at: $BF:D43D block
// stated at: $BF:D442 block
// stated at: $BF:D45E block
// stated at: $BF:D45F RTS
// stated at: $BF:D460 block
// stated at: $BF:D461 RTS
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its blocks and returns
// ($D45F, $D461) fix every instruction length.
//
//   $BF:D42B  B9 F1 0E     LDA $0EF1,Y
//   $BF:D42E  10 2E        BPL $D45E
//   $BF:D430  BD C1 0B     LDA $0BC1,X
//   $BF:D433  18           CLC
//   $BF:D434  69 22 00     ADC #$0022
//   $BF:D437  38           SEC
//   $BF:D438  F9 C1 0B     SBC $0BC1,Y
//   $BF:D43B  30 21        BMI $D45E
//   $BF:D43D  C9 08 00     CMP #$0008
//   $BF:D440  10 1E        BPL $D460
//   $BF:D442  18           CLC
//   $BF:D443  79 C1 0B     ADC $0BC1,Y
//   $BF:D446  99 C1 0B     STA $0BC1,Y
//   $BF:D449  A9 00 FF     LDA #$FF00
//   $BF:D44C  99 F1 0E     STA $0EF1,Y
//   $BF:D44F  A9 00 00     LDA #$0000
//   $BF:D452  99 31 16     STA $1631,Y
//   $BF:D455  B9 A5 12     LDA $12A5,Y
//   $BF:D458  09 10 00     ORA #$0010
//   $BF:D45B  99 A5 12     STA $12A5,Y
//   $BF:D45E  38           SEC
//   $BF:D45F  60           RTS
//   $BF:D460  18           CLC
//   $BF:D461  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD42B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD42B_M0X0", 0xBFD42B);

    KIT_BLOCK(0xBFD42B, kit_cycles(kW16, kW16, {0xB9, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD42B, 0x0EF1)));  // $BF:D42B  LDA $0EF1,Y
    if (kit_branch(cpu, 0xBFD42B, !cpu->flag_n)) goto block_D45E;        // $BF:D42E  BPL $D45E

    KIT_BLOCK(0xBFD430, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x38, 0xF9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD430, 0x0BC1))); // $BF:D430  LDA $0BC1,X
    kit_clc(cpu);                                                        // $BF:D433  CLC
    kit_adc16<kNoFlags>(cpu, 0x0022);                                    // $BF:D434  ADC #$0022
    kit_sec(cpu);                                                        // $BF:D437  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD430, 0x0BC1))); // $BF:D438  SBC $0BC1,Y
    if (kit_branch(cpu, 0xBFD430, cpu->flag_n)) goto block_D45E;         // $BF:D43B  BMI $D45E

    KIT_BLOCK(0xBFD43D, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0008);                             // $BF:D43D  CMP #$0008
    if (kit_branch(cpu, 0xBFD43D, !cpu->flag_n)) goto block_D460;        // $BF:D440  BPL $D460

    KIT_BLOCK(0xBFD442, kit_cycles(kW16, kW16, {0x18, 0x79, 0x99, 0xA9, 0x99, 0xA9, 0x99, 0xB9, 0x09, 0x99}));
    kit_clc(cpu);                                                        // $BF:D442  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD442, 0x0BC1))); // $BF:D443  ADC $0BC1,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $BF:D446  STA $0BC1,Y
    kit_lda16<kNoFlags>(cpu, 0xFF00);                                    // $BF:D449  LDA #$FF00
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $BF:D44C  STA $0EF1,Y
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:D44F  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x1631), cpu->a);                       // $BF:D452  STA $1631,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD442, 0x12A5))); // $BF:D455  LDA $12A5,Y
    kit_ora16(cpu, 0x0010);                                              // $BF:D458  ORA #$0010
    kit_wr16(cpu, kit_abs_y(cpu, 0x12A5), cpu->a);                       // $BF:D45B  STA $12A5,Y

block_D45E:
    KIT_BLOCK(0xBFD45E, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:D45E  SEC
    KIT_RTS(0xBFD45F);                                                   // $BF:D45F  RTS

block_D460:
    KIT_BLOCK(0xBFD460, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:D460  CLC
    KIT_RTS(0xBFD461);                                                   // $BF:D461  RTS
}

// Vertical settlement of the solid-object contact (JSR from CODE_B695E8; X = the active hero): hy
// = centre of the hero's lower and upper edges (kept in dp $4C), oy = the object's. Hero below
// (bit 15 of oy - hy clear): d = object lower - hero upper; d + 8 negative returns carry clear,
// else y += d and carry set. Hero above: Y = OtherSpriteSlot; a Y speed with bit 15 clear returns
// carry set; e = object upper - hero lower; e of 12 or more returns carry clear, else y += e, Y
// speed $FF00, height $1631 = 0 (TDC: the direct page is 0), bit $0010 into the collision flags
// and carry set. RTS.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:96D2) bounds them; the byte at
// $B6:96D1, after the last RTS, is not fixed by the steps and is left out.
// free bytes: $B6:9676-$9677 LDA $B0 direct page (shortest)
// free bytes: $B6:9679-$967A SBC $B4 direct page (shortest)
// free bytes: $B6:967D-$967E ADC $B4 direct page (shortest)
// free bytes: $B6:967F-$9680 STA $4C direct page (shortest)
// free bytes: $B6:9681-$9682 LDA $A8 direct page (shortest)
// free bytes: $B6:9684-$9685 SBC $AC direct page (shortest)
// free bytes: $B6:9688-$9689 ADC $AC direct page (shortest)
// free bytes: $B6:968B-$968C SBC $4C direct page (shortest)
// free bytes: $B6:968F-$9690 LDA $AC direct page (shortest)
// free bytes: $B6:9692-$9693 SBC $B0 direct page (shortest)
// free bytes: $B6:96A4-$96A5 LDY $88 direct page (shortest)
// free bytes: $B6:96AB-$96AC LDA $A8 direct page (shortest)
// free bytes: $B6:96AE-$96AF SBC $B4 direct page (shortest)
// gap: $B6:96D1 after the RTS at $B6:96D0, before the next label: bytes the
//      steps' forms leave over, not known
//
// precision: reconstructed
//
//   $B6:9676  A5 B0        LDA $B0
//   $B6:9678  38           SEC
//   $B6:9679  E5 B4        SBC $B4
//   $B6:967B  4A           LSR A
//   $B6:967C  18           CLC
//   $B6:967D  65 B4        ADC $B4
//   $B6:967F  85 4C        STA $4C
//   $B6:9681  A5 A8        LDA $A8
//   $B6:9683  38           SEC
//   $B6:9684  E5 AC        SBC $AC
//   $B6:9686  4A           LSR A
//   $B6:9687  18           CLC
//   $B6:9688  65 AC        ADC $AC
//   $B6:968A  38           SEC
//   $B6:968B  E5 4C        SBC $4C
//   $B6:968D  30 15        BMI $96A4
//   $B6:968F  A5 AC        LDA $AC
//   $B6:9691  38           SEC
//   $B6:9692  E5 B0        SBC $B0
//   $B6:9694  C9 F8 FF     CMP #$FFF8
//   $B6:9697  30 09        BMI $96A2
//   $B6:9699  18           CLC
//   $B6:969A  7D C1 0B     ADC $0BC1,X
//   $B6:969D  9D C1 0B     STA $0BC1,X
//   $B6:96A0  38           SEC
//   $B6:96A1  60           RTS
//   $B6:96A2  18           CLC
//   $B6:96A3  60           RTS
//   $B6:96A4  A4 88        LDY $88
//   $B6:96A6  B9 F1 0E     LDA $0EF1,Y
//   $B6:96A9  10 F5        BPL $96A0
//   $B6:96AB  A5 A8        LDA $A8
//   $B6:96AD  38           SEC
//   $B6:96AE  E5 B4        SBC $B4
//   $B6:96B0  C9 0C 00     CMP #$000C
//   $B6:96B3  10 ED        BPL $96A2
//   $B6:96B5  18           CLC
//   $B6:96B6  79 C1 0B     ADC $0BC1,Y
//   $B6:96B9  99 C1 0B     STA $0BC1,Y
//   $B6:96BC  A9 00 FF     LDA #$FF00
//   $B6:96BF  99 F1 0E     STA $0EF1,Y
//   $B6:96C2  7B           TDC
//   $B6:96C3  99 31 16     STA $1631,Y
//   $B6:96C6  B9 A5 12     LDA $12A5,Y
//   $B6:96C9  09 10 00     ORA #$0010
//   $B6:96CC  99 A5 12     STA $12A5,Y
//   $B6:96CF  38           SEC
//   $B6:96D0  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69676_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69676_M0X0", 0xB69676);

    KIT_BLOCK(0xB69676, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE5, 0x4A, 0x18, 0x65, 0x85, 0xA5, 0x38, 0xE5, 0x4A, 0x18, 0x65, 0x38, 0xE5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69676, 0xB0))); // $B6:9676  LDA $B0
    kit_sec(cpu);                                                        // $B6:9678  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69676, 0xB4))); // $B6:9679  SBC $B4
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:967B  LSR A
    kit_clc(cpu);                                                        // $B6:967C  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69676, 0xB4))); // $B6:967D  ADC $B4
    kit_wr16(cpu, kit_dp_c(cpu, 0xB69676, 0x4C), cpu->a);                // $B6:967F  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69676, 0xA8))); // $B6:9681  LDA $A8
    kit_sec(cpu);                                                        // $B6:9683  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69676, 0xAC))); // $B6:9684  SBC $AC
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:9686  LSR A
    kit_clc(cpu);                                                        // $B6:9687  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69676, 0xAC))); // $B6:9688  ADC $AC
    kit_sec(cpu);                                                        // $B6:968A  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69676, 0x4C))); // $B6:968B  SBC $4C
    if (kit_branch(cpu, 0xB69676, cpu->flag_n)) goto block_96A4;         // $B6:968D  BMI $96A4

    KIT_BLOCK(0xB6968F, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE5, 0xC9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6968F, 0xAC))); // $B6:968F  LDA $AC
    kit_sec(cpu);                                                        // $B6:9691  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6968F, 0xB0))); // $B6:9692  SBC $B0
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0xFFF8);                             // $B6:9694  CMP #$FFF8
    if (kit_branch(cpu, 0xB6968F, cpu->flag_n)) goto block_96A2;         // $B6:9697  BMI $96A2

    KIT_BLOCK(0xB69699, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D}));
    kit_clc(cpu);                                                        // $B6:9699  CLC
    kit_adc16<kFlagN | kFlagV | kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69699, 0x0BC1))); // $B6:969A  ADC $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:969D  STA $0BC1,X

block_96A0:
    KIT_BLOCK(0xB696A0, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $B6:96A0  SEC
    KIT_RTS(0xB696A1);                                                   // $B6:96A1  RTS

block_96A2:
    KIT_BLOCK(0xB696A2, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $B6:96A2  CLC
    KIT_RTS(0xB696A3);                                                   // $B6:96A3  RTS

block_96A4:
    KIT_BLOCK(0xB696A4, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x10}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB696A4, 0x88))); // $B6:96A4  LDY $88
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB696A4, 0x0EF1)));  // $B6:96A6  LDA $0EF1,Y
    if (kit_branch(cpu, 0xB696A4, !cpu->flag_n)) goto block_96A0;        // $B6:96A9  BPL $96A0

    KIT_BLOCK(0xB696AB, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE5, 0xC9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB696AB, 0xA8))); // $B6:96AB  LDA $A8
    kit_sec(cpu);                                                        // $B6:96AD  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB696AB, 0xB4))); // $B6:96AE  SBC $B4
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x000C);                             // $B6:96B0  CMP #$000C
    if (kit_branch(cpu, 0xB696AB, !cpu->flag_n)) goto block_96A2;        // $B6:96B3  BPL $96A2

    KIT_BLOCK(0xB696B5, kit_cycles(kW16, kW16, {0x18, 0x79, 0x99, 0xA9, 0x99, 0x7B, 0x99, 0xB9, 0x09, 0x99, 0x38, 0x60}));
    kit_clc(cpu);                                                        // $B6:96B5  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB696B5, 0x0BC1))); // $B6:96B6  ADC $0BC1,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $B6:96B9  STA $0BC1,Y
    kit_lda16<kNoFlags>(cpu, 0xFF00);                                    // $B6:96BC  LDA #$FF00
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $B6:96BF  STA $0EF1,Y
    kit_tdc<kNoFlags>(cpu);                                              // $B6:96C2  TDC
    kit_wr16(cpu, kit_abs_y(cpu, 0x1631), cpu->a);                       // $B6:96C3  STA $1631,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB696B5, 0x12A5))); // $B6:96C6  LDA $12A5,Y
    kit_ora16(cpu, 0x0010);                                              // $B6:96C9  ORA #$0010
    kit_wr16(cpu, kit_abs_y(cpu, 0x12A5), cpu->a);                       // $B6:96CC  STA $12A5,Y
    kit_sec(cpu);                                                        // $B6:96CF  SEC
    KIT_RTS(0xB696D0);                                                   // $B6:96D0  RTS
}

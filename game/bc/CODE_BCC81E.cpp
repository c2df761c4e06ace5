// A command of the map animation scripts, run by the interpreter's dispatch
// inside its JSR with X = the slot, DB = $BC and 16-bit registers; it ends
// with RTS to the interpreter.
//
// Places a type-$1A sprite (requested script $4A, x velocity $F400) in the
// first free slot from offset 4 up, $1C pixels left of and $20 above the
// running sprite; the running sprite's $0E89,X alternates between $0020 and 0
// and goes into the new attribute word (+ $0220 + the running sprite's).
// No free slot: nothing is written and Y = $0034. The new slot's other words
// keep what its last occupant left.
//
// Bytes reconstructed from the routine's steps; its address, its block and
// call addresses and the next routine's address fix their lengths.
//
// free bytes: none
// stated at: $BC:C824 JSR CODE_BCC874
// stated at: $BC:C827 block
// stated at: $BC:C829 block
// stated at: $BC:C86D RTS
//
// precision: reconstructed
//
//   $BC:C81E  A9 00 00     LDA #$0000
//   $BC:C821  A0 04 00     LDY #$0004
//   $BC:C824  20 74 C8     JSR $C874
//   $BC:C827  D0 44        BNE $C86D
//   $BC:C829  A9 1A 00     LDA #$001A
//   $BC:C82C  99 45 0D     STA $0D45,Y
//   $BC:C82F  BD 19 0B     LDA $0B19,X
//   $BC:C832  38           SEC
//   $BC:C833  E9 1C 00     SBC #$001C
//   $BC:C836  99 19 0B     STA $0B19,Y
//   $BC:C839  A9 10 01     LDA #$0110
//   $BC:C83C  99 8D 0B     STA $0B8D,Y
//   $BC:C83F  BD C1 0B     LDA $0BC1,X
//   $BC:C842  18           CLC
//   $BC:C843  69 20 00     ADC #$0020
//   $BC:C846  99 C1 0B     STA $0BC1,Y
//   $BC:C849  BD 89 0E     LDA $0E89,X
//   $BC:C84C  18           CLC
//   $BC:C84D  69 20 00     ADC #$0020
//   $BC:C850  29 20 00     AND #$0020
//   $BC:C853  9D 89 0E     STA $0E89,X
//   $BC:C856  18           CLC
//   $BC:C857  69 20 02     ADC #$0220
//   $BC:C85A  18           CLC
//   $BC:C85B  7D 69 0C     ADC $0C69,X
//   $BC:C85E  99 69 0C     STA $0C69,Y
//   $BC:C861  A9 4A 00     LDA #$004A
//   $BC:C864  99 05 11     STA $1105,Y
//   $BC:C867  A9 00 F4     LDA #$F400
//   $BC:C86A  99 89 0E     STA $0E89,Y
//   $BC:C86D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCC81E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCC81E_M0X0", 0xBCC81E);

    KIT_BLOCK(0xBCC81E, kit_cycles(kW16, kW16, {0xA9, 0xA0, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BC:C81E  LDA #$0000
    kit_ldy16(cpu, 0x0004);                                              // $BC:C821  LDY #$0004
    KIT_JSR(lbl::CODE_BCC874, 0xBCC824);                                 // $BC:C824  JSR $C874

    KIT_BLOCK(0xBCC827, kit_cycles(kW16, kW16, {0xD0}));
    if (kit_branch(cpu, 0xBCC827, !cpu->flag_z)) goto block_C86D;        // $BC:C827  BNE $C86D

    KIT_BLOCK(0xBCC829, kit_cycles(kW16, kW16, {0xA9, 0x99, 0xBD, 0x38, 0xE9, 0x99, 0xA9, 0x99, 0xBD, 0x18, 0x69, 0x99, 0xBD, 0x18, 0x69, 0x29, 0x9D, 0x18, 0x69, 0x18, 0x7D, 0x99, 0xA9, 0x99, 0xA9, 0x99}));
    kit_lda16<kNoFlags>(cpu, 0x001A);                                    // $BC:C829  LDA #$001A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0D45), cpu->a);                       // $BC:C82C  STA $0D45,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCC829, 0x0B19))); // $BC:C82F  LDA $0B19,X
    kit_sec(cpu);                                                        // $BC:C832  SEC
    kit_sbc16<kNoFlags>(cpu, 0x001C);                                    // $BC:C833  SBC #$001C
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $BC:C836  STA $0B19,Y
    kit_lda16<kNoFlags>(cpu, 0x0110);                                    // $BC:C839  LDA #$0110
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B8D), cpu->a);                       // $BC:C83C  STA $0B8D,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCC829, 0x0BC1))); // $BC:C83F  LDA $0BC1,X
    kit_clc(cpu);                                                        // $BC:C842  CLC
    kit_adc16<kNoFlags>(cpu, 0x0020);                                    // $BC:C843  ADC #$0020
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $BC:C846  STA $0BC1,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCC829, 0x0E89))); // $BC:C849  LDA $0E89,X
    kit_clc(cpu);                                                        // $BC:C84C  CLC
    kit_adc16<kNoFlags>(cpu, 0x0020);                                    // $BC:C84D  ADC #$0020
    kit_and16<kNoFlags>(cpu, 0x0020);                                    // $BC:C850  AND #$0020
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BC:C853  STA $0E89,X
    kit_clc(cpu);                                                        // $BC:C856  CLC
    kit_adc16<kNoFlags>(cpu, 0x0220);                                    // $BC:C857  ADC #$0220
    kit_clc(cpu);                                                        // $BC:C85A  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCC829, 0x0C69))); // $BC:C85B  ADC $0C69,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $BC:C85E  STA $0C69,Y
    kit_lda16<kNoFlags>(cpu, 0x004A);                                    // $BC:C861  LDA #$004A
    kit_wr16(cpu, kit_abs_y(cpu, 0x1105), cpu->a);                       // $BC:C864  STA $1105,Y
    kit_lda16(cpu, 0xF400);                                              // $BC:C867  LDA #$F400
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $BC:C86A  STA $0E89,Y

block_C86D:
    KIT_BLOCK(0xBCC86D, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCC86D);                                                   // $BC:C86D  RTS
}

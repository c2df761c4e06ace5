// Set-up of the exchange: the distance of the two heroes' x (slot 4 minus
// slot 2, negated when bit 15 is set), OR $0800, written to the multiplier
// $4202/$4203; the second read of the product at $4216 is the speed v
// (8 x distance below 256 pixels). The hero on the left gets +v, the other
// -v; both vertical speeds $00FF, both timers $1375 = $0020. Leaves X = 2,
// Y = 4.
//
// Bytes reconstructed from the routine's steps; the next label ($BF:8B47)
// fixes the length, which these forms fill exactly (each side with its own
// multiplication).
//
// free bytes: $BF:8B17 BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $BF:8AEE  A2 02 00     LDX #$0002
//   $BF:8AF1  A0 04 00     LDY #$0004
//   $BF:8AF4  B9 19 0B     LDA $0B19,Y
//   $BF:8AF7  38           SEC
//   $BF:8AF8  FD 19 0B     SBC $0B19,X
//   $BF:8AFB  10 1C        BPL $8B19
//   $BF:8AFD  49 FF FF     EOR #$FFFF
//   $BF:8B00  1A           INC A
//   $BF:8B01  09 00 08     ORA #$0800
//   $BF:8B04  8D 02 42     STA $4202
//   $BF:8B07  AD 16 42     LDA $4216
//   $BF:8B0A  AD 16 42     LDA $4216
//   $BF:8B0D  99 89 0E     STA $0E89,Y
//   $BF:8B10  49 FF FF     EOR #$FFFF
//   $BF:8B13  1A           INC A
//   $BF:8B14  9D 89 0E     STA $0E89,X
//   $BF:8B17  80 16        BRA $8B2F
//   $BF:8B19  09 00 08     ORA #$0800
//   $BF:8B1C  8D 02 42     STA $4202
//   $BF:8B1F  AD 16 42     LDA $4216
//   $BF:8B22  AD 16 42     LDA $4216
//   $BF:8B25  9D 89 0E     STA $0E89,X
//   $BF:8B28  49 FF FF     EOR #$FFFF
//   $BF:8B2B  1A           INC A
//   $BF:8B2C  99 89 0E     STA $0E89,Y
//   $BF:8B2F  A9 FF 00     LDA #$00FF
//   $BF:8B32  9D F1 0E     STA $0EF1,X
//   $BF:8B35  99 F1 0E     STA $0EF1,Y
//   $BF:8B38  A9 20 00     LDA #$0020
//   $BF:8B3B  A0 02 00     LDY #$0002
//   $BF:8B3E  99 75 13     STA $1375,Y
//   $BF:8B41  C8           INY
//   $BF:8B42  C8           INY
//   $BF:8B43  99 75 13     STA $1375,Y
//   $BF:8B46  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8AEE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8AEE_M0X0", 0xBF8AEE);

    KIT_BLOCK(0xBF8AEE, kit_cycles(kW16, kW16, {0xA2, 0xA0, 0xB9, 0x38, 0xFD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, 0x0002);                                    // $BF:8AEE  LDX #$0002
    kit_ldy16<kNoFlags>(cpu, 0x0004);                                    // $BF:8AF1  LDY #$0004
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8AEE, 0x0B19))); // $BF:8AF4  LDA $0B19,Y
    kit_sec(cpu);                                                        // $BF:8AF7  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8AEE, 0x0B19))); // $BF:8AF8  SBC $0B19,X
    if (kit_branch(cpu, 0xBF8AEE, !cpu->flag_n)) goto block_8B19;        // $BF:8AFB  BPL $8B19

    KIT_BLOCK(0xBF8AFD, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x09, 0x8D, 0xAD, 0xAD, 0x99, 0x49, 0x1A, 0x9D, 0x80}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:8AFD  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:8B00  INC A
    kit_ora16<kNoFlags>(cpu, 0x0800);                                    // $BF:8B01  ORA #$0800
    kit_wr16(cpu, kit_abs(cpu, 0x4202), cpu->a);                         // $BF:8B04  STA $4202
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));       // $BF:8B07  LDA $4216
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));       // $BF:8B0A  LDA $4216
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $BF:8B0D  STA $0E89,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:8B10  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:8B13  INC A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:8B14  STA $0E89,X
    goto block_8B2F;                                                     // $BF:8B17  BRA $8B2F

block_8B19:
    KIT_BLOCK(0xBF8B19, kit_cycles(kW16, kW16, {0x09, 0x8D, 0xAD, 0xAD, 0x9D, 0x49, 0x1A, 0x99}));
    kit_ora16<kNoFlags>(cpu, 0x0800);                                    // $BF:8B19  ORA #$0800
    kit_wr16(cpu, kit_abs(cpu, 0x4202), cpu->a);                         // $BF:8B1C  STA $4202
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));       // $BF:8B1F  LDA $4216
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));       // $BF:8B22  LDA $4216
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:8B25  STA $0E89,X
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:8B28  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:8B2B  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $BF:8B2C  STA $0E89,Y

block_8B2F:
    KIT_BLOCK(0xBF8B2F, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x99, 0xA9, 0xA0, 0x99, 0xC8, 0xC8, 0x99, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0x00FF);                                    // $BF:8B2F  LDA #$00FF
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:8B32  STA $0EF1,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $BF:8B35  STA $0EF1,Y
    kit_lda16<kNoFlags>(cpu, 0x0020);                                    // $BF:8B38  LDA #$0020
    kit_ldy16<kNoFlags>(cpu, 0x0002);                                    // $BF:8B3B  LDY #$0002
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $BF:8B3E  STA $1375,Y
    kit_iny16<kNoFlags>(cpu);                                            // $BF:8B41  INY
    kit_iny16(cpu);                                                      // $BF:8B42  INY
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $BF:8B43  STA $1375,Y
    KIT_RTS(0xBF8B46);                                                   // $BF:8B46  RTS
}

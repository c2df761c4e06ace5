// Lands the touching hero (OtherSpriteSlot) on the current sprite, after a
// CODE_BFDC08 of the same frame reported contact: unless CODE_BFDC5B exempts
// the hero's position (carry set, no word changed), the hero's y grows by
// (sprite box's upper edge dp $A8 - hero box's lower edge dp $B4) with 16-bit
// wrap, its vertical speed becomes $F800, its ground distance $1631 0, bit 4
// of its collision flags is set (ground contact after the next ageing) and
// bit 0 of its one-frame event word $16FD. Y is kept; DB is $BF on return.
//
// stated at: $BF:DC17 PHY
// stated at: $BF:DC18 JSR CODE_BFDC5B
// stated at: $BF:DC1B PLY
// stated at: $BF:DC1C BCS
// stated at: $BF:DC1E LDX
// stated at: $BF:DC4C RTS
//
// precision: instruction
//
//   $BF:DC17  5A           PHY
//   $BF:DC18  20 5B DC     JSR $DC5B
//   $BF:DC1B  7A           PLY
//   $BF:DC1C  B0 2E        BCS $DC4C
//   $BF:DC1E  A6 88        LDX $88
//   $BF:DC20  A5 A8        LDA $A8
//   $BF:DC22  38           SEC
//   $BF:DC23  E5 B4        SBC $B4
//   $BF:DC25  18           CLC
//   $BF:DC26  7D C1 0B     ADC $0BC1,X
//   $BF:DC29  9D C1 0B     STA $0BC1,X
//   $BF:DC2C  A9 00 F8     LDA #$F800
//   $BF:DC2F  9D F1 0E     STA $0EF1,X
//   $BF:DC32  A9 00 00     LDA #$0000
//   $BF:DC35  9D 31 16     STA $1631,X
//   $BF:DC38  BD A5 12     LDA $12A5,X
//   $BF:DC3B  09 10 00     ORA #$0010
//   $BF:DC3E  9D A5 12     STA $12A5,X
//   $BF:DC41  CA           DEX
//   $BF:DC42  CA           DEX
//   $BF:DC43  BD FD 16     LDA $16FD,X
//   $BF:DC46  09 01 00     ORA #$0001
//   $BF:DC49  9D FD 16     STA $16FD,X
//   $BF:DC4C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDC17_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDC17_M0X0", 0xBFDC17);

    KIT_BLOCK(0xBFDC17, kit_cycles(kW16, kW16, {0x5A, 0x20}));
    kit_phy16(cpu);                                                      // $BF:DC17  PHY
    KIT_JSR(lbl::CODE_BFDC5B, 0xBFDC18);                                 // $BF:DC18  JSR $DC5B

    KIT_BLOCK(0xBFDC1B, kit_cycles(kW16, kW16, {0x7A, 0xB0}));
    kit_ply16(cpu);                                                      // $BF:DC1B  PLY
    if (kit_branch(cpu, 0xBFDC1B, cpu->flag_c)) goto block_DC4C;         // $BF:DC1C  BCS $DC4C

    KIT_BLOCK(0xBFDC1E, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0x38, 0xE5, 0x18, 0x7D, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0xBD, 0x09, 0x9D, 0xCA, 0xCA, 0xBD, 0x09, 0x9D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDC1E, 0x88))); // $BF:DC1E  LDX $88
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDC1E, 0xA8))); // $BF:DC20  LDA $A8
    kit_sec(cpu);                                                        // $BF:DC22  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDC1E, 0xB4))); // $BF:DC23  SBC $B4
    kit_clc(cpu);                                                        // $BF:DC25  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDC1E, 0x0BC1))); // $BF:DC26  ADC $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:DC29  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, 0xF800);                                    // $BF:DC2C  LDA #$F800
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:DC2F  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:DC32  LDA #$0000
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), cpu->a);                       // $BF:DC35  STA $1631,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDC1E, 0x12A5))); // $BF:DC38  LDA $12A5,X
    kit_ora16<kNoFlags>(cpu, 0x0010);                                    // $BF:DC3B  ORA #$0010
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), cpu->a);                       // $BF:DC3E  STA $12A5,X
    kit_dex16<kNoFlags>(cpu);                                            // $BF:DC41  DEX
    kit_dex16<kNoFlags>(cpu);                                            // $BF:DC42  DEX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDC1E, 0x16FD))); // $BF:DC43  LDA $16FD,X
    kit_ora16(cpu, 0x0001);                                              // $BF:DC46  ORA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x16FD), cpu->a);                       // $BF:DC49  STA $16FD,X

block_DC4C:
    KIT_BLOCK(0xBFDC4C, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFDC4C);                                                   // $BF:DC4C  RTS
}

// Rider placement ($BF:D195-$BF:D1C2): the sprite whose slot offset is in Y
// (the hero standing on the keg) takes the keg's facing (bit 14 of $0C69,
// its other bits kept), the keg's y + $10 (16-bit, wrapping), and the keg's
// collision-flag word, target X speed and X speed. X = the keg's slot
// (CurrentSpriteSlot), Y unchanged; nothing of the keg changes.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:D195-$D1C2, the routine's stated addresses, up to the next label CODE_BFD1C3
// free bytes: none
//
// precision: reconstructed
//
//   $BF:D195  A6 82        LDX $82
//   $BF:D197  BD 69 0C     LDA $0C69,X
//   $BF:D19A  59 69 0C     EOR $0C69,Y
//   $BF:D19D  29 00 40     AND #$4000
//   $BF:D1A0  59 69 0C     EOR $0C69,Y
//   $BF:D1A3  99 69 0C     STA $0C69,Y
//   $BF:D1A6  BD C1 0B     LDA $0BC1,X
//   $BF:D1A9  18           CLC
//   $BF:D1AA  69 10 00     ADC #$0010
//   $BF:D1AD  99 C1 0B     STA $0BC1,Y
//   $BF:D1B0  BD A5 12     LDA $12A5,X
//   $BF:D1B3  99 A5 12     STA $12A5,Y
//   $BF:D1B6  BD 25 0F     LDA $0F25,X
//   $BF:D1B9  99 25 0F     STA $0F25,Y
//   $BF:D1BC  BD 89 0E     LDA $0E89,X
//   $BF:D1BF  99 89 0E     STA $0E89,Y
//   $BF:D1C2  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD195_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD195_M0X0", 0xBFD195);

    KIT_BLOCK(0xBFD195, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x59, 0x29, 0x59, 0x99, 0xBD, 0x18, 0x69, 0x99, 0xBD, 0x99, 0xBD, 0x99, 0xBD, 0x99, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD195, 0x82))); // $BF:D195  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD195, 0x0C69))); // $BF:D197  LDA $0C69,X
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD195, 0x0C69))); // $BF:D19A  EOR $0C69,Y
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $BF:D19D  AND #$4000
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD195, 0x0C69))); // $BF:D1A0  EOR $0C69,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $BF:D1A3  STA $0C69,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD195, 0x0BC1))); // $BF:D1A6  LDA $0BC1,X
    kit_clc(cpu);                                                        // $BF:D1A9  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0010);                             // $BF:D1AA  ADC #$0010
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $BF:D1AD  STA $0BC1,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD195, 0x12A5))); // $BF:D1B0  LDA $12A5,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x12A5), cpu->a);                       // $BF:D1B3  STA $12A5,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD195, 0x0F25))); // $BF:D1B6  LDA $0F25,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $BF:D1B9  STA $0F25,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD195, 0x0E89)));  // $BF:D1BC  LDA $0E89,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $BF:D1BF  STA $0E89,Y
    KIT_RTS(0xBFD1C2);                                                   // $BF:D1C2  RTS
}

// Script callback: the hero (X as the call command leaves it) takes state
// 7 and target speed 0, bit 4 of its HeroFlags word is cleared, a screen
// shake of amplitude $0400 starts (CODE_BE96FE) and the hero gets the
// upward speed $0600, in that order.
//
// Bytes reconstructed from the routine's steps; its call site (the JSR
// at $BE:96E9) and its RTL at $BE:96F2 fix the instruction lengths.
//
// free bytes: $BE:96DB $84 direct page, not absolute $0084 (shortest)
// stated at: $BE:96EC block
// stated at: $BE:96F2 RTL
//
// precision: reconstructed
//
//   $BE:96D2  A9 07 00     LDA #$0007
//   $BE:96D5  9D 29 10     STA $1029,X
//   $BE:96D8  9E 25 0F     STZ $0F25,X
//   $BE:96DB  A4 84        LDY $84
//   $BE:96DD  B9 99 16     LDA $1699,Y
//   $BE:96E0  29 EF FF     AND #$FFEF
//   $BE:96E3  99 99 16     STA $1699,Y
//   $BE:96E6  A9 00 04     LDA #$0400
//   $BE:96E9  20 FE 96     JSR $96FE
//   $BE:96EC  A9 00 06     LDA #$0600
//   $BE:96EF  9D F1 0E     STA $0EF1,X
//   $BE:96F2  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE96D2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE96D2_M0X0", 0xBE96D2);

    KIT_BLOCK(0xBE96D2, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9E, 0xA4, 0xB9, 0x29, 0x99, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0007);                                    // $BE:96D2  LDA #$0007
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BE:96D5  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BE:96D8  STZ $0F25,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE96D2, 0x84))); // $BE:96DB  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE96D2, 0x1699))); // $BE:96DD  LDA $1699,Y
    kit_and16<kNoFlags>(cpu, 0xFFEF);                                    // $BE:96E0  AND #$FFEF
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BE:96E3  STA $1699,Y
    kit_lda16(cpu, 0x0400);                                              // $BE:96E6  LDA #$0400
    KIT_JSR(lbl::CODE_BE96FE, 0xBE96E9);                                 // $BE:96E9  JSR $96FE

    KIT_BLOCK(0xBE96EC, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x0600);                                              // $BE:96EC  LDA #$0600
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BE:96EF  STA $0EF1,X
    KIT_RTL(0xBE96F2);                                                   // $BE:96F2  RTL
}

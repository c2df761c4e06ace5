// Script callback, state 7 with an upward kick and a camera shake (the steps
// of CODE_BE96D2): $1029,X = 7, the target speed $0F25,X cleared, bit 4 of
// the hero's $1699 cleared (Y = HeroIndex), a shake of amplitude $0400
// started through CODE_BE96FE (replacing any shake), then the vertical speed
// $0EF1,X = $0600.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:B701-$B702 LDY $84 direct page (shortest)
//
// precision: reconstructed
//
//   $BE:B6F8  A9 07 00     LDA #$0007
//   $BE:B6FB  9D 29 10     STA $1029,X
//   $BE:B6FE  9E 25 0F     STZ $0F25,X
//   $BE:B701  A4 84        LDY $84
//   $BE:B703  B9 99 16     LDA $1699,Y
//   $BE:B706  29 EF FF     AND #$FFEF
//   $BE:B709  99 99 16     STA $1699,Y
//   $BE:B70C  A9 00 04     LDA #$0400
//   $BE:B70F  20 FE 96     JSR $96FE
//   $BE:B712  A9 00 06     LDA #$0600
//   $BE:B715  9D F1 0E     STA $0EF1,X
//   $BE:B718  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEB6F8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEB6F8_M0X0", 0xBEB6F8);

    KIT_BLOCK(0xBEB6F8, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9E, 0xA4, 0xB9, 0x29, 0x99, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0007);                                    // $BE:B6F8  LDA #$0007
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BE:B6FB  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BE:B6FE  STZ $0F25,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEB6F8, 0x84))); // $BE:B701  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBEB6F8, 0x1699))); // $BE:B703  LDA $1699,Y
    kit_and16<kNoFlags>(cpu, 0xFFEF);                                    // $BE:B706  AND #$FFEF
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BE:B709  STA $1699,Y
    kit_lda16(cpu, 0x0400);                                              // $BE:B70C  LDA #$0400
    KIT_JSR(lbl::CODE_BE96FE, 0xBEB70F);                                 // $BE:B70F  JSR $96FE

    KIT_BLOCK(0xBEB712, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x0600);                                              // $BE:B712  LDA #$0600
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BE:B715  STA $0EF1,X
    KIT_RTL(0xBEB718);                                                   // $BE:B718  RTL
}

// Records for each hero the position it is to take: the second hero's
// HeroRecord position words ($16BB x, $16BF y) get slot 2's position and
// the first hero's ($16B9, $16BD) slot 4's. Depends on no hero word;
// returns X = 2, Y = 4 and A = the y of slot 4.
//
// Bytes reconstructed from the routine's steps; the next label ($BF:C0FB)
// fixes their length.
//
// extent: $BF:C0D0-$C0FA, the routine's stated addresses
// free bytes: none
//
// precision: reconstructed
//
//   $BF:C0D0  A2 02 00     LDX #$0002
//   $BF:C0D3  A0 02 00     LDY #$0002
//   $BF:C0D6  BD 19 0B     LDA $0B19,X
//   $BF:C0D9  99 B9 16     STA $16B9,Y
//   $BF:C0DC  BD C1 0B     LDA $0BC1,X
//   $BF:C0DF  99 BD 16     STA $16BD,Y
//   $BF:C0E2  A2 04 00     LDX #$0004
//   $BF:C0E5  A0 00 00     LDY #$0000
//   $BF:C0E8  BD 19 0B     LDA $0B19,X
//   $BF:C0EB  99 B9 16     STA $16B9,Y
//   $BF:C0EE  BD C1 0B     LDA $0BC1,X
//   $BF:C0F1  99 BD 16     STA $16BD,Y
//   $BF:C0F4  A2 02 00     LDX #$0002
//   $BF:C0F7  A0 04 00     LDY #$0004
//   $BF:C0FA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC0D0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC0D0_M0X0", 0xBFC0D0);

    KIT_BLOCK(0xBFC0D0, kit_cycles(kW16, kW16, {0xA2, 0xA0, 0xBD, 0x99, 0xBD, 0x99, 0xA2, 0xA0, 0xBD, 0x99, 0xBD, 0x99, 0xA2, 0xA0, 0x60}));
    kit_ldx16<kNoFlags>(cpu, 0x0002);                                    // $BF:C0D0  LDX #$0002
    kit_ldy16<kNoFlags>(cpu, 0x0002);                                    // $BF:C0D3  LDY #$0002
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC0D0, 0x0B19))); // $BF:C0D6  LDA $0B19,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x16B9), cpu->a);                       // $BF:C0D9  STA $16B9,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC0D0, 0x0BC1))); // $BF:C0DC  LDA $0BC1,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x16BD), cpu->a);                       // $BF:C0DF  STA $16BD,Y
    kit_ldx16<kNoFlags>(cpu, 0x0004);                                    // $BF:C0E2  LDX #$0004
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $BF:C0E5  LDY #$0000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC0D0, 0x0B19))); // $BF:C0E8  LDA $0B19,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x16B9), cpu->a);                       // $BF:C0EB  STA $16B9,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC0D0, 0x0BC1))); // $BF:C0EE  LDA $0BC1,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x16BD), cpu->a);                       // $BF:C0F1  STA $16BD,Y
    kit_ldx16<kNoFlags>(cpu, 0x0002);                                    // $BF:C0F4  LDX #$0002
    kit_ldy16(cpu, 0x0004);                                              // $BF:C0F7  LDY #$0004
    KIT_RTS(0xBFC0FA);                                                   // $BF:C0FA  RTS
}

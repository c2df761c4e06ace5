// Starts the current hero's blink timers: collision class $11A1 = $C0, the
// frame word $0D11 saved in $16D9 + HeroIndex, the blink countdown $16D1 =
// 96 and the collision-class countdown $16D5 = 112 (a running blink starts
// again). Long-called; leaves X = CurrentSpriteSlot and Y = HeroIndex.
//
// Bytes reconstructed from the routine's step; the next routine at $A4B7
// fixes the length.
//
// free bytes: $BF:A49A $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:A49C $84 direct page, not absolute $0084 (shortest)
//
// precision: reconstructed
//
//   $BF:A49A  A6 82        LDX $82
//   $BF:A49C  A4 84        LDY $84
//   $BF:A49E  A9 C0 00     LDA #$00C0
//   $BF:A4A1  9D A1 11     STA $11A1,X
//   $BF:A4A4  BD 11 0D     LDA $0D11,X
//   $BF:A4A7  99 D9 16     STA $16D9,Y
//   $BF:A4AA  A9 60 00     LDA #$0060
//   $BF:A4AD  99 D1 16     STA $16D1,Y
//   $BF:A4B0  A9 70 00     LDA #$0070
//   $BF:A4B3  99 D5 16     STA $16D5,Y
//   $BF:A4B6  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA49A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA49A_M0X0", 0xBFA49A);

    KIT_BLOCK(0xBFA49A, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xA9, 0x9D, 0xBD, 0x99, 0xA9, 0x99, 0xA9, 0x99, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA49A, 0x82))); // $BF:A49A  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA49A, 0x84))); // $BF:A49C  LDY $84
    kit_lda16<kNoFlags>(cpu, 0x00C0);                                    // $BF:A49E  LDA #$00C0
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BF:A4A1  STA $11A1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA49A, 0x0D11))); // $BF:A4A4  LDA $0D11,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x16D9), cpu->a);                       // $BF:A4A7  STA $16D9,Y
    kit_lda16<kNoFlags>(cpu, 0x0060);                                    // $BF:A4AA  LDA #$0060
    kit_wr16(cpu, kit_abs_y(cpu, 0x16D1), cpu->a);                       // $BF:A4AD  STA $16D1,Y
    kit_lda16(cpu, 0x0070);                                              // $BF:A4B0  LDA #$0070
    kit_wr16(cpu, kit_abs_y(cpu, 0x16D5), cpu->a);                       // $BF:A4B3  STA $16D5,Y
    KIT_RTL(0xBFA4B6);                                                   // $BF:A4B6  RTL
}

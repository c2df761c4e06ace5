// Steers the current sprite toward its hero's recorded point: the X and Y
// distances $16B9 - X position and $16BD - Y position become the X and Y
// speeds through CODE_BFA9DE. Leaves A = the Y speed, X = CurrentSpriteSlot
// and Y = HeroIndex.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them.
//
// free bytes: $BF:A9BF $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:A9C1 $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:A9BF block
// stated at: $BF:A9CA JSR CODE_BFA9DE
// stated at: $BF:A9CD block
// stated at: $BF:A9D7 JSR CODE_BFA9DE
// stated at: $BF:A9DA block
// stated at: $BF:A9DD RTS
//
// precision: reconstructed
//
//   $BF:A9BF  A6 82        LDX $82  // cycles 26
//   $BF:A9C1  A4 84        LDY $84
//   $BF:A9C3  B9 B9 16     LDA $16B9,Y
//   $BF:A9C6  38           SEC
//   $BF:A9C7  FD 19 0B     SBC $0B19,X
//   $BF:A9CA  20 DE A9     JSR $A9DE
//   $BF:A9CD  9D 89 0E     STA $0E89,X  // cycles 24
//   $BF:A9D0  B9 BD 16     LDA $16BD,Y
//   $BF:A9D3  38           SEC
//   $BF:A9D4  FD C1 0B     SBC $0BC1,X
//   $BF:A9D7  20 DE A9     JSR $A9DE
//   $BF:A9DA  9D F1 0E     STA $0EF1,X  // cycles 12
//   $BF:A9DD  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA9BF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA9BF_M0X0", 0xBFA9BF);

    KIT_BLOCK(0xBFA9BF, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xB9, 0x38, 0xFD, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA9BF, 0x82))); // $BF:A9BF  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA9BF, 0x84))); // $BF:A9C1  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA9BF, 0x16B9))); // $BF:A9C3  LDA $16B9,Y
    kit_sec(cpu);                                                        // $BF:A9C6  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA9BF, 0x0B19)));  // $BF:A9C7  SBC $0B19,X
    KIT_JSR(lbl::CODE_BFA9DE, 0xBFA9CA);                                 // $BF:A9CA  JSR $A9DE

    KIT_BLOCK(0xBFA9CD, kit_cycles(kW16, kW16, {0x9D, 0xB9, 0x38, 0xFD, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:A9CD  STA $0E89,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA9CD, 0x16BD))); // $BF:A9D0  LDA $16BD,Y
    kit_sec(cpu);                                                        // $BF:A9D3  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA9CD, 0x0BC1)));  // $BF:A9D4  SBC $0BC1,X
    KIT_JSR(lbl::CODE_BFA9DE, 0xBFA9D7);                                 // $BF:A9D7  JSR $A9DE

    KIT_BLOCK(0xBFA9DA, kit_cycles(kW16, kW16, {0x9D, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:A9DA  STA $0EF1,X
    KIT_RTS(0xBFA9DD);                                                   // $BF:A9DD  RTS
}

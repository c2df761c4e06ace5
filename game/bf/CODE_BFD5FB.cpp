// One frame of the letter display's movement toward the target word
// $1375 (low byte the column, high byte the row, pixels): each axis moves
// by CODE_BFD62B's easing step. Y counts the axes still off target: DEY
// leaves Y = $FFFF and N set only when both were already on it.
//
// free bytes: $BF:D5FE $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:D5FB block
// stated at: $BF:D60B JSR CODE_BFD62B
// stated at: $BF:D60E block
// stated at: $BF:D61F JSR CODE_BFD62B
// stated at: $BF:D622 block
// stated at: $BF:D62A RTS
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its blocks, call sites
// ($D60B, $D61F) and return ($D62A) fix every instruction length.
//
//   $BF:D5FB  A0 02 00     LDY #$0002
//   $BF:D5FE  A6 82        LDX $82
//   $BF:D600  BD 75 13     LDA $1375,X
//   $BF:D603  EB           XBA
//   $BF:D604  29 00 FF     AND #$FF00
//   $BF:D607  38           SEC
//   $BF:D608  FD 19 0B     SBC $0B19,X
//   $BF:D60B  20 2B D6     JSR $D62B
//   $BF:D60E  18           CLC
//   $BF:D60F  7D 19 0B     ADC $0B19,X
//   $BF:D612  9D 19 0B     STA $0B19,X
//   $BF:D615  BD 75 13     LDA $1375,X
//   $BF:D618  29 00 FF     AND #$FF00
//   $BF:D61B  38           SEC
//   $BF:D61C  FD C1 0B     SBC $0BC1,X
//   $BF:D61F  20 2B D6     JSR $D62B
//   $BF:D622  18           CLC
//   $BF:D623  7D C1 0B     ADC $0BC1,X
//   $BF:D626  9D C1 0B     STA $0BC1,X
//   $BF:D629  88           DEY
//   $BF:D62A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD5FB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD5FB_M0X0", 0xBFD5FB);

    KIT_BLOCK(0xBFD5FB, kit_cycles(kW16, kW16, {0xA0, 0xA6, 0xBD, 0xEB, 0x29, 0x38, 0xFD, 0x20}));
    kit_ldy16<kNoFlags>(cpu, 0x0002);                                    // $BF:D5FB  LDY #$0002
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD5FB, 0x82))); // $BF:D5FE  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD5FB, 0x1375))); // $BF:D600  LDA $1375,X
    kit_xba<kNoFlags>(cpu);                                              // $BF:D603  XBA
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $BF:D604  AND #$FF00
    kit_sec(cpu);                                                        // $BF:D607  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD5FB, 0x0B19)));  // $BF:D608  SBC $0B19,X
    KIT_JSR(lbl::CODE_BFD62B, 0xBFD60B);                                 // $BF:D60B  JSR $D62B

    KIT_BLOCK(0xBFD60E, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0xBD, 0x29, 0x38, 0xFD, 0x20}));
    kit_clc(cpu);                                                        // $BF:D60E  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD60E, 0x0B19))); // $BF:D60F  ADC $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:D612  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD60E, 0x1375))); // $BF:D615  LDA $1375,X
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $BF:D618  AND #$FF00
    kit_sec(cpu);                                                        // $BF:D61B  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD60E, 0x0BC1)));  // $BF:D61C  SBC $0BC1,X
    KIT_JSR(lbl::CODE_BFD62B, 0xBFD61F);                                 // $BF:D61F  JSR $D62B

    KIT_BLOCK(0xBFD622, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0x88, 0x60}));
    kit_clc(cpu);                                                        // $BF:D622  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD622, 0x0BC1))); // $BF:D623  ADC $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:D626  STA $0BC1,X
    kit_dey16(cpu);                                                      // $BF:D629  DEY
    KIT_RTS(0xBFD62A);                                                   // $BF:D62A  RTS
}

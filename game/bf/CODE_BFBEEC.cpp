// Pause request (Start held): when the hero (DP $82) is not in state $53,
// Start is newly pressed (bit 12 of DP $80), the brightness word $051A is
// 15 (full brightness, no fade, no forced blank) and the game is not paused
// yet (bit 6 of GameStateFlags), sets the pause flag, loads the pause
// handler's delay $1E33 with $20 and requests sound effect $52.
//
// Bytes reconstructed from the routine's steps; the block addresses, the
// call site $BF:BF22 and the return at $BF:BF25 fix their lengths (the flag
// is set by LDA #$0040, ORA $0579, which the call site requires).
//
// extent: $BF:BEEC-$BF25, the routine's stated addresses
// free bytes: $BF:BEEC $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:BEF7 $80 direct page, not absolute $0080 (shortest)
// stated at: $BF:BEF6 block
// stated at: $BF:BEF7 block
// stated at: $BF:BEFE block
// stated at: $BF:BEFF block
// stated at: $BF:BF07 block
// stated at: $BF:BF08 block
// stated at: $BF:BF10 block
// stated at: $BF:BF22 JSR CODE_BFFB2B
// stated at: $BF:BF25 block
//
// precision: reconstructed
//
//   $BF:BEEC  A6 82        LDX $82
//   $BF:BEEE  BD 29 10     LDA $1029,X
//   $BF:BEF1  C9 53 00     CMP #$0053
//   $BF:BEF4  D0 01        BNE $BEF7
//   $BF:BEF6  60           RTS
//   $BF:BEF7  A5 80        LDA $80
//   $BF:BEF9  29 00 10     AND #$1000
//   $BF:BEFC  D0 01        BNE $BEFF
//   $BF:BEFE  60           RTS
//   $BF:BEFF  AD 1A 05     LDA $051A
//   $BF:BF02  C9 0F 00     CMP #$000F
//   $BF:BF05  F0 01        BEQ $BF08
//   $BF:BF07  60           RTS
//   $BF:BF08  AD 79 05     LDA $0579
//   $BF:BF0B  29 40 00     AND #$0040
//   $BF:BF0E  D0 15        BNE $BF25
//   $BF:BF10  A9 40 00     LDA #$0040
//   $BF:BF13  0D 79 05     ORA $0579
//   $BF:BF16  8D 79 05     STA $0579
//   $BF:BF19  A9 20 00     LDA #$0020
//   $BF:BF1C  8D 33 1E     STA $1E33
//   $BF:BF1F  A9 52 00     LDA #$0052
//   $BF:BF22  20 2B FB     JSR $FB2B
//   $BF:BF25  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBEEC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBEEC_M0X0", 0xBFBEEC);

    KIT_BLOCK(0xBFBEEC, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBEEC, 0x82))); // $BF:BEEC  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFBEEC, 0x1029))); // $BF:BEEE  LDA $1029,X
    kit_cmp16(cpu, 0x0053);                                              // $BF:BEF1  CMP #$0053
    if (kit_branch(cpu, 0xBFBEEC, !cpu->flag_z)) goto block_BEF7;        // $BF:BEF4  BNE $BEF7

    KIT_BLOCK(0xBFBEF6, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBEF6);                                                   // $BF:BEF6  RTS

block_BEF7:
    KIT_BLOCK(0xBFBEF7, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBEF7, 0x80))); // $BF:BEF7  LDA $80
    kit_and16(cpu, 0x1000);                                              // $BF:BEF9  AND #$1000
    if (kit_branch(cpu, 0xBFBEF7, !cpu->flag_z)) goto block_BEFF;        // $BF:BEFC  BNE $BEFF

    KIT_BLOCK(0xBFBEFE, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBEFE);                                                   // $BF:BEFE  RTS

block_BEFF:
    KIT_BLOCK(0xBFBEFF, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x051A)));       // $BF:BEFF  LDA $051A
    kit_cmp16(cpu, 0x000F);                                              // $BF:BF02  CMP #$000F
    if (kit_branch(cpu, 0xBFBEFF, cpu->flag_z)) goto block_BF08;         // $BF:BF05  BEQ $BF08

    KIT_BLOCK(0xBFBF07, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBF07);                                                   // $BF:BF07  RTS

block_BF08:
    KIT_BLOCK(0xBFBF08, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:BF08  LDA $0579
    kit_and16(cpu, 0x0040);                                              // $BF:BF0B  AND #$0040
    if (kit_branch(cpu, 0xBFBF08, !cpu->flag_z)) goto block_BF25;        // $BF:BF0E  BNE $BF25

    KIT_BLOCK(0xBFBF10, kit_cycles(kW16, kW16, {0xA9, 0x0D, 0x8D, 0xA9, 0x8D, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0040);                                    // $BF:BF10  LDA #$0040
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:BF13  ORA $0579
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:BF16  STA $0579
    kit_lda16<kNoFlags>(cpu, 0x0020);                                    // $BF:BF19  LDA #$0020
    kit_wr16(cpu, kit_abs(cpu, 0x1E33), cpu->a);                         // $BF:BF1C  STA $1E33
    kit_lda16(cpu, 0x0052);                                              // $BF:BF1F  LDA #$0052
    KIT_JSR(lbl::CODE_BFFB2B, 0xBFBF22);                                 // $BF:BF22  JSR $FB2B

block_BF25:
    KIT_BLOCK(0xBFBF25, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBF25);                                                   // $BF:BF25  RTS
}

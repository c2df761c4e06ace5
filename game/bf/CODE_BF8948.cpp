// Off-ground animation switch: with bit 4 of the hero flags $1699 set, the
// animation $16AD not $08, $17 or $16, no ground contact (bit 0 of $12A5)
// and $0EF1 - $0300 with bit 15 set (the CMP), the collision class becomes
// $00C1 and animation $16 starts (Player_SetAnimation). Otherwise nothing.
//
// Bytes reconstructed from the routine's steps; the next label ($BF:8984)
// fixes the length, which these forms fill exactly.
//
// free bytes: $BF:8948 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:894A $84 direct page, not absolute $0084 (shortest)
//
// precision: reconstructed
//
//   $BF:8948  A6 82        LDX $82
//   $BF:894A  A4 84        LDY $84
//   $BF:894C  B9 99 16     LDA $1699,Y
//   $BF:894F  29 10 00     AND #$0010
//   $BF:8952  F0 2F        BEQ $8983
//   $BF:8954  B9 AD 16     LDA $16AD,Y
//   $BF:8957  C9 08 00     CMP #$0008
//   $BF:895A  F0 27        BEQ $8983
//   $BF:895C  C9 17 00     CMP #$0017
//   $BF:895F  F0 22        BEQ $8983
//   $BF:8961  C9 16 00     CMP #$0016
//   $BF:8964  F0 1D        BEQ $8983
//   $BF:8966  BD A5 12     LDA $12A5,X
//   $BF:8969  29 01 00     AND #$0001
//   $BF:896C  D0 15        BNE $8983
//   $BF:896E  BD F1 0E     LDA $0EF1,X
//   $BF:8971  C9 00 03     CMP #$0300
//   $BF:8974  10 0D        BPL $8983
//   $BF:8976  A9 C1 00     LDA #$00C1
//   $BF:8979  9D A1 11     STA $11A1,X
//   $BF:897C  A9 16 00     LDA #$0016
//   $BF:897F  22 A4 80 BE  JSL $BE:80A4
//   $BF:8983  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8948_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8948_M0X0", 0xBF8948);

    KIT_BLOCK(0xBF8948, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xB9, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8948, 0x82))); // $BF:8948  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8948, 0x84))); // $BF:894A  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8948, 0x1699))); // $BF:894C  LDA $1699,Y
    kit_and16(cpu, 0x0010);                                              // $BF:894F  AND #$0010
    if (kit_branch(cpu, 0xBF8948, cpu->flag_z)) goto block_8983;         // $BF:8952  BEQ $8983

    KIT_BLOCK(0xBF8954, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF8954, 0x16AD))); // $BF:8954  LDA $16AD,Y
    kit_cmp16(cpu, 0x0008);                                              // $BF:8957  CMP #$0008
    if (kit_branch(cpu, 0xBF8954, cpu->flag_z)) goto block_8983;         // $BF:895A  BEQ $8983

    KIT_BLOCK(0xBF895C, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0017);                                              // $BF:895C  CMP #$0017
    if (kit_branch(cpu, 0xBF895C, cpu->flag_z)) goto block_8983;         // $BF:895F  BEQ $8983

    KIT_BLOCK(0xBF8961, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0016);                                              // $BF:8961  CMP #$0016
    if (kit_branch(cpu, 0xBF8961, cpu->flag_z)) goto block_8983;         // $BF:8964  BEQ $8983

    KIT_BLOCK(0xBF8966, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF8966, 0x12A5))); // $BF:8966  LDA $12A5,X
    kit_and16(cpu, 0x0001);                                              // $BF:8969  AND #$0001
    if (kit_branch(cpu, 0xBF8966, !cpu->flag_z)) goto block_8983;        // $BF:896C  BNE $8983

    KIT_BLOCK(0xBF896E, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF896E, 0x0EF1))); // $BF:896E  LDA $0EF1,X
    kit_cmp16(cpu, 0x0300);                                              // $BF:8971  CMP #$0300
    if (kit_branch(cpu, 0xBF896E, !cpu->flag_n)) goto block_8983;        // $BF:8974  BPL $8983

    KIT_BLOCK(0xBF8976, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x00C1);                                    // $BF:8976  LDA #$00C1
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BF:8979  STA $11A1,X
    kit_lda16(cpu, 0x0016);                                              // $BF:897C  LDA #$0016
    KIT_JSL(lbl::Player_SetAnimation, 0xBF897F);                         // $BF:897F  JSL $BE:80A4

block_8983:
    KIT_BLOCK(0xBF8983, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF8983);                                                   // $BF:8983  RTS
}

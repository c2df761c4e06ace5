// Timer tick (X = the timer): with no time left ($1375 = 0) state 4,
// $1375 = 90, dp $C4 = 0, SpritePassFlags = 9, sound $31 and the lives
// display (CODE_B6A804); otherwise one tick off $1375 and off the BCD digits
// $13E9 (a ones digit of 0 becomes 9 with the tens one lower).
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and its three RTS fix the instruction lengths.
//
// extent: $B6:F93E-$F982, the routine's stated addresses
// free bytes: $B6:F94F $C4 direct page, not absolute $00C4 (shortest)
// stated at: $B6:F943 block
// stated at: $B6:F95A JSL Sound_QueueSFX_Far
// stated at: $B6:F95E block
// stated at: $B6:F95E JSL CODE_B6A804
// stated at: $B6:F962 block
// stated at: $B6:F962 RTS
// stated at: $B6:F963 block
// stated at: $B6:F96E block
// stated at: $B6:F971 RTS
// stated at: $B6:F972 block
// stated at: $B6:F982 RTS
//
// precision: reconstructed
//
//   $B6:F93E  BD 75 13     LDA $1375,X
//   $B6:F941  D0 20        BNE $F963
//   $B6:F943  A9 04 00     LDA #$0004
//   $B6:F946  9D 29 10     STA $1029,X
//   $B6:F949  A9 5A 00     LDA #$005A
//   $B6:F94C  9D 75 13     STA $1375,X
//   $B6:F94F  64 C4        STZ $C4
//   $B6:F951  A9 09 00     LDA #$0009
//   $B6:F954  8D 29 19     STA $1929
//   $B6:F957  A9 31 00     LDA #$0031
//   $B6:F95A  22 09 FB BF  JSL $BF:FB09
//   $B6:F95E  22 04 A8 B6  JSL $B6:A804
//   $B6:F962  60           RTS
//   $B6:F963  DE 75 13     DEC $1375,X
//   $B6:F966  BD E9 13     LDA $13E9,X
//   $B6:F969  29 0F 00     AND #$000F
//   $B6:F96C  F0 04        BEQ $F972
//   $B6:F96E  DE E9 13     DEC $13E9,X
//   $B6:F971  60           RTS
//   $B6:F972  BD E9 13     LDA $13E9,X
//   $B6:F975  38           SEC
//   $B6:F976  E9 10 00     SBC #$0010
//   $B6:F979  29 F0 FF     AND #$FFF0
//   $B6:F97C  09 09 00     ORA #$0009
//   $B6:F97F  9D E9 13     STA $13E9,X
//   $B6:F982  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F93E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F93E_M0X0", 0xB6F93E);

    KIT_BLOCK(0xB6F93E, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F93E, 0x1375))); // $B6:F93E  LDA $1375,X
    if (kit_branch(cpu, 0xB6F93E, !cpu->flag_z)) goto block_F963;        // $B6:F941  BNE $F963

    KIT_BLOCK(0xB6F943, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0x64, 0xA9, 0x8D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $B6:F943  LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:F946  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x005A);                                    // $B6:F949  LDA #$005A
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:F94C  STA $1375,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6F943, 0xC4), 0);                     // $B6:F94F  STZ $C4
    kit_lda16<kNoFlags>(cpu, 0x0009);                                    // $B6:F951  LDA #$0009
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $B6:F954  STA $1929
    kit_lda16(cpu, 0x0031);                                              // $B6:F957  LDA #$0031
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6F95A);                          // $B6:F95A  JSL $BF:FB09

    KIT_BLOCK(0xB6F95E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B6A804, 0xB6F95E);                                 // $B6:F95E  JSL $B6:A804

    KIT_BLOCK(0xB6F962, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6F962);                                                   // $B6:F962  RTS

block_F963:
    KIT_BLOCK(0xB6F963, kit_cycles(kW16, kW16, {0xDE, 0xBD, 0x29, 0xF0}));
    kit_dec16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1375));                    // $B6:F963  DEC $1375,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F963, 0x13E9))); // $B6:F966  LDA $13E9,X
    kit_and16<kFlagZ>(cpu, 0x000F);                                      // $B6:F969  AND #$000F
    if (kit_branch(cpu, 0xB6F963, cpu->flag_z)) goto block_F972;         // $B6:F96C  BEQ $F972

    KIT_BLOCK(0xB6F96E, kit_cycles(kW16, kW16, {0xDE, 0x60}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x13E9));                              // $B6:F96E  DEC $13E9,X
    KIT_RTS(0xB6F971);                                                   // $B6:F971  RTS

block_F972:
    KIT_BLOCK(0xB6F972, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x29, 0x09, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F972, 0x13E9))); // $B6:F972  LDA $13E9,X
    kit_sec(cpu);                                                        // $B6:F975  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0010);                             // $B6:F976  SBC #$0010
    kit_and16<kNoFlags>(cpu, 0xFFF0);                                    // $B6:F979  AND #$FFF0
    kit_ora16(cpu, 0x0009);                                              // $B6:F97C  ORA #$0009
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $B6:F97F  STA $13E9,X
    KIT_RTS(0xB6F982);                                                   // $B6:F982  RTS
}

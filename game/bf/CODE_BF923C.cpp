// Hero state $1D, the exit walk: every frame the hero gets X velocity and X
// target $0200 and Y velocity $0020, moves without gravity or terrain
// (CODE_BF8576) and animates with its state kept (CODE_BE80D2). Once bit 15
// of (hero x - camera x - $00F0) is clear (differences $00F0-$80EF) it takes
// state $1E and writes $820F at $051A: brightness 15 and a fade down of one
// step every second frame.
//
// extent: $BF:923C-$9275, the routine's stated addresses
// free bytes: $BF:923C $BF:9255 $BF:9267 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:924D JSL CODE_BF8576
// stated at: $BF:9251 JSL CODE_BE80D2
// stated at: $BF:9263 RTL
// stated at: $BF:9264 JSR CODE_BF9276
// stated at: $BF:9275 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and returns fix every instruction length.
//
//   $BF:923C  A6 82        LDX $82
//   $BF:923E  A9 00 02     LDA #$0200
//   $BF:9241  9D 89 0E     STA $0E89,X
//   $BF:9244  9D 25 0F     STA $0F25,X
//   $BF:9247  A9 20 00     LDA #$0020
//   $BF:924A  9D F1 0E     STA $0EF1,X
//   $BF:924D  22 76 85 BF  JSL $BF:8576
//   $BF:9251  22 D2 80 BE  JSL $BE:80D2
//   $BF:9255  A6 82        LDX $82
//   $BF:9257  BD 19 0B     LDA $0B19,X
//   $BF:925A  38           SEC
//   $BF:925B  ED 8B 08     SBC $088B
//   $BF:925E  C9 F0 00     CMP #$00F0
//   $BF:9261  10 01        BPL $9264
//   $BF:9263  6B           RTL
//   $BF:9264  20 76 92     JSR $9276
//   $BF:9267  A6 82        LDX $82
//   $BF:9269  A9 1E 00     LDA #$001E
//   $BF:926C  9D 29 10     STA $1029,X
//   $BF:926F  A9 0F 82     LDA #$820F
//   $BF:9272  8D 1A 05     STA $051A
//   $BF:9275  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF923C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF923C_M0X0", 0xBF923C);

    KIT_BLOCK(0xBF923C, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x9D, 0xA9, 0x9D, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF923C, 0x82))); // $BF:923C  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $BF:923E  LDA #$0200
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:9241  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:9244  STA $0F25,X
    kit_lda16(cpu, 0x0020);                                              // $BF:9247  LDA #$0020
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:924A  STA $0EF1,X
    KIT_JSL(lbl::CODE_BF8576, 0xBF924D);                                 // $BF:924D  JSL $BF:8576

    KIT_BLOCK(0xBF9251, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BE80D2, 0xBF9251);                                 // $BF:9251  JSL $BE:80D2

    KIT_BLOCK(0xBF9255, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xED, 0xC9, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9255, 0x82))); // $BF:9255  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9255, 0x0B19))); // $BF:9257  LDA $0B19,X
    kit_sec(cpu);                                                        // $BF:925A  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));         // $BF:925B  SBC $088B
    kit_cmp16(cpu, 0x00F0);                                              // $BF:925E  CMP #$00F0
    if (kit_branch(cpu, 0xBF9255, !cpu->flag_n)) goto block_9264;        // $BF:9261  BPL $9264

    KIT_BLOCK(0xBF9263, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9263);                                                   // $BF:9263  RTL

block_9264:
    KIT_BLOCK(0xBF9264, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF9276, 0xBF9264);                                 // $BF:9264  JSR $9276

    KIT_BLOCK(0xBF9267, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA9, 0x8D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9267, 0x82))); // $BF:9267  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x001E);                                    // $BF:9269  LDA #$001E
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:926C  STA $1029,X
    kit_lda16(cpu, 0x820F);                                              // $BF:926F  LDA #$820F
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                         // $BF:9272  STA $051A
    KIT_RTL(0xBF9275);                                                   // $BF:9275  RTL
}

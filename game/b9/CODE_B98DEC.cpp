// Shared graphics set-up sequence (scene mode 10, vertical reference $0200):
// register preset 17, tilemap layout 10, upload list 18, the shared lists and
// the scroll reset.
//
// Bytes reconstructed from the routine's steps; its block addresses fix the
// instruction lengths.
//
// free bytes: $B9:8DEF $32 direct page, not absolute $0032 (shortest)
// free bytes: $B9:8DF4 $4A direct page, not absolute $004A (shortest)
// stated at: $B9:8DFC block
// stated at: $B9:8E03 block
// stated at: $B9:8E09 JSR CODE_B9906B
// stated at: $B9:8E0C JSR CODE_B98FF8
// stated at: $B9:8E0F RTS
//
// precision: reconstructed
//
//   $B9:8DEC  A9 0A 00     LDA #$000A
//   $B9:8DEF  85 32        STA $32
//   $B9:8DF1  A9 00 02     LDA #$0200
//   $B9:8DF4  85 4A        STA $4A
//   $B9:8DF6  A9 11 00     LDA #$0011
//   $B9:8DF9  20 DC A4     JSR $A4DC
//   $B9:8DFC  A9 0A 00     LDA #$000A
//   $B9:8DFF  22 66 8C 81  JSL $81:8C66
//   $B9:8E03  A9 12 00     LDA #$0012
//   $B9:8E06  20 24 A9     JSR $A924
//   $B9:8E09  20 6B 90     JSR $906B
//   $B9:8E0C  20 F8 8F     JSR $8FF8
//   $B9:8E0F  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B98DEC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B98DEC_M0X0", 0xB98DEC);

    KIT_BLOCK(0xB98DEC, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xA9, 0x85, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x000A);                     // $B9:8DEC  LDA #$000A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98DEC, 0x32), cpu->a); // $B9:8DEF  STA $32
    kit_lda16<kNoFlags>(cpu, 0x0200);                     // $B9:8DF1  LDA #$0200
    kit_wr16(cpu, kit_dp_c(cpu, 0xB98DEC, 0x4A), cpu->a); // $B9:8DF4  STA $4A
    kit_lda16(cpu, 0x0011);                               // $B9:8DF6  LDA #$0011
    KIT_JSR(lbl::CODE_B9A4DC, 0xB98DF9);                  // $B9:8DF9  JSR $A4DC

    KIT_BLOCK(0xB98DFC, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000A);                               // $B9:8DFC  LDA #$000A
    KIT_JSL(lbl::Level_SetTilemapPointers, 0xB98DFF);     // $B9:8DFF  JSL $81:8C66

    KIT_BLOCK(0xB98E03, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0012);                               // $B9:8E03  LDA #$0012
    KIT_JSR(lbl::GFX_ProcessUploadList, 0xB98E06);        // $B9:8E06  JSR $A924

    KIT_BLOCK(0xB98E09, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B9906B, 0xB98E09);                  // $B9:8E09  JSR $906B

    KIT_BLOCK(0xB98E0C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B98FF8, 0xB98E0C);                  // $B9:8E0C  JSR $8FF8

    KIT_BLOCK(0xB98E0F, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB98E0F);                                    // $B9:8E0F  RTS
}

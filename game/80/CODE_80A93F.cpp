// DMA channel 0 prepared for the upload of OamShadowBuffer ($00:0200, 544
// bytes) to OAMDATA, without starting it: a VBlank handler starts it through
// DmaEnableShadow. The bytes are reconstructed from the routine's steps.
//
// free bytes: none
// extent: $80:A93F-$A95B, the routine's stated addresses
// stated at: $80:A95B RTS
//
// precision: reconstructed
//
//   $80:A93F  A9 00 02     LDA #$0200
//   $80:A942  8D 02 43     STA $4302
//   $80:A945  8D 08 43     STA $4308
//   $80:A948  A9 20 02     LDA #$0220
//   $80:A94B  8D 05 43     STA $4305
//   $80:A94E  A9 00 04     LDA #$0400
//   $80:A951  8D 00 43     STA $4300
//   $80:A954  E2 20        SEP #$20
//   $80:A956  9C 04 43     STZ $4304
//   $80:A959  C2 20        REP #$20
//   $80:A95B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A93F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A93F_M0X0", 0x80A93F);

    KIT_BLOCK(0x80A93F, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_lda16<kNoFlags>(cpu, 0x0200);            // $80:A93F  LDA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a); // $80:A942  STA $4302
    kit_wr16(cpu, kit_abs(cpu, 0x4308), cpu->a); // $80:A945  STA $4308
    kit_lda16<kNoFlags>(cpu, 0x0220);            // $80:A948  LDA #$0220
    kit_wr16(cpu, kit_abs(cpu, 0x4305), cpu->a); // $80:A94B  STA $4305
    kit_lda16(cpu, 0x0400);                      // $80:A94E  LDA #$0400
    kit_wr16(cpu, kit_abs(cpu, 0x4300), cpu->a); // $80:A951  STA $4300
    kit_sep(cpu, 0x20);                          // $80:A954  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x4304), 0);       // $80:A956  STZ $4304
    kit_rep(cpu, 0x20);                          // $80:A959  REP #$20
    KIT_RTS(0x80A95B);                           // $80:A95B  RTS
}

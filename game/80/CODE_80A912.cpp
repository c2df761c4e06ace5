// WRAM bank $7F cleared: one DMA of 65,536 bytes of the fixed ROM byte at
// the address $80:A911 to WMDATA from $7F:0000.
// The bytes are reconstructed from the routine's steps.
//
// free bytes: none
// extent: $80:A912-$A93E, the routine's stated addresses, up to the next label CODE_80A93F
// stated at: $80:A912 block
// stated at: $80:A93E RTS
//
// precision: reconstructed
//
//   $80:A912  C2 20        REP #$20  // cycles 65
//   $80:A914  A9 11 A9     LDA #$A911
//   $80:A917  8D 02 43     STA $4302
//   $80:A91A  A9 80 00     LDA #$0080
//   $80:A91D  8D 04 43     STA $4304
//   $80:A920  9C 05 43     STZ $4305
//   $80:A923  9C 81 21     STZ $2181
//   $80:A926  E2 20        SEP #$20
//   $80:A928  A9 01        LDA #$01
//   $80:A92A  8D 83 21     STA $2183
//   $80:A92D  A9 80        LDA #$80
//   $80:A92F  8D 01 43     STA $4301
//   $80:A932  A9 08        LDA #$08
//   $80:A934  8D 00 43     STA $4300
//   $80:A937  A9 01        LDA #$01
//   $80:A939  8D 0B 42     STA $420B
//   $80:A93C  C2 20        REP #$20
//   $80:A93E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A912_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A912_M0X0", 0x80A912);

    KIT_BLOCK(0x80A912, kit_cycles(kW16, kW16, {0xC2, 0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0x9C, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_rep(cpu, 0x20);                          // $80:A912  REP #$20
    kit_lda16<kNoFlags>(cpu, 0xA911);            // $80:A914  LDA #$A911
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a); // $80:A917  STA $4302
    kit_lda16(cpu, 0x0080);                      // $80:A91A  LDA #$0080
    kit_wr16(cpu, kit_abs(cpu, 0x4304), cpu->a); // $80:A91D  STA $4304
    kit_wr16(cpu, kit_abs(cpu, 0x4305), 0);      // $80:A920  STZ $4305
    kit_wr16(cpu, kit_abs(cpu, 0x2181), 0);      // $80:A923  STZ $2181
    kit_sep(cpu, 0x20);                          // $80:A926  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x01);               // $80:A928  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x2183), cpu->a);  // $80:A92A  STA $2183
    kit_lda8<kNoFlags>(cpu, 0x80);               // $80:A92D  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x4301), cpu->a);  // $80:A92F  STA $4301
    kit_lda8<kNoFlags>(cpu, 0x08);               // $80:A932  LDA #$08
    kit_wr8(cpu, kit_abs(cpu, 0x4300), cpu->a);  // $80:A934  STA $4300
    kit_lda8(cpu, 0x01);                         // $80:A937  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);  // $80:A939  STA $420B
    kit_rep(cpu, 0x20);                          // $80:A93C  REP #$20
    KIT_RTS(0x80A93E);                           // $80:A93E  RTS
}

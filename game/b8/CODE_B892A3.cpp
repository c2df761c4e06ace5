// Closing step of the two-player exchange: links the map points of entrances
// 1 and 236, then copies the map point mark of progress index 1 to that of
// progress index 234.
//
// Bytes assembled from the routine's steps.
//
// free bytes: none
// stated at: $B8:92A9 JSL CODE_BCB9C2
//
// precision: reconstructed
//
//   $B8:92A3  A0 EC 00     LDY #$00EC
//   $B8:92A6  A2 01 00     LDX #$0001
//   $B8:92A9  22 C2 B9 BC  JSL $BC:B9C2
//   $B8:92AD  E2 20        SEP #$20
//   $B8:92AF  AF FD FA 7E  LDA $7E:FAFD
//   $B8:92B3  8F E6 FB 7E  STA $7E:FBE6
//   $B8:92B7  C2 20        REP #$20
//   $B8:92B9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B892A3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B892A3_M0X0", 0xB892A3);

    KIT_BLOCK(0xB892A3, kit_cycles(kW16, kW16, {0xA0, 0xA2, 0x22}));
    kit_ldy16<kNoFlags>(cpu, 0x00EC);                     // $B8:92A3  LDY #$00EC
    kit_ldx16(cpu, 0x0001);                               // $B8:92A6  LDX #$0001
    KIT_JSL(lbl::CODE_BCB9C2, 0xB892A9);                  // $B8:92A9  JSL $BC:B9C2

    KIT_BLOCK(0xB892AD, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAF, 0x8F, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                   // $B8:92AD  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_long(cpu, 0x7EFAFD))); // $B8:92AF  LDA $7E:FAFD
    kit_wr8(cpu, kit_long(cpu, 0x7EFBE6), cpu->a);        // $B8:92B3  STA $7E:FBE6
    kit_rep(cpu, 0x20);                                   // $B8:92B7  REP #$20
    KIT_RTS(0xB892B9);                                    // $B8:92B9  RTS
}
